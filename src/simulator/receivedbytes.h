// What the simulated controller received: each byte with its arrival time, as report lines and as a log.
#pragma once

#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dxfcut {

struct ReceivedByte {
    double milliseconds = 0; // since the simulated controller started
    unsigned char value = 0;
};

// One byte as an operator reads it: printable ASCII as it is, "<CR>", "<LF>", "<ESC>", "<TAB>", and
// "<0xHH>" for every other byte (also each byte of Big5 text).
std::string readableByte(unsigned char value);

// The bytes from `first` on, one report line per CR-ended line (a tail without CR is a line of its own),
// each led by the arrival time of its first byte: "   212.4 ms  <ESC>EC 0<CR>".
std::vector<std::string> describeReceived(const std::vector<ReceivedByte>& bytes, std::size_t first);

// The raw log: one byte per line, its time in milliseconds with one decimal and its value in decimal,
// "212.4 27".
std::string logLine(const ReceivedByte& byte);
std::optional<ReceivedByte> readLogLine(std::string_view line);
// Every line of a log; nothing when one line does not read, so that a damaged log is never half-checked.
std::optional<std::vector<ReceivedByte>> readLog(std::istream& log);

// Watches the received bytes for the controller's identification request, "?VM" and a carriage return.
// Bytes before "?VM" on the same line (a stray escape) do not hide it.
class ProbeWatch {
public:
    // True when `value` completes a request.
    bool take(unsigned char value);

private:
    std::string m_line;
};

} // namespace dxfcut
