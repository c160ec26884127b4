// The main window's logic: the start-up check, the read and its status line, and the list's resize rule.
#include "mainwindowlogic.h"
#include "programassembly.h"
#include "sha256.h"

#include "fakes/fakefilesystem.h"
#include "fakes/scriptedfiledialog.h"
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
    summary.read.passedOver = {{"ARC (tilted)", 1}, {"TEXT", 5}};
    EXPECT_EQ(readSummaryText(summary, {}), "已讀取 ARC 4、CIRCLE 3、LINE 12;略過 ARC (tilted) 1、TEXT 5");

    PlanSummary nothing;
    nothing.read.passedOver = {{"SPLINE", 7}};
    EXPECT_EQ(readSummaryText(nothing, {}), "已讀取 0 個圖元;略過 SPLINE 7(勾選「讀取曲線」可讀取)");

    PlanSummary failed;
    failed.read.failed = true;
    failed.read.failure = "第 3 行:群組碼必須是整數";
    EXPECT_EQ(readSummaryText(failed, {}), "讀取失敗:第 3 行:群組碼必須是整數");
}

TEST(ReadSummary, NamesTheDrawingsUnitAndWhatTheDuplicateRemovalSaved)
{
    PlanSummary summary;
    summary.read.read = {{"LINE", 4}};
    summary.read.units = {kInches, false};
    EXPECT_EQ(readSummaryText(summary, {}),
              "已讀取 LINE 4;圖檔單位: 英吋;注意:圖檔標示為英吋,但會當作公釐切割;若確為英吋,勾選「換算為公釐」可換算");
    AdvancedOptions options;
    options.toMillimetres = true;
    options.removeDuplicates = true;
    summary.read.toMillimetres = true;
    summary.duplicates.removedWhole = 1;
    summary.duplicates.savedLength = 2540;
    EXPECT_EQ(readSummaryText(summary, options),
              "已讀取 LINE 4;圖檔單位: 英吋(已換算為公釐);重複線段:移除 1 段、縮短 0 段,少切 25.4");
}

