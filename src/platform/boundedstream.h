// Streams over a file's bytes that read at most a given number of them.
#pragma once

#include <cstddef>
#include <istream>
#include <memory>

namespace dxfcut {

// Reads `source` through, as long as it holds at most `largest` bytes; once it holds more, the stream goes
// bad (as a read error does) before more than `largest` bytes were taken from it, so that a file of any
// size, or an endless device, costs no more than that to refuse.
std::unique_ptr<std::istream> boundedStream(std::unique_ptr<std::istream> source, std::size_t largest);

} // namespace dxfcut
