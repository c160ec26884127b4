// Group-code/value pairs: trimming, what counts as a group code, line numbers and the pair failures.
#include "dxfpairs.h"

#include "dxferror.h"
#include "dxfsamples.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace dxfcut {
namespace {

using testing::lines;

struct ReadPair {
    int code;
    std::string value;
    long codeLine;
    long valueLine;
    bool operator==(const ReadPair&) const = default;
};

std::vector<ReadPair> readPairs(const std::string& bytes)
{
    std::istringstream input(bytes);
    DxfPairReader reader(input);
    std::vector<ReadPair> pairs;
    DxfPair pair;
    while (reader.next(pair))
        pairs.push_back({pair.code, std::string(pair.value), pair.codeLine, pair.valueLine});
    return pairs;
}

// The text of the failure the pairs of `bytes` stop with, empty when there is none.
std::string pairFailure(const std::string& bytes)
{
    try {
        readPairs(bytes);
    } catch (const DxfError& error) {
        return error.what();
    }
    return {};
}

TEST(DxfPairs, TrimsSpacesButNotTabs)
{
    const struct {
        std::string_view line;
        std::string_view trimmed;
    } rows[] = {
        {"  10", "10"}, {"10  ", "10"}, {" 1.5 ", "1.5"}, {"\t10", "\t10"}, {"10\t ", "10\t"},
        {"    ", ""},   {"", ""},       {"A B", "A B"},   {" \t ", "\t"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.line));
        EXPECT_EQ(trimSpaces(row.line), row.trimmed);
    }
}

