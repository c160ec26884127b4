// What the controller must have received from one whole upload: the bytes in order and their pacing.
#include "endtoendcheck.h"

#include <cstddef>

namespace dxfcut::testing {
namespace {

const std::string kEscape = "\x1b";

// Arrival times are taken when the controller reads, which can only be later than the write. A gap can
// thus look shorter than the pause by the reading delay of its first byte: a few milliseconds, and past
// 10 ms seen on two busy cores running the whole test suite. Half a program line's pause still tells a
// missing or halved pause from a late read. The sum of the program's pauses has the allowance only once,
// so a pause that is a little short on every line is still caught there.
constexpr double kReadingAllowance = 25.0;
// Far above any pause, and below the one-second stall of a write that waits for nothing.
constexpr double kLongestGap = 1000.0;

std::string head(const UploadExpectation& upload)
{
    return "?VM\r" + kEscape + kEscape + kEscape + kEscape + "EC 0\r" + "CLR VAR\r" + "SR #VL\r" +
           "#VL=" + upload.lowSpeed + "\r" + "DATA 1,#VL\r" + kEscape + kEscape + "DL\r";
}

struct Gap {
    std::size_t from;
    std::size_t to;
    double pause; // milliseconds
    std::string what;
};

std::vector<Gap> pacedGaps(const UploadExpectation& upload)
{
    std::vector<Gap> gaps = {{3, 4, 200, "the probe's CR to the first escape"}};
    for (std::size_t escape = 4; escape < 7; ++escape)
        gaps.push_back({escape, escape + 1, 200, "escape " + std::to_string(escape - 3) + " to the next"});
    std::size_t lineStart = head(upload).size();
    for (std::size_t line = 0; line < upload.programLines.size(); ++line) {
        const std::size_t next = lineStart + upload.programLines[line].size() + 1;
        gaps.push_back({lineStart, next, 50, "program line " + std::to_string(line + 1) + " to the next"});
        lineStart = next;
    }
    return gaps;
}

std::string formatGap(const Gap& gap, double measured)
{
    return gap.what + ": " + std::to_string(measured) + " ms after a pause of " + std::to_string(gap.pause) + " ms";
}

void checkPacing(const std::vector<ReceivedByte>& record, const UploadExpectation& upload,
                 std::vector<std::string>& problems)
{
    const std::vector<Gap> gaps = pacedGaps(upload);
    for (const Gap& gap : gaps) {
        const double measured = record[gap.to].milliseconds - record[gap.from].milliseconds;
        if (measured < gap.pause - kReadingAllowance)
            problems.push_back("too short: " + formatGap(gap, measured));
        if (measured > kLongestGap)
            problems.push_back("too long: " + formatGap(gap, measured));
    }
    if (upload.programLines.empty())
        return;
    const std::size_t firstLine = head(upload).size();
    const std::size_t loneReturn = gaps.back().to;
    const double program = record[loneReturn].milliseconds - record[firstLine].milliseconds;
    const double pauses = 50.0 * double(upload.programLines.size());
    if (program < pauses - kReadingAllowance)
        problems.push_back("the program took " + std::to_string(program) + " ms, less than its pauses of " +
                           std::to_string(pauses) + " ms");
}

} // namespace

std::string expectedUploadBytes(const UploadExpectation& upload)
{
    std::string bytes = head(upload);
    for (const std::string& line : upload.programLines)
        bytes += line + "\r";
    bytes += "\r";
    if (upload.start)
        bytes += "G\r";
    return bytes;
}

std::vector<std::string> checkUploadRecord(const std::vector<ReceivedByte>& record, const UploadExpectation& upload)
{
    std::vector<std::string> problems;
    std::string received;
    for (const ReceivedByte& byte : record)
        received += char(byte.value);
    if (received.find('\n') != std::string::npos)
        problems.push_back("a line feed at byte " + std::to_string(received.find('\n')));
    const std::string expected = expectedUploadBytes(upload);
    if (received != expected) {
        std::size_t at = 0;
        while (at < received.size() && at < expected.size() && received[at] == expected[at])
            ++at;
        problems.push_back("the bytes differ from byte " + std::to_string(at) +
                           " on: " + std::to_string(received.size()) + " received, " + std::to_string(expected.size()) +
                           " expected");
        return problems; // the pauses are only known on the right bytes
    }
    checkPacing(record, upload, problems);
    return problems;
}

} // namespace dxfcut::testing
