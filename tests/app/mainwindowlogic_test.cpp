// The main window's logic: the start-up check, the read's summary line and the list's resize rule.
#include "mainwindowlogic.h"

#include "fakes/fakefilesystem.h"
#include "fakes/scriptedmessagebox.h"

#include <gtest/gtest.h>

namespace dxfcut {
namespace {

TEST(StartUp, NeedsMainTxtAsARegularFile)
{
    const struct {
        const char* name;
        bool file;
        bool folder;
        bool starts;
    } rows[] = {
        {"MAIN.txt is a file", true, false, true},
        {"MAIN.txt is missing", false, false, false},
        {"MAIN.txt is a folder", false, true, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        testing::FakeFileSystem files;
        testing::ScriptedMessageBox messages;
        if (row.file)
            files.files["/work/MAIN.txt"] = "";
        if (row.folder)
            files.folders.insert("/work/MAIN.txt");
        SharedState state;
        state.XDirection = -1;
        EXPECT_EQ(startUp(state, files, messages, "/work"), row.starts);
        EXPECT_EQ(state.StartFolder, "/work");
        if (row.starts) {
            EXPECT_TRUE(messages.shown.empty());
            EXPECT_EQ(state.XDirection, 1);
        } else {
            ASSERT_EQ(messages.shown.size(), 1u);
            EXPECT_EQ(messages.shown[0].text, "請拷貝標準檔MAIN.txt      ");
            EXPECT_EQ(messages.shown[0].title, "訊息");
            EXPECT_EQ(messages.shown[0].buttons, MessageButtons::Ok);
        }
    }
}

TEST(ReadSummary, SaysWhatWasReadAndWhatWasPassedOver)
{
    PlanSummary summary;
    summary.read.read = {{"ARC", 4}, {"CIRCLE", 3}, {"LINE", 12}};
    summary.read.passedOver = {{"LWPOLYLINE", 2}, {"TEXT", 5}};
    EXPECT_EQ(readSummaryText(summary), "已讀取 ARC 4、CIRCLE 3、LINE 12;略過 LWPOLYLINE 2、TEXT 5");

    PlanSummary nothing;
    nothing.read.passedOver = {{"SPLINE", 7}};
    EXPECT_EQ(readSummaryText(nothing), "已讀取 0 個圖元;略過 SPLINE 7");

    PlanSummary failed;
    failed.read.failed = true;
    failed.read.failure = "第 3 行:群組碼必須是整數";
    EXPECT_EQ(readSummaryText(failed), "讀取失敗:第 3 行:群組碼必須是整數");
}

TEST(ListResize, FollowsTheWindowPastItsThresholds)
{
    const ListSize before{6732, 4920};
    const struct {
        int width, height;
        ListSize expected;
    } rows[] = {
        {280, 980, {6732, 4920}}, {281, 980, {5, 4920}}, {280, 981, {6732, 0}}, {280, 1272, {6732, 0}}, {280, 1273, {6732, 1}},
        {12000, 9000, {11724, 7728}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.width << " x " << row.height);
        const ListSize size = listSizeForWindow(row.width, row.height, before);
        EXPECT_EQ(size.width, row.expected.width);
        EXPECT_EQ(size.height, row.expected.height);
    }
}

} // namespace
} // namespace dxfcut
