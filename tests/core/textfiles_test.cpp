// The program's own text files: CR LF line ends, suffixes, and dump failures reported once.
#include "textfiles.h"

#include "fakes/fakefilesystem.h"

#include <gtest/gtest.h>

#include <map>

namespace dxfcut {
namespace {

TEST(TextFiles, EveryLineEndsWithItsSuffixAndCrLf)
{
    testing::FakeFileSystem files;
    ASSERT_TRUE(writeTextFile(files, "CSR.txt", {"MA 1,2", "", "\x24\xC6\x70\x3A"}, ";"));
    EXPECT_EQ(files.files["CSR.txt"], "MA 1,2;\r\n;\r\n\x24\xC6\x70\x3A;\r\n");
    ASSERT_TRUE(writeTextFile(files, "empty.txt", {}));
    EXPECT_EQ(files.files["empty.txt"], "");
}

// Lines across several blocks, one of them longer than a block, come out as the plain join of each line,
// its suffix and CR LF.
TEST(TextFiles, LinesAcrossBlocksComeOutWhole)
{
    std::vector<std::string> lines;
    for (int index = 0; index < 30000; ++index)
        lines.push_back("MA " + std::to_string(index) + "," + std::to_string(index % 977));
    lines.insert(lines.begin() + 7000, std::string(70000, 'X'));
    lines.insert(lines.begin() + 7001, "");
    lines.push_back(std::string(65536, 'Y'));
    for (const std::string_view suffix : {std::string_view(), std::string_view(";")}) {
        std::string joined;
        for (const std::string& line : lines)
            joined += line + std::string(suffix) + "\r\n";
        testing::FakeFileSystem files;
        ASSERT_TRUE(writeTextFile(files, "LIST4.txt", lines, suffix));
        EXPECT_EQ(files.files["LIST4.txt"], joined) << "suffix \"" << suffix << "\"";
    }
}

// The file is replaced whole: a failure anywhere leaves the old one byte for byte, and nothing beside it.
TEST(TextFiles, AFailureAtOpenWriteCloseOrRenameLeavesTheOldFile)
{
    const std::string old = "CALL $UP\r\nMA 1,2\r\n";
    for (long failing = 1; failing <= 4; ++failing) {
        SCOPED_TRACE(failing);
        testing::FakeFileSystem files;
        files.files["out/LIST1.txt"] = old;
        files.failAtCall = failing; // 1: the open, 2: the one write, 3: the close, 4: the rename
        EXPECT_FALSE(writeTextFile(files, "out/LIST1.txt", {"CALL $DOWN"}));
        EXPECT_EQ(files.files, (std::map<std::string, std::string>{{"out/LIST1.txt", old}}));
    }
    testing::FakeFileSystem files;
    files.files["out/LIST1.txt"] = old;
    EXPECT_TRUE(writeTextFile(files, "out/LIST1.txt", {"CALL $DOWN"}));
    EXPECT_EQ(files.files, (std::map<std::string, std::string>{{"out/LIST1.txt", "CALL $DOWN\r\n"}}));
}

// A program of many blocks on a disk that fills up in its middle.
TEST(TextFiles, AFullDiskLeavesTheOldFile)
{
    testing::FakeFileSystem files;
    files.files["LIST4.txt"] = "old\r\n";
    files.spaceLeft = 100000;
    const std::vector<std::string> lines(20000, "MA 100,200");
    EXPECT_FALSE(writeTextFile(files, "LIST4.txt", lines));
    EXPECT_EQ(files.files, (std::map<std::string, std::string>{{"LIST4.txt", "old\r\n"}}));
}

TEST(TextFiles, DumpWriterNamesEachFailedFileOnce)
{
    testing::FakeFileSystem files;
    files.unwritable.insert("out/LIST6.txt");
    DumpWriter dumps(files, "out");
    for (int pass = 0; pass < 3; ++pass) {
        dumps.dump("LIST1.txt", {"CALL $UP"});
        dumps.dump("LIST6.txt", {"UP"});
    }
    ASSERT_EQ(dumps.failedPaths(), std::vector<std::string>{"out/LIST6.txt"});
    EXPECT_NE(dumps.failureMessage().find("out/LIST6.txt"), std::string::npos);
    EXPECT_EQ(files.files["out/LIST1.txt"], "CALL $UP\r\n");
}

} // namespace
} // namespace dxfcut
