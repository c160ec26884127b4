// The read button given a file the dialog could not name (a Big5 name shown as U+FFFD): the operator is
// told, and the drawing chosen before stays, instead of a read of some other path.
#include "mainwindowlogic.h"
#include "unnameablechoice.h"

#include "fakes/fakefilesystem.h"
#include "fakes/scriptedfiledialog.h"
#include "fakes/scriptedmessagebox.h"

#include <gtest/gtest.h>

namespace dxfcut {
namespace {

const char* const kLine = "0\nSECTION\n2\nENTITIES\n0\nLINE\n10\n0\n20\n0\n11\n10\n21\n0\n0\nENDSEC\n0\nEOF\n";
// 支架.dxf in Big5, and the same name as the dialog shows it: each byte it cannot read as U+FFFD.
const std::string kBig5Name = "/in/\xA4\xE4\xAC\x5B.dxf";
const std::string kAsTheDialogShowsIt = "/in/\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD[.dxf";

struct Choice {
    testing::FakeFileSystem files;
    testing::ScriptedMessageBox messages;
    testing::ScriptedFileDialog dialog;
    SharedState state;

    Choice()
    {
        files.files["/work/MAIN.txt"] = "NOP;\r\n";
        files.files["/work/MAIN1.txt"] = "END;\r\n";
        files.files["/in/part.dxf"] = kLine;
        files.files[kBig5Name] = kLine;
        EXPECT_TRUE(startUp(state, files, messages, "/work"));
    }
    void choose(const std::string& path)
    {
        dialog.answers = {path};
        chooseDrawing(state, dialog, "/home/operator", files, messages);
    }
};

TEST(UnnameableChoice, IsRefusedWithAMessageAndTheEarlierDrawingStays)
{
    Choice choice;
    choice.choose("/in/part.dxf");
    ASSERT_TRUE(choice.messages.shown.empty());
    choice.choose(kAsTheDialogShowsIt);
    ASSERT_EQ(choice.messages.shown.size(), 1u);
    EXPECT_EQ(choice.messages.shown[0].text, kUnnameableChoiceText);
    EXPECT_EQ(choice.messages.shown[0].title, kMessageTitle);
    EXPECT_EQ(choice.state.DrawingFileName, "/in/part.dxf");
    // The read that follows is the earlier drawing's, as after a cancelled dialog.
    const PlanSummary summary = planDrawing(choice.state, choice.files, choice.messages);
    EXPECT_FALSE(summary.read.failed);
    EXPECT_EQ(choice.files.files["/work/TRY1.txt"], "0 LINE 0,0,1000,0\r\n");
}

TEST(UnnameableChoice, OtherPathsAreTakenAsTheyAre)
{
    const struct {
        const char* what;
        std::string path;
        bool exists;
    } rows[] = {
        {"a Big5 name the dialog could name", kBig5Name, true},
        {"a real name with U+FFFD in it", "/in/\xEF\xBF\xBD.dxf", true},
        {"a missing file, which the read reports", "/in/missing.dxf", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Choice choice;
        if (row.exists)
            choice.files.files[row.path] = kLine;
        choice.choose(row.path);
        EXPECT_TRUE(choice.messages.shown.empty());
        EXPECT_EQ(choice.state.DrawingFileName, row.path);
    }
}

} // namespace
} // namespace dxfcut