TEST(ReadSummary, APassedOverKindThatAnOptionReadsNamesTheOption)
{
    PlanSummary summary;
    summary.read.read = {{"LINE", 1}};
    summary.read.passedOver = {
        {"INSERT", 2}, {"LWPOLYLINE", 13}, {"LWPOLYLINE (paper space)", 3}, {"POLYLINE", 1}, {"TEXT", 5}};
    AdvancedOptions polylines;
    polylines.polylines = true;
    AdvancedOptions blocks;
    blocks.blocks = true;
    const struct {
        const char* name;
        AdvancedOptions options;
        const char* text;
    } rows[] = {
        {"both off",
         {},
         "已讀取 LINE 1;略過 INSERT 2(勾選「放置圖塊」可讀取)、LWPOLYLINE 13(勾選「讀取聚合線」可讀取)、"
         "LWPOLYLINE (paper space) 3、POLYLINE 1(勾選「讀取聚合線」可讀取)、TEXT 5"},
        {"polylines on", polylines,
         "已讀取 LINE 1;略過 INSERT 2(勾選「放置圖塊」可讀取)、LWPOLYLINE 13、LWPOLYLINE (paper space) 3、"
         "POLYLINE 1、TEXT 5"},
        {"blocks on", blocks,
         "已讀取 LINE 1;略過 INSERT 2、LWPOLYLINE 13(勾選「讀取聚合線」可讀取)、LWPOLYLINE (paper space) 3、"
         "POLYLINE 1(勾選「讀取聚合線」可讀取)、TEXT 5"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(readSummaryText(summary, row.options), row.text);
    }
}

// A read of one line from (0, 0) to (10, 0) with MAIN.txt of `headLines` lines in StartFolder.
struct Read {
    testing::FakeFileSystem files;
    testing::ScriptedMessageBox messages;
    testing::ScriptedFileDialog dialog;
    SharedState state;

    explicit Read(int headLines)
    {
        std::string head;
        for (int i = 0; i < headLines; ++i)
            head += "NOP;\r\n";
        files.files["/work/MAIN.txt"] = head;
        files.files["/work/MAIN1.txt"] = "END;\r\n";
        files.files["/in/part.dxf"] =
            "0\nSECTION\n2\nENTITIES\n0\nLINE\n10\n0\n20\n0\n11\n10\n21\n0\n0\nENDSEC\n0\nEOF\n";
        EXPECT_TRUE(startUp(state, files, messages, "/work"));
    }
    std::string status(const char* drawing)
    {
        dialog.answers = {drawing};
        chooseDrawing(state, dialog, "/home/operator", files, messages);
        return statusAfterRead(state, files, planDrawing(state, files, messages), "/work");
    }
};

TEST(StatusAfterRead, TheTransferTimeCountsThePlanWithTheTemplatesOfStartFolder)
{
    // The cutting program's 8 lines, the drill block's 5, two jumps and MAIN1.txt's line beside the head:
    // 415 lines at 50 ms and 0.8 s of the stop sequence are 21.55 s (21.45 s without the jumps); without
    // the head 16 lines, 1.6 s.
    const struct {
        int headLines;
        const char* transfer;
    } rows[] = {{399, "傳輸約 22 秒"}, {0, "傳輸約 2 秒"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.headLines);
        Read read(row.headLines);
        const std::string status = read.status("/in/part.dxf");
        // The fingerprint shown is that of the LIST4.txt an upload then writes from the same templates.
        const ProgramFolders folders{"/work", "/work"};
        ASSERT_EQ(assembleProgram(read.state, read.files, read.messages, folders).outcome, AssemblyOutcome::Assembled);
        const std::string fingerprint = sha256Hex(read.files.files.at("/work/LIST4.txt")).substr(0, 8);
        EXPECT_EQ(status, "已讀取 LINE 1 | 指紋 " + fingerprint + ";切割 10、空跑 0;" + std::string(row.transfer) +
                              ";切割約 10 秒(估計)");
        EXPECT_EQ(read.state.XScale, 100);
        EXPECT_EQ(read.dialog.requests.at(0).initialFolder, "/home/operator");
        EXPECT_EQ(read.files.files.count("/work/LIST1.txt"), 1u); // the dumps go to StartFolder
    }
}

TEST(StatusAfterRead, GivesNoFingerprintWhileATemplateCannotBeRead)
{
    Read read(0);
    read.files.files.erase("/work/MAIN1.txt");
    const std::string status = read.status("/in/part.dxf");
    EXPECT_EQ(status.rfind("已讀取 LINE 1 | 切割 10、", 0), 0u) << status;
    EXPECT_EQ(status.find("指紋"), std::string::npos) << status;
}

// Two lines drawn far end first: (30, 0)-(40, 0), then (0, 0)-(10, 0). As drawn the tool travels 30 to the
// first and 40 back to the second; nearest first 0 to the second and 20 to the first, saving 50 of 70.
TEST(StatusAfterRead, WithShortestTravelTheTravelSaysWhatItSaved)
{
    const struct {
        bool shortestTravel;
        const char* travel;
    } rows[] = {{false, "空跑 70;"}, {true, "空跑 20(縮短 50,71.4%);"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.shortestTravel);
        Read read(0);
        read.files.files["/in/two.dxf"] = "0\nSECTION\n2\nENTITIES\n"
                                          "0\nLINE\n10\n30\n20\n0\n11\n40\n21\n0\n"
                                          "0\nLINE\n10\n0\n20\n0\n11\n10\n21\n0\n"
                                          "0\nENDSEC\n0\nEOF\n";
        read.state.Options.shortestTravel = row.shortestTravel;
        const std::string status = read.status("/in/two.dxf");
        EXPECT_NE(status.find(std::string("切割 20、") + row.travel), std::string::npos) << status;
    }
}

TEST(StatusAfterRead, AFailedReadSaysOnlyWhatFailed)
{
    Read read(0);
    read.files.files["/in/broken.dxf"] = "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n";
    const std::string status = read.status("/in/broken.dxf");
    EXPECT_EQ(status.rfind("讀取失敗:", 0), 0u) << status;
    EXPECT_EQ(status.find(" | "), std::string::npos) << status;
}

TEST(StatusReport, PutsThePlanFiguresFirstAndTheDetailsHoldEveryFigureAndNearMiss)
{
    Read read(0);
    // Two lines on one layer whose ends miss by 0.002: a near miss under the default tolerance.
    read.files.files["/in/gap.dxf"] = "0\nSECTION\n2\nENTITIES\n"
                                      "0\nLINE\n8\n1\n10\n0\n20\n0\n11\n10\n21\n0\n"
                                      "0\nLINE\n8\n1\n10\n10.002\n20\n0\n11\n20\n21\n5\n"
                                      "0\nTEXT\n8\n1\n10\n5\n20\n5\n0\nENDSEC\n0\nEOF\n";
    read.dialog.answers = {"/in/gap.dxf"};
    chooseDrawing(read.state, read.dialog, "/home/operator", read.files, read.messages);
    const PlanSummary summary = planDrawing(read.state, read.files, read.messages);
    ASSERT_EQ(summary.nearMisses.size(), 1u);
    const StatusReport report = statusReportAfterRead(read.state, read.files, summary, "/work");
    ASSERT_EQ(report.parts.size(), 6u);
    EXPECT_EQ(report.parts[0].rfind("切割 ", 0), 0u) << report.parts[0];
    EXPECT_EQ(report.parts[1].rfind("切割約 ", 0), 0u) << report.parts[1];
    EXPECT_EQ(report.parts[2], "1 處端點接近但未接合");
    EXPECT_EQ(report.parts[3].rfind("指紋 ", 0), 0u) << report.parts[3];
    EXPECT_EQ(report.parts[3].size(), std::string("指紋 ").size() + 8) << report.parts[3];
    EXPECT_EQ(report.parts[4].rfind("傳輸約 ", 0), 0u) << report.parts[4];
    EXPECT_EQ(report.parts[5], "已讀取 LINE 2;略過 TEXT 1");
    // The whole line of the bar, figure by figure, is in the details, and so is where the ends miss.
    const std::string whole = statusAfterRead(read.state, read.files, summary, "/work");
    for (const std::string& part : report.parts) {
        EXPECT_NE(whole.find(part), std::string::npos) << part;
        EXPECT_NE(report.details.find(part), std::string::npos) << part;
    }
    EXPECT_NE(report.details.find("(10, 0) 與 (10.002, 0) 相距 0.002"), std::string::npos) << report.details;
}

TEST(StatusReport, AFailedReadIsItsOnlyPart)
{
    Read read(0);
    read.files.files["/in/broken.dxf"] = "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n";
    read.dialog.answers = {"/in/broken.dxf"};
    chooseDrawing(read.state, read.dialog, "/home/operator", read.files, read.messages);
    const StatusReport report =
        statusReportAfterRead(read.state, read.files, planDrawing(read.state, read.files, read.messages), "/work");
    ASSERT_EQ(report.parts.size(), 1u);
    EXPECT_EQ(report.parts[0].rfind("讀取失敗:", 0), 0u) << report.parts[0];
    EXPECT_EQ(report.details, report.parts[0]);
}

TEST(StatusReport, ShowsThePartsThatFitAndMarksWhatIsLeftOut)
{
    const std::vector<std::string> parts = {"aaaa", "bb", "cc"};
    // Room counted in characters: the mark " …" counts as two, a blank and the ellipsis.
    const struct {
        std::size_t room;
        std::string shown;
    } rows[] = {
        {100, "aaaa;bb;cc"}, {10, "aaaa;bb;cc"}, // everything: no mark, which needs room only when a part is left out
        {9, "aaaa;bb …"},    {8, "aaaa …"},      {3, "aaaa …"}, // the first part always: the bar shortens it
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.room);
        const auto fits = [&row](const std::string& text) {
            return text.size() - (text.find(kMoreInDetails) == std::string::npos ? 0 : 2) <= row.room;
        };
        EXPECT_EQ(fittedStatus(parts, fits), row.shown);
    }
    EXPECT_EQ(fittedStatus({}, [](const std::string&) { return true; }), "");
    EXPECT_EQ(fittedStatus({"only"}, [](const std::string&) { return false; }), "only");
}

TEST(ListResize, FollowsTheWindowPastItsThresholds)
{
    const ListSize before{6732, 4920};
    const struct {
        int width, height;
        ListSize expected;
    } rows[] = {
        {280, 980, {6732, 4920}}, {281, 980, {5, 4920}},  {280, 981, {6732, 0}},
        {280, 1272, {6732, 0}},   {280, 1273, {6732, 1}}, {12000, 9000, {11724, 7728}},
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
