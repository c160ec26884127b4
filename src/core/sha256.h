// SHA-256 of a byte string, so that a program file can be named by a short hash of its exact bytes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace dxfcut {

// The hash of bytes given in any number of pieces; the digest is that of all pieces joined.
class Sha256 {
public:
    Sha256();
    void add(std::string_view bytes);
    // The 32 bytes of the digest; the object takes no more bytes after it.
    std::array<std::uint8_t, 32> finish();

private:
    void compressBlocks(const std::uint8_t* blocks, std::size_t count);

    std::array<std::uint32_t, 8> m_state;
    std::array<std::uint8_t, 64> m_block{};
    std::size_t m_blockFill = 0;
    std::uint64_t m_totalBytes = 0;
};

// The digest of `bytes` as 64 lower-case hex digits.
std::string sha256Hex(std::string_view bytes);

// Any digest as lower-case hex digits, two per byte.
std::string hexDigits(const std::array<std::uint8_t, 32>& digest);

} // namespace dxfcut
