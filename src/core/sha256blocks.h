// The compression of whole SHA-256 blocks, in plain C++ and with the processor's SHA instructions.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace dxfcut {

using Sha256State = std::array<std::uint32_t, 8>;

// Compresses `count` blocks of 64 bytes from `blocks` into `state`.
void compressBlocksPortably(Sha256State& state, const std::uint8_t* blocks, std::size_t count);

// Whether this processor has the SHA instructions (and the SSE4.1 and SSSE3 ones they are used with).
bool hasShaInstructions();
// The same compression with those instructions; only where hasShaInstructions() says so.
void compressBlocksWithShaInstructions(Sha256State& state, const std::uint8_t* blocks, std::size_t count);

} // namespace dxfcut
