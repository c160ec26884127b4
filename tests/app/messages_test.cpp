// What the operator is told when a read or the controller lets him down: the box and the status bar.
#include "controllerlink.h"
#include "mainwindowlogic.h"

#include "fakes/fakeclock.h"
#include "fakes/fakefilesystem.h"
#include "fakes/fakeserialline.h"
#include "fakes/scriptedmessagebox.h"

#include <gtest/gtest.h>

namespace dxfcut {
namespace {

const std::string kBinarySignature("AutoCAD Binary DXF\r\n\x1a\0", 22);

// One read through the main window's logic: the box shown during the read, the box after it, the status.
struct Read {
    testing::FakeFileSystem files;
    testing::ScriptedMessageBox messages;
    SharedState state;
    std::vector<std::string> boxes;
    std::string status;

    Read(const char* path, const std::string& drawing)
    {
        state.StartFolder = "/work";
        state.XScale = 100;
        state.YScale = 100;
        state.DrawingFileName = path;
        files.files["/work/part.dxf"] = drawing;
        const PlanSummary summary = planDrawing(state, files, messages);
        for (const auto& shown : messages.shown)
            boxes.push_back(shown.text);
        if (const std::string notice = emptyDrawingNotice(summary, state.Options); !notice.empty())
            boxes.push_back(notice);
        status = readSummaryText(summary, state.Options);
    }
};

TEST(Messages, WhatAReadThatGivesNothingToCutSays)
{
    const struct {
        const char* name;
        const char* path;
        std::string drawing;
        std::vector<std::string> boxes;
        std::string status;
    } rows[] = {
        {"first file choice cancelled", "", "", {}, "尚未選擇圖檔"},
        {"binary drawing",
         "/work/part.dxf",
         kBinarySignature + std::string("\0\x02SECTION\0", 10),
         {"失敗\n這是二進位格式的 DXF 圖檔,無法讀取;請在繪圖軟體中另存為 ASCII DXF 後再讀取"},
         "讀取失敗:這是二進位格式的 DXF 圖檔,無法讀取;請在繪圖軟體中另存為 ASCII DXF 後再讀取"},
        {"text that is no drawing", "/work/part.dxf", "Hello\n", {"失敗"}, "讀取失敗:第 1 行:群組碼必須是整數"},
        {"drawing without entities",
         "/work/part.dxf",
         "0\nSECTION\n2\nENTITIES\n0\nENDSEC\n0\nEOF\n",
         {"圖檔中沒有讀到任何可切割的圖元"},
         "圖檔中沒有讀到任何可切割的圖元"},
        {"drawing of text only",
         "/work/part.dxf",
         "0\nSECTION\n2\nENTITIES\n0\nTEXT\n10\n1\n20\n2\n0\nENDSEC\n0\nEOF\n",
         {"圖檔中沒有讀到任何可切割的圖元\n略過 TEXT 1"},
         "已讀取 0 個圖元;略過 TEXT 1"},
        {"drawing with a line",
         "/work/part.dxf",
         "0\nSECTION\n2\nENTITIES\n0\nLINE\n10\n0\n20\n0\n11\n1\n21\n0\n0\nENDSEC\n0\nEOF\n",
         {},
         "已讀取 LINE 1"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Read read(row.path, row.drawing);
        EXPECT_EQ(read.boxes, row.boxes);
        EXPECT_EQ(read.status, row.status);
    }
}

TEST(Messages, WhatTheControllerLinkSaysWhenThePortOrTheControllerFails)
{
    const struct {
        const char* name;
        bool refuseOpen;
        bool silent;
        std::string box;
    } rows[] = {
        {"port will not open", true, false, "無法開啟序列埠 /dev/ttyUSB0:\nPermission denied"},
        {"controller does not answer", false, true,
         "通訊有誤!\n控制器沒有回應,請檢查:\n- 連接埠 /dev/ttyUSB0 是否就是接控制器的那一個\n- 傳輸線是否兩端都接好\n"
         "- 控制器的電源是否開啟"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        testing::FakeClock clock;
        testing::FakeSerialLine line(clock);
        testing::FakeSleeper sleeper(clock);
        testing::ScriptedMessageBox messages;
        line.refuseOpen = row.refuseOpen;
        if (row.silent)
            line.probeAnswer.clear();
        ControllerLink link(line, sleeper, messages);
        EXPECT_NE(link.StopRunningProgram("/dev/ttyUSB0"), StopOutcome::Stopped);
        ASSERT_EQ(messages.shown.size(), 2u); // after " 準備連線終止運作中程式"
        EXPECT_EQ(messages.shown[1].text, row.box);
        EXPECT_FALSE(line.isOpen());
    }
}

} // namespace
} // namespace dxfcut
