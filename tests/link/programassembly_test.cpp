// The controller program's assembly: templates around the re-emitted program, and its two files.
#include "programassembly.h"
#include "textfiles.h"

#include "fakes/fakefilesystem.h"
#include "fakes/scriptedmessagebox.h"

#include <gtest/gtest.h>

namespace dxfcut {
namespace {

const std::string kDrillLabel = "\x24\xC6\x70\x3A"; // "$鑽:" in Big5

struct Upload {
    testing::FakeFileSystem files;
    testing::ScriptedMessageBox messages;
    SharedState state;
    const ProgramFolders folders{"tpl", "out"};

    // A plan of one line from (0,0) to (1,2) drawing units, as a read leaves it.
    Upload()
    {
        for (const char* record : {"UP", "LINE 0,0,100,200", "UP"})
            state.List6.append(record);
        files.files["tpl/MAIN.txt"] = "A1\r\nA2\r\n";
        files.files["tpl/MAIN1.txt"] = "Z\r\n";
    }
    AssemblyOutcome run() { return assembleProgram(state, files, messages, folders).outcome; }
    std::vector<std::string> program() const { return state.List4.lines(); }
};

TEST(ProgramAssembly, WrapsTheProgramAndTheDrillBlockBetweenTheTemplates)
{
    Upload upload;
    ASSERT_EQ(upload.run(), AssemblyOutcome::Assembled);
    const std::vector<std::string> expected = {
        "A1",        "A2",       "CALL $UP;",       "XMA 0;",      "YMA 0;", "DN;",    "CALL $DOWN;", "MA 1,2;",  "DN;",
        "CALL $UP;", "JP $END;", kDrillLabel + ";", "CALL $WAIT;", "XMA 0;", "YMA 0;", "DN;",         "JP $END;", "Z"};
    EXPECT_EQ(upload.program(), expected);
    EXPECT_EQ(assembledLineCount(3, upload.state.List1.count(), upload.state.List9.count()),
              upload.state.List4.count());
    std::string listing;
    for (const std::string& line : expected)
        listing += line + "\r\n";
    EXPECT_EQ(upload.files.files["out/LIST4.txt"], listing);
    EXPECT_EQ(upload.files.files["out/CSR.txt"],
              "CALL $UP;\r\nXMA 0;\r\nYMA 0;\r\nDN;\r\nCALL $DOWN;\r\nMA 1,2;\r\nDN;\r\nCALL $UP;\r\n");
    EXPECT_TRUE(upload.messages.shown.empty());
}

TEST(ProgramAssembly, TemplateBytesPassThroughWhateverTheirLineEnds)
{
    Upload upload;
    // LF, CR and CR LF ends, an empty line, trailing blanks, Big5 bytes, and a last line without an end.
    upload.files.files["tpl/MAIN.txt"] = "first \n\nthird\rfourth\r\n\xA4\xA4\xA4\xE5;\r\nlast";
    upload.files.files["tpl/MAIN1.txt"] = "";
    ASSERT_EQ(upload.run(), AssemblyOutcome::Assembled);
    const std::vector<std::string> program = upload.program();
    const std::vector<std::string> head(program.begin(), program.begin() + 6);
    EXPECT_EQ(head, (std::vector<std::string>{"first ", "", "third", "fourth", "\xA4\xA4\xA4\xE5;", "last"}));
    EXPECT_EQ(program.back(), "JP $END;"); // an empty tail adds nothing
    EXPECT_EQ(upload.files.files["out/LIST4.txt"].substr(0, 38),
              "first \r\n\r\nthird\r\nfourth\r\n\xA4\xA4\xA4\xE5;\r\nlast\r\n");
}

TEST(ProgramAssembly, AxisFactorsInForceAtTheUploadAreUsed)
{
    Upload upload;
    upload.state.XDirection = -1;
    upload.state.YDirection = -1;
    ASSERT_EQ(upload.run(), AssemblyOutcome::Assembled);
    const std::vector<std::string> program = upload.program();
    EXPECT_EQ(program.at(7), "MA -1,-2;");
    EXPECT_EQ(program.at(3), "XMA 0;"); // never "-0"
    EXPECT_EQ(upload.state.List6.lines(), (std::vector<std::string>{"UP", "LINE 0,0,100,200", "UP"}));
}

TEST(ProgramAssembly, AFailureLeavesNoProgramAndNamesTheFile)
{
    const struct {
        const char* name;
        const char* removed;    // template taken away
        const char* unwritable; // file that cannot be created
        AssemblyOutcome outcome;
        bool csrWritten;
        const char* named;
    } rows[] = {
        {"head template missing", "tpl/MAIN.txt", "", AssemblyOutcome::TemplateMissing, true, "tpl/MAIN.txt"},
        {"tail template missing", "tpl/MAIN1.txt", "", AssemblyOutcome::TemplateMissing, true, "tpl/MAIN1.txt"},
        {"CSR.txt unwritable", "", "out/CSR.txt", AssemblyOutcome::CsrNotWritten, false, "out/CSR.txt"},
        {"LIST4.txt unwritable", "", "out/LIST4.txt", AssemblyOutcome::ProgramNotWritten, true, "out/LIST4.txt"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Upload upload;
        upload.files.files.erase(row.removed);
        upload.files.unwritable.insert(row.unwritable);
        EXPECT_EQ(upload.run(), row.outcome);
        EXPECT_EQ(upload.state.List4.count(), 0);
        EXPECT_EQ(upload.files.files.count("out/LIST4.txt"), 0u);
        EXPECT_EQ(upload.files.files.count("out/CSR.txt") > 0, row.csrWritten);
        ASSERT_EQ(upload.messages.shown.size(), 1u);
        EXPECT_NE(upload.messages.shown[0].text.find(row.named), std::string::npos) << upload.messages.shown[0].text;
        EXPECT_EQ(upload.messages.shown[0].title, kMessageTitle);
    }
}

TEST(ProgramAssembly, AProgramPastTheListLimitIsRefused)
{
    Upload upload;
    std::string head;
    for (int i = 0; i < WorkingList::kMaxLines - 10; ++i)
        head += "NOP;\r\n";
    upload.files.files["tpl/MAIN.txt"] = head; // the program's 8 lines and the drill block's 5 do not fit
    EXPECT_EQ(upload.run(), AssemblyOutcome::ProgramFull);
    EXPECT_EQ(upload.state.List4.count(), 0);
    EXPECT_EQ(upload.files.files.count("out/LIST4.txt"), 0u);
    ASSERT_EQ(upload.messages.shown.size(), 1u);
    EXPECT_NE(upload.messages.shown[0].text.find("List4"), std::string::npos);
}

TEST(ProgramAssembly, AProgramOfExactlyTheListLimitIsAssembledAndOneLineMoreIsNot)
{
    // Beside the head: the program's 8 lines, the drill block's 5, the two jumps and the tail's line.
    const int head = WorkingList::kMaxLines - 16;
    for (const int extra : {0, 1}) {
        SCOPED_TRACE(extra);
        Upload upload;
        std::string lines;
        for (int i = 0; i < head + extra; ++i)
            lines += "NOP;\r\n";
        upload.files.files["tpl/MAIN.txt"] = lines;
        EXPECT_EQ(upload.run(), extra == 0 ? AssemblyOutcome::Assembled : AssemblyOutcome::ProgramFull);
        EXPECT_EQ(upload.state.List4.count(), extra == 0 ? WorkingList::kMaxLines : 0);
        EXPECT_EQ(upload.files.files.count("out/LIST4.txt"), extra == 0 ? 1u : 0u);
    }
}

TEST(ProgramAssembly, DumpsThatFailAreReportedOnceAndTheProgramStands)
{
    Upload upload;
    upload.files.unwritable.insert("out/LIST1.txt");
    EXPECT_EQ(upload.run(), AssemblyOutcome::Assembled);
    ASSERT_EQ(upload.messages.shown.size(), 1u);
    EXPECT_NE(upload.messages.shown[0].text.find("out/LIST1.txt"), std::string::npos);
    EXPECT_EQ(upload.program().size(), 18u);
}

// An upload from the windows holds the output folder while it writes; one another run holds is named and
// nothing is written or assembled.
TEST(ProgramAssembly, WritesOnlyWhileItHoldsTheFolderAndLeavesAFolderHeldElsewhere)
{
    Upload clean;
    ASSERT_EQ(clean.run(), AssemblyOutcome::Assembled);
    EXPECT_EQ(clean.files.writtenUnheld, std::vector<std::string>{});
    EXPECT_TRUE(clean.files.heldFolders.empty());

    Upload busy;
    busy.files.busyFolders.insert("out");
    EXPECT_EQ(busy.run(), AssemblyOutcome::FolderBusy);
    EXPECT_EQ(busy.files.calls, 0);
    EXPECT_EQ(busy.state.List4.count(), 0);
    ASSERT_EQ(busy.messages.shown.size(), 1u);
    EXPECT_NE(busy.messages.shown[0].text.find(folderBusyMessage("out")), std::string::npos);
    EXPECT_EQ(busy.messages.shown[0].title, kMessageTitle);
}

} // namespace
} // namespace dxfcut
