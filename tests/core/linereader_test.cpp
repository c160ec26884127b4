// Line splitting: every line end a drawing or template may use, across block boundaries.
#include "linereader.h"

#include <gtest/gtest.h>

#include <sstream>

namespace dxfcut {
namespace {

// The lines of `bytes`, read as copies (`Line` std::string) or as views into the reader (std::string_view).
template <typename Line>
std::vector<std::string> linesAs(const std::string& bytes)
{
    std::istringstream input(bytes);
    LineReader reader(input);
    std::vector<std::string> lines;
    Line line;
    while (reader.next(line)) {
        lines.emplace_back(line);
        EXPECT_EQ(reader.lineNumber(), static_cast<long>(lines.size()));
    }
    EXPECT_FALSE(reader.failed());
    return lines;
}

// Both ways of reading give the same lines; the views are taken before the next line is read.
std::vector<std::string> splitLines(const std::string& bytes)
{
    const std::vector<std::string> copies = linesAs<std::string>(bytes);
    EXPECT_EQ(linesAs<std::string_view>(bytes), copies);
    return copies;
}

TEST(LineReader, EachLineEndEndsALine)
{
    using Lines = std::vector<std::string>;
    const struct {
        const char* name;
        std::string bytes;
        Lines lines;
    } rows[] = {
        {"empty input", "", {}},
        {"CR LF", "0\r\nLINE\r\n", {"0", "LINE"}},
        {"LF", "0\nLINE\n", {"0", "LINE"}},
        {"CR", "0\rLINE\r", {"0", "LINE"}},
        {"mixed", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"last line without an end", "a\r\nb", {"a", "b"}},
        {"empty lines", "\r\n\n\r", {"", "", ""}},
        {"LF CR is two ends", "a\n\rb", {"a", "", "b"}},
        {"CR CR LF", "a\r\r\nb", {"a", "", "b"}},
        {"blanks and tabs stay", " a\t \r\n", {" a\t "}},
        {"NUL bytes stay", std::string("a\0b\n", 4), {std::string("a\0b", 3)}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(splitLines(row.bytes), row.lines);
    }
}

TEST(LineReader, LinesCrossingBlockBoundariesStayWhole)
{
    // CR LF pairs split across the 64 KiB blocks, at every offset around the boundary.
    for (std::size_t offset = 65530; offset < 65540; ++offset) {
        SCOPED_TRACE(offset);
        const std::string first(offset, 'x');
        const auto lines = splitLines(first + "\r\nsecond\r\n" + std::string(70000, 'y') + "\rlast");
        ASSERT_EQ(lines.size(), 4u);
        EXPECT_EQ(lines[0], first);
        EXPECT_EQ(lines[1], "second");
        EXPECT_EQ(lines[2].size(), 70000u);
        EXPECT_EQ(lines[3], "last");
    }
}

} // namespace
} // namespace dxfcut
