// What the simulated controller received: each byte with its arrival time, as report lines and as a log.
#include "receivedbytes.h"

#include <charconv>
#include <system_error>

namespace dxfcut {
namespace {

constexpr unsigned char kCarriageReturn = 13;

std::string millisecondsText(double milliseconds)
{
    char text[32];
    const std::to_chars_result result =
        std::to_chars(text, text + sizeof text, milliseconds, std::chars_format::fixed, 1);
    return std::string(text, result.ptr);
}

std::string reportLine(double milliseconds, const std::string& bytes)
{
    std::string time = millisecondsText(milliseconds);
    if (time.size() < 9)
        time.insert(0, 9 - time.size(), ' ');
    return time + " ms  " + bytes;
}

} // namespace

std::string readableByte(unsigned char value)
{
    switch (value) {
    case 9: return "<TAB>";
    case 10: return "<LF>";
    case 13: return "<CR>";
    case 27: return "<ESC>";
    default: break;
    }
    if (value >= 0x20 && value < 0x7F)
        return std::string(1, char(value));
    const char* const digits = "0123456789ABCDEF";
    return std::string("<0x") + digits[value >> 4] + digits[value & 15] + ">";
}

std::vector<std::string> describeReceived(const std::vector<ReceivedByte>& bytes, std::size_t first)
{
    std::vector<std::string> lines;
    std::string line;
    double lineStart = 0;
    for (std::size_t index = first; index < bytes.size(); ++index) {
        if (line.empty())
            lineStart = bytes[index].milliseconds;
        line += readableByte(bytes[index].value);
        if (bytes[index].value == kCarriageReturn) {
            lines.push_back(reportLine(lineStart, line));
            line.clear();
        }
    }
    if (!line.empty())
        lines.push_back(reportLine(lineStart, line));
    return lines;
}

std::string logLine(const ReceivedByte& byte)
{
    return millisecondsText(byte.milliseconds) + " " + std::to_string(unsigned(byte.value));
}

std::optional<ReceivedByte> readLogLine(std::string_view line)
{
    const char* const end = line.data() + line.size();
    ReceivedByte byte;
    const std::from_chars_result time = std::from_chars(line.data(), end, byte.milliseconds);
    if (time.ec != std::errc() || time.ptr == end || *time.ptr != ' ')
        return std::nullopt;
    unsigned value = 0;
    const std::from_chars_result number = std::from_chars(time.ptr + 1, end, value);
    if (number.ec != std::errc() || number.ptr != end || value > 255)
        return std::nullopt;
    byte.value = static_cast<unsigned char>(value);
    return byte;
}

std::optional<std::vector<ReceivedByte>> readLog(std::istream& log)
{
    std::vector<ReceivedByte> bytes;
    std::string line;
    while (std::getline(log, line)) {
        const std::optional<ReceivedByte> byte = readLogLine(line);
        if (!byte)
            return std::nullopt;
        bytes.push_back(*byte);
    }
    return bytes;
}

bool ProbeWatch::take(unsigned char value)
{
    if (value != kCarriageReturn) {
        m_line += char(value);
        if (m_line.size() > 3) // only the end of a line can make a request
            m_line.erase(0, 1);
        return false;
    }
    const bool probe = m_line.size() >= 3 && m_line.compare(m_line.size() - 3, 3, "?VM") == 0;
    m_line.clear();
    return probe;
}

} // namespace dxfcut
