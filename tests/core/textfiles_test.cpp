// The program's own text files: CR LF line ends, suffixes, and dump failures reported once.
#include "textfiles.h"

#include "fakes/fakefilesystem.h"

#include <gtest/gtest.h>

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

TEST(TextFiles, AFailureAtOpenWriteOrCloseIsAFailure)
{
    for (long failing = 1; failing <= 3; ++failing) {
        SCOPED_TRACE(failing);
        testing::FakeFileSystem files;
        files.failAtCall = failing; // 1: the open, 2: the one write, 3: the close
        EXPECT_FALSE(writeTextFile(files, "LIST1.txt", {"CALL $UP"}));
    }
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
