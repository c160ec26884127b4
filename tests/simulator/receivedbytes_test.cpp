// The simulated controller's record: readable report lines, the raw log read back, the probe watch.
#include "receivedbytes.h"

#include <gtest/gtest.h>

#include <sstream>

namespace dxfcut {
namespace {

TEST(ReceivedBytes, ShowsEachByteReadably)
{
    const struct {
        unsigned char value;
        const char* shown;
    } cases[] = {
        {'A', "A"},   {' ', " "},    {'~', "~"},      {13, "<CR>"},     {10, "<LF>"},     {27, "<ESC>"},
        {9, "<TAB>"}, {0, "<0x00>"}, {127, "<0x7F>"}, {0xC6, "<0xC6>"}, {0xFF, "<0xFF>"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(int(row.value));
        EXPECT_EQ(readableByte(row.value), row.shown);
    }
}

std::vector<ReceivedByte> arriving(double milliseconds, const std::string& bytes)
{
    std::vector<ReceivedByte> received;
    for (char byte : bytes)
        received.push_back({milliseconds, static_cast<unsigned char>(byte)});
    return received;
}

TEST(ReceivedBytes, ReportsOneLinePerCarriageReturnWithItsFirstArrival)
{
    std::vector<ReceivedByte> received = arriving(3.26, "?VM\r");
    for (double at : {203.0, 403.5, 603.0, 803.0})
        received.push_back({at, 27});
    for (const ReceivedByte& byte : arriving(803.0, "EC 0\r$\xC6"))
        received.push_back(byte);
    const std::vector<std::string> expected = {
        "      3.3 ms  ?VM<CR>", // one decimal, right-aligned in nine places
        "    203.0 ms  <ESC><ESC><ESC><ESC>EC 0<CR>",
        "    803.0 ms  $<0xC6>", // a tail with no CR yet is shown too
    };
    EXPECT_EQ(describeReceived(received, 0), expected);
    // Only what was not reported before: the report after the next idle spell starts at `first`.
    EXPECT_EQ(describeReceived(received, 4), std::vector<std::string>(expected.begin() + 1, expected.end()));
    EXPECT_TRUE(describeReceived(received, received.size()).empty());
}

TEST(ReceivedBytes, TheLogReadsBackByteForByte)
{
    const std::vector<ReceivedByte> received = {{0.0, 63}, {12.34, 13}, {200.06, 27}, {65432.1, 255}};
    std::stringstream log;
    for (const ReceivedByte& byte : received)
        log << logLine(byte) << '\n';
    EXPECT_EQ(log.str(), "0.0 63\n12.3 13\n200.1 27\n65432.1 255\n");
    const std::optional<std::vector<ReceivedByte>> back = readLog(log);
    ASSERT_TRUE(back.has_value());
    ASSERT_EQ(back->size(), received.size());
    for (std::size_t index = 0; index < received.size(); ++index) {
        EXPECT_EQ((*back)[index].value, received[index].value);
        EXPECT_NEAR((*back)[index].milliseconds, received[index].milliseconds, 0.05);
    }
}

TEST(ReceivedBytes, ADamagedLogLineIsRefused)
{
    for (const char* line : {"", "12.5", "12.5 ", "12.5 256", "abc 1", "1.0 27 x", "1.0  27", "1.0 -1"}) {
        SCOPED_TRACE(line);
        EXPECT_FALSE(readLogLine(line).has_value());
    }
    std::stringstream log("1.0 63\nbroken\n2.0 13\n");
    EXPECT_FALSE(readLog(log).has_value());
}

TEST(ReceivedBytes, TheProbeIsSeenAtTheEndOfALine)
{
    const struct {
        const char* bytes;
        int requests;
    } cases[] = {
        {"?VM\r", 1},      {"\x1b?VM\r", 1}, // a stray escape before it
        {"?VM\r?VM\r", 2}, {"?VM", 0},       // not ended yet
        {"?VMX\r", 0},     {"?vm\r", 0},     {"?V\rM\r", 0}, {"EC 0\r", 0}, {"\r", 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.bytes);
        ProbeWatch watch;
        int requests = 0;
        for (const char* byte = row.bytes; *byte; ++byte)
            requests += watch.take(static_cast<unsigned char>(*byte)) ? 1 : 0;
        EXPECT_EQ(requests, row.requests);
    }
}

} // namespace
} // namespace dxfcut