TEST(DxfPairs, AGroupCodeIsAnOptionalMinusAndDigits)
{
    const struct {
        std::string_view line;
        bool isCode;
        int code;
    } rows[] = {
        {"0", true, 0},
        {"10", true, 10},
        {"999", true, 999},
        {"010", true, 10}, // leading zeros are fine
        {"00", true, 0},
        {"-5", true, -5},
        {"-0", true, 0},
        {"1071", true, 1071},
        {"99999999999999", true, 1'000'000'000}, // beyond every code in use: stays large, never wraps
        {"-99999999999999", true, -1'000'000'000},
        {"+10", false, 0},
        {"", false, 0},
        {"-", false, 0},
        {"\t10", false, 0},
        {"1.5", false, 0},
        {"1 0", false, 0},
        {"1e2", false, 0},
        {"LINE", false, 0},
        {"--1", false, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.line));
        int code = -12345;
        EXPECT_EQ(groupCode(row.line, code), row.isCode);
        if (row.isCode) {
            EXPECT_EQ(code, row.code);
        }
    }
}

TEST(DxfPairs, ReadsTwoLinesAtATimeWithTheirLineNumbers)
{
    const std::vector<ReadPair> expected = {
        {0, "SECTION", 1, 2}, {2, "ENTITIES", 3, 4}, {10, "1.5", 5, 6}, {8, "", 7, 8}, {21, "\t2", 9, 10},
    };
    EXPECT_EQ(readPairs(lines({"  0", "SECTION", "2", "ENTITIES", " 10 ", "  1.5  ", "8", "   ", "21", "\t2"})),
              expected);
}

TEST(DxfPairs, ValueLinesAreNeverTakenForCodes)
{
    // "21" and "10" on value lines are values; only the line after a value is a code line.
    const std::vector<ReadPair> expected = {{11, "21", 1, 2}, {21, "10", 3, 4}, {10, "0", 5, 6}};
    EXPECT_EQ(readPairs(lines({"11", "21", "21", "10", "10", "0"})), expected);
}

TEST(DxfPairs, EveryLineEndGivesTheSamePairs)
{
    const std::vector<ReadPair> expected = {{0, "LINE", 1, 2}, {8, "2", 3, 4}};
    const struct {
        const char* name;
        std::string_view lineEnd;
    } rows[] = {{"CR LF", "\r\n"}, {"LF", "\n"}, {"CR", "\r"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(readPairs(lines({"0", "LINE", "8", "2"}, row.lineEnd)), expected);
    }
    EXPECT_EQ(readPairs("0\r\nLINE\n8\r2"), expected); // mixed, and no end after the last line
}

TEST(DxfPairs, PairsAcrossTheLineReadersBlocksStayWhole)
{
    // The values are views into the line reader's 64 KiB blocks: a code, a value or a CR LF cut by the end of
    // a block, at every offset around it, must read as if whole.
    const std::string comment(65500, 'c');
    for (std::size_t pad = 0; pad < 40; ++pad) {
        SCOPED_TRACE(pad);
        const std::string bytes = lines(
            {"999", comment + std::string(pad, 'p'), " 10", "  123.456789  ", "20", "-7.25", "0", "ENDSEC"}, "\r\n");
        const std::vector<ReadPair> expected = {{999, comment + std::string(pad, 'p'), 1, 2},
                                                {10, "123.456789", 3, 4},
                                                {20, "-7.25", 5, 6},
                                                {0, "ENDSEC", 7, 8}};
        EXPECT_EQ(readPairs(bytes), expected);
    }
}

TEST(DxfPairs, AByteOrderMarkIsSkippedOnlyAtTheStart)
{
    const std::vector<ReadPair> expected = {{0, "SECTION", 1, 2}};
    EXPECT_EQ(readPairs("\xEF\xBB\xBF"
                        "0\nSECTION\n"),
              expected);
    EXPECT_EQ(readPairs("\xEF\xBB\xBF  0\nSECTION\n"), expected);
    // On a later code line the same bytes are no code; on a value line they are data.
    EXPECT_EQ(pairFailure("0\nSECTION\n\xEF\xBB\xBF"
                          "2\nENTITIES\n"),
              "第 3 行:群組碼必須是整數");
    EXPECT_EQ(readPairs("1\n\xEF\xBB\xBFx\n"), (std::vector<ReadPair>{{1, "\xEF\xBB\xBFx", 1, 2}}));
}

TEST(DxfPairs, AnEmptyInputHasNoPairs)
{
    EXPECT_TRUE(readPairs("").empty());
    EXPECT_TRUE(readPairs("\xEF\xBB\xBF").empty()); // the mark alone, as an editor saves an empty text
    EXPECT_TRUE(readPairs("\xEF\xBB\xBF\r\n").empty());
}

TEST(DxfPairs, FailuresNameTheirLine)
{
    const struct {
        const char* name;
        std::string bytes;
        const char* failure;
    } rows[] = {
        {"first line is no code", "hello\nworld\n", "第 1 行:群組碼必須是整數"},
        {"code with a plus", lines({"0", "SECTION", "+2", "ENTITIES"}), "第 3 行:群組碼必須是整數"},
        {"empty code line", lines({"0", "SECTION", "", "ENTITIES"}), "第 3 行:群組碼必須是整數"},
        {"tab before a code", lines({"0", "SECTION", "\t2", "ENTITIES"}), "第 3 行:群組碼必須是整數"},
        {"decimal code", lines({"0", "SECTION", "2.0", "ENTITIES"}), "第 3 行:群組碼必須是整數"},
        {"ends after a code", lines({"0", "SECTION", "2"}), "第 3 行:圖檔在群組碼之後結束,缺少它的值"},
        {"one line only", "0", "第 1 行:圖檔在群組碼之後結束,缺少它的值"},
        {"blank line after the last pair", lines({"0", "ENDSEC", ""}), "第 3 行:群組碼必須是整數"},
        // More than the mark: its first line is empty once the mark is skipped.
        {"byte-order mark on a line of its own", "\xEF\xBB\xBF\n0\nSECTION\n", "第 1 行:群組碼必須是整數"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(pairFailure(row.bytes), row.failure);
    }
}

// Gives its bytes, then fails as a disk or network file can.
class BrokenBuffer : public std::streambuf {
public:
    explicit BrokenBuffer(std::string bytes) : m_bytes(std::move(bytes)) {}

protected:
    int_type underflow() override
    {
        if (m_given)
            throw std::runtime_error("the device went away");
        m_given = true;
        setg(m_bytes.data(), m_bytes.data(), m_bytes.data() + m_bytes.size());
        return traits_type::to_int_type(m_bytes.front());
    }

private:
    std::string m_bytes;
    bool m_given = false;
};

TEST(DxfPairs, AStreamThatFailsIsAFailureNotAnEnd)
{
    // The comment is longer than one block of the line reader, so the failure comes on the second block.
    BrokenBuffer buffer(lines({"0", "SECTION", "999", std::string(70000, 'x'), "2", "ENTITIES"}));
    std::istream input(&buffer);
    DxfPairReader reader(input);
    DxfPair pair;
    ASSERT_TRUE(reader.next(pair));
    ASSERT_TRUE(reader.next(pair));
    EXPECT_EQ(pair.code, 999);
    try {
        reader.next(pair);
        FAIL() << "the broken stream read as a clean end";
    } catch (const DxfError& error) {
        EXPECT_STREQ(error.what(), "第 5 行:讀取圖檔時發生錯誤");
    }
}

} // namespace
} // namespace dxfcut
