// The templates read as the operator wrote them: every line end, and lines of any length, whole.
#include "templates.h"

#include "fakes/fakefilesystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <streambuf>

namespace dxfcut {
namespace {

using Lines = std::vector<std::string>;

TEST(Templates, ReadTheirLinesWithoutTheirEnds)
{
    const std::string twoMebibytes(2 * 1024 * 1024, 'A');
    const struct {
        const char* name;
        std::string bytes;
        Lines lines;
    } rows[] = {
        {"CR LF", "A1\r\nA2\r\n", {"A1", "A2"}},
        {"every line end, empty lines kept",
         "first \n\nthird\rfourth\r\n\r\rlast",
         {"first ", "", "third", "fourth", "", "", "last"}},
        {"a CR then an LF is one end", "a\r\nb\n\rc", {"a", "b", "", "c"}},
        {"empty file", "", {}},
        {"Big5 bytes as they are", "\xA4\xA4\xA4\xE5;\r\n", {"\xA4\xA4\xA4\xE5;"}},
        // Longer than any drawing line may be: a template is no drawing.
        {"a line of 2 MiB", "head\r\n" + twoMebibytes + "\r\ntail", {"head", twoMebibytes, "tail"}},
        {"a line of 2 MiB without an end", twoMebibytes, {twoMebibytes}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        testing::FakeFileSystem files;
        files.files["tpl/MAIN.txt"] = row.bytes;
        const auto lines = readTemplateLines(files, "tpl/MAIN.txt");
        ASSERT_TRUE(lines.has_value());
        EXPECT_EQ(*lines, row.lines);
    }
}

// A file whose reading breaks off after its first bytes, as a disk error does.
class BrokenBuffer : public std::streambuf {
protected:
    int_type underflow() override
    {
        if (m_given)
            throw std::ios_base::failure("read error");
        m_given = true;
        setg(m_text, m_text, m_text + 3);
        return traits_type::to_int_type(m_text[0]);
    }

private:
    char m_text[4] = "A1\n";
    bool m_given = false;
};

class BrokenStream : public std::istream {
public:
    BrokenStream() : std::istream(&m_buffer) {}

private:
    BrokenBuffer m_buffer;
};

class BrokenFiles : public testing::FakeFileSystem {
public:
    std::unique_ptr<std::istream> openRead(const std::string&) override { return std::make_unique<BrokenStream>(); }
};

TEST(Templates, AMissingOrUnreadableFileGivesNothing)
{
    testing::FakeFileSystem none;
    EXPECT_FALSE(readTemplateLines(none, "tpl/MAIN.txt").has_value());
    BrokenFiles broken;
    EXPECT_FALSE(readTemplateLines(broken, "tpl/MAIN.txt").has_value());
}

} // namespace
} // namespace dxfcut
