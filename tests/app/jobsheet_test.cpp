// The job sheet's content: the figures, fingerprint and settings of a conversion, the picture's order
// marks, and a sheet that cannot be written.
#include "convert.h"
#include "jobsheet.h"
#include "sha256.h"
#include "sheetprinting.h"

#include "fakes/fakefilesystem.h"
#include "fakes/fakesheetwriter.h"
#include "fakes/scriptedfiledialog.h"
#include "fakes/scriptedmessagebox.h"
#include "fakes/templatelabels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace dxfcut {
namespace {

using Shape = SheetPicture::Shape;

// Two circles on layer 0 and, on layer 1, a line from (0,0) to (10,0) and a TEXT that is passed over.
const char* const kDrawing = "0\nSECTION\n2\nENTITIES\n"
                             "0\nLINE\n8\n1\n10\n0\n20\n0\n11\n10\n21\n0\n"
                             "0\nCIRCLE\n8\n0\n10\n5\n20\n5\n40\n2\n"
                             "0\nCIRCLE\n8\n0\n10\n20\n20\n5\n40\n1\n"
                             "0\nTEXT\n8\n1\n10\n0\n20\n0\n1\nNOTE\n"
                             "0\nENDSEC\n0\nEOF\n";

struct SheetJob {
    testing::FakeFileSystem files;
    testing::FakeSheetWriter sheets;
    JobRequest request;
    std::ostringstream out;
    std::ostringstream err;

    SheetJob()
    {
        files.files["in/part.dxf"] = kDrawing;
        files.files["tpl/MAIN.txt"] = "HEAD\r\n";
        files.files["tpl/MAIN1.txt"] = testing::kLabelsTail + "TAIL";
        request.made = std::chrono::system_clock::time_point(std::chrono::seconds(1'798'216'205));
        request.drawing = "in/part.dxf";
        request.outputFolder = "out";
        request.templateFolder = "tpl";
        request.sheet = "out/job.pdf";
    }
    int run() { return runConvert(request, files, out, err, &sheets); }
    const SheetContent& sheet() const { return sheets.sheets.at(0); }
};

// The value of the row `label` anywhere on the sheet; "(none)" when no row has that label.
std::string row(const SheetContent& sheet, const std::string& label)
{
    for (const auto* sections : {&sheet.above, &sheet.below})
        for (const SheetSection& section : *sections)
            for (const SheetRow& each : section.rows)
                if (each.label == label)
                    return each.value;
    return "(none)";
}

std::vector<const Shape*> shapesOf(const SheetPicture& picture, Shape::Kind kind)
{
    std::vector<const Shape*> found;
    for (const Shape& shape : picture.shapes())
        if (shape.kind == kind)
            found.push_back(&shape);
    return found;
}

TEST(JobSheet, ConvertHandsTheWriterTheJobsFigures)
{
    SheetJob job;
    ASSERT_EQ(job.run(), kExitSuccess) << job.err.str();
    ASSERT_EQ(job.sheets.sheets.size(), 1u);
    EXPECT_EQ(job.files.files["out/job.pdf"], "%PDF-1.4 工作單 1");
    const SheetContent& sheet = job.sheet();
    EXPECT_EQ(sheet.title, "工作單");
    // The fingerprint of the bytes convert wrote, computed here from the file itself.
    EXPECT_EQ(row(sheet, "程式"), "指紋 " + sha256Hex(job.files.files.at("out/LIST4.txt")).substr(0, 8));
    EXPECT_EQ(row(sheet, "圖檔"), "in/part.dxf");
    EXPECT_EQ(row(sheet, "日期"), "2026-12-25T16:30:05Z");
    EXPECT_EQ(row(sheet, "輪廓"), "1");
    EXPECT_EQ(row(sheet, "圓"), "2");
    // The line's 10 and the circles' 4 pi and 2 pi, in drawing units.
    EXPECT_EQ(row(sheet, "切割長度"), "28.85");
    EXPECT_EQ(row(sheet, "略過"), "TEXT 1");
    EXPECT_EQ(row(sheet, "端點接近"), "0 處");
    const std::string transferLines = std::to_string(
        std::count(job.files.files.at("out/LIST4.txt").begin(), job.files.files.at("out/LIST4.txt").end(), '\n'));
    EXPECT_NE(row(sheet, "傳輸時間").find("(" + transferLines + " 行)"), std::string::npos) << row(sheet, "傳輸時間");
    EXPECT_EQ(row(sheet, "程式開頭"), "tpl/MAIN.txt");
    EXPECT_EQ(row(sheet, "程式結尾"), "tpl/MAIN1.txt");
    EXPECT_EQ(row(sheet, "端點公差"), "0.0001");
    EXPECT_EQ(row(sheet, "X軸"), "正向");
}

// Each setting and option reaches its own row, so that two of them swapped show.
TEST(JobSheet, SettingsAndOptionsEachInTheirRow)
{
    SheetJob job;
    job.files.files["DATACAD.TXT"] = "2\r\n1\r\n-1\r\n150\r\n7\r\n800\r\n100\r\n3\r\n4\r\n";
    job.request.options.blocks = true;
    job.request.options.tolerance = 0.002;
    job.request.options.curves = true;
    job.request.options.curveTolerance = 0.05;
    job.request.options.kerf = true;
    job.request.options.kerfWidth = 0.4;
    job.request.options.direction = CutDirection::OuterClockwise;
    job.request.options.leadIn = 2;
    job.request.options.leadShape = LeadShape::Arc;
    job.request.options.overcut = 0.5;
    job.request.xReverse = true;
    ASSERT_EQ(job.run(), kExitSuccess) << job.err.str();
    const SheetContent& sheet = job.sheet();
    const std::pair<const char*, const char*> rows[] = {
        {"連接埠", "2"},
        {"空跑速度", "150"},
        {"低速度", "7"},
        {"時間 1", "3"},
        {"時間 2", "4"},
        {"放置圖塊", "是"},
        {"讀取聚合線", "否"},
        {"端點公差", "0.002"},
        {"X軸", "反向"},
        {"Y軸", "正向"},
        {"讀取曲線", "是"},
        {"曲線公差", "0.05"},
        {"切縫補償", "0.4"},
        {"切割方向", "外側順時針、內側逆時針"},
        {"引入線", "2 圓弧,過切 0.5"},
    };
    for (const auto& [label, value] : rows)
        EXPECT_EQ(row(sheet, label), value) << label;
}

// Every chain and circle gets its number and a ring at its start, in cutting order: circles first
// (layer 0), each cut from its top, then the line from its start (0, 0).
TEST(JobSheet, PictureNumbersEveryStartInCuttingOrder)
{
    SheetJob job;
    ASSERT_EQ(job.run(), kExitSuccess) << job.err.str();
    const SheetPicture& picture = job.sheet().picture;
    std::vector<std::string> numbers;
    for (const Shape* text : shapesOf(picture, Shape::Text))
        numbers.push_back(text->text);
    EXPECT_EQ(numbers, (std::vector<std::string>{"1", "2", "3"}));
    std::vector<const Shape*> rings;
    for (const Shape* arc : shapesOf(picture, Shape::Arc))
        if (std::abs(arc->e - arc->d - 2 * 3.14159265f) < 1e-4f && arc->colour == Colour{0, 0, 0})
            rings.push_back(arc);
    ASSERT_EQ(rings.size(), 3u);
    // The rings in picture units: the circles' tops (5, 7) and (20, 6) and the line's start (0, 0), with x to
    // the right and y downward.
    EXPECT_LT(rings[0]->a, rings[1]->a);
    EXPECT_LT(rings[2]->a, rings[0]->a);
    EXPECT_LT(rings[0]->b, rings[1]->b); // y = 7 lies higher on the page than y = 6
    EXPECT_GT(rings[2]->b, rings[1]->b);
    // Nothing drawn in the preview's yellow or white, which vanish on paper.
    for (const Shape& shape : picture.shapes()) {
        EXPECT_NE(shape.colour, (Colour{255, 255, 0}));
        EXPECT_NE(shape.colour, (Colour{255, 255, 255}));
    }
}

TEST(JobSheet, PictureOfAnAxisReversedIsMirrored)
{
    SheetJob plain, reversed;
    reversed.request.xReverse = true;
    ASSERT_EQ(plain.run(), kExitSuccess) << plain.err.str();
    ASSERT_EQ(reversed.run(), kExitSuccess) << reversed.err.str();
    const auto firstNumber = [](const SheetJob& job) { return *shapesOf(job.sheet().picture, Shape::Text).at(2); };
    // The line's start, the origin, is left of the circles in the plain picture and right of them mirrored.
    const auto plainCircle = *shapesOf(plain.sheet().picture, Shape::Text).at(0);
    const auto reversedCircle = *shapesOf(reversed.sheet().picture, Shape::Text).at(0);
    EXPECT_LT(firstNumber(plain).a, plainCircle.a);
    EXPECT_GT(firstNumber(reversed).a, reversedCircle.a);
}

// A PDF that could not be made, or a path that cannot be written: named, the job's files standing, and a
// sheet printed there before left as it was.
TEST(JobSheet, ASheetThatCannotBeWrittenIsNamedAndTheFilesStand)
{
    struct Case {
        bool pdfFails;
        bool pathUnwritable;
        const char* message;
    };
    const Case cases[] = {
        {true, false, "dxfcut: 無法產生工作單 out/job.pdf\n"},
        {false, true, "dxfcut: 無法寫入工作單 out/job.pdf\n"},
    };
    for (const Case& each : cases) {
        SheetJob job;
        job.files.files["out/job.pdf"] = "an older sheet";
        job.sheets.fails = each.pdfFails;
        if (each.pathUnwritable)
            job.files.unwritable.insert("out/job.pdf");
        EXPECT_EQ(job.run(), kExitFailure) << each.message;
        EXPECT_EQ(job.err.str(), each.message);
        for (const char* name : {"TRY1.txt", "LIST1.txt", "LIST6.txt", "CSR.txt", "LIST4.txt", "LIST4.info.txt"})
            EXPECT_EQ(job.files.files.count(std::string("out/") + name), 1u) << name;
        EXPECT_EQ(job.files.files["out/job.pdf"], "an older sheet") << each.message;
        EXPECT_NE(job.out.str().find("fingerprint:"), std::string::npos); // the summary stands too
    }
}

TEST(JobSheet, WithoutASheetTheWriterIsNotAsked)
{
    SheetJob job;
    job.request.sheet.clear();
    ASSERT_EQ(job.run(), kExitSuccess) << job.err.str();
    EXPECT_TRUE(job.sheets.sheets.empty());
    EXPECT_EQ(job.files.files.count("out/job.pdf"), 0u);
}

// The near misses one a row up to five, then their count; what was left out only when something was.
TEST(JobSheet, NearMissesAndLeftOutRows)
{
    struct Case {
        std::size_t misses;
        bool passedOver;
        std::size_t missRows; // rows without a label after 端點接近
        const char* last;     // the last of them
        bool leftOutSection;
    };
    const Case cases[] = {
        {0, false, 0, "", false},
        {5, true, 5, "(0.005, 0) 與 (0.005, 0.001) 相距 0.001", true},
        {7, false, 6, "另有 2 處", false},
    };
    for (const Case& each : cases) {
        JobSheetFacts facts;
        for (std::size_t index = 1; index <= each.misses; ++index) {
            const double x = static_cast<double>(index) * 0.001;
            facts.nearMisses.push_back({{x, 0}, {x, 0.001}, 0.001});
        }
        if (each.passedOver)
            facts.read.passedOver["TEXT"] = 2;
        const SheetContent sheet = jobSheet(facts, WorkingList("plan"));
        const auto figures = std::find_if(sheet.below.begin(), sheet.below.end(),
                                          [](const SheetSection& section) { return section.heading == "工作數據"; });
        ASSERT_NE(figures, sheet.below.end());
        std::vector<std::string> missRows;
        for (const SheetRow& each_row : figures->rows)
            if (each_row.label.empty())
                missRows.push_back(each_row.value);
        ASSERT_EQ(missRows.size(), each.missRows) << each.misses;
        if (!missRows.empty()) {
            EXPECT_EQ(missRows.back(), each.last);
        }
        EXPECT_EQ(row(sheet, "端點接近"), std::to_string(each.misses) + " 處");
        const bool leftOut = std::any_of(sheet.below.begin(), sheet.below.end(),
                                         [](const SheetSection& section) { return section.heading == "未切割的圖元"; });
        EXPECT_EQ(leftOut, each.leftOutSection) << each.misses;
    }
}

// The file dialog offers the drawing's name with .pdf, beside the drawing.
TEST(SheetPrinting, TheFileDialogOffersThePdfBesideTheDrawing)
{
    const std::pair<const char*, const char*> cases[] = {
        {"/drawings/part.dxf", "/drawings/part.pdf"},
        {"/drawings/v1.2/part", "/drawings/v1.2/part.pdf"},
        {"part.DXF", "part.pdf"},
        {"", "工作單.pdf"},
    };
    for (const auto& [drawing, offered] : cases) {
        const FileDialogRequest request = sheetFileRequest(drawing);
        EXPECT_EQ(request.initialFolder, offered) << drawing;
        EXPECT_EQ(request.filterPattern, "*.pdf");
        EXPECT_EQ(request.title, "列印工作單");
    }
}

// A printer when there is one, else a PDF file; every way out of it.
TEST(SheetPrinting, OnAPrinterOrIntoTheChosenFile)
{
    struct Case {
        const char* name;
        bool printer;
        PrintOutcome outcome;
        std::optional<std::string> chosen; // the file dialog's answer
        bool unwritable;
        std::size_t printed;
        bool written;        // the PDF stands at /drawings/part.pdf
        const char* message; // the box shown; empty: none
    };
    const Case cases[] = {
        {"printed", true, PrintOutcome::Printed, std::nullopt, false, 1, false, ""},
        {"print cancelled", true, PrintOutcome::Cancelled, std::nullopt, false, 1, false, ""},
        {"print failed", true, PrintOutcome::Failed, std::nullopt, false, 1, false, "無法列印工作單"},
        {"saved", false, PrintOutcome::Printed, "/drawings/part.pdf", false, 0, true, ""},
        {"save cancelled", false, PrintOutcome::Printed, std::nullopt, false, 0, false, ""},
        {"unwritable", false, PrintOutcome::Printed, "/drawings/part.pdf", true, 0, false,
         "無法寫入工作單 /drawings/part.pdf"},
    };
    for (const Case& each : cases) {
        testing::FakeFileSystem files;
        testing::FakeSheetWriter writer;
        testing::FakeSheetPrinter printer;
        testing::ScriptedFileDialog dialog;
        testing::ScriptedMessageBox messages;
        printer.present = each.printer;
        printer.outcome = each.outcome;
        dialog.answers = {each.chosen};
        if (each.unwritable)
            files.unwritable.insert("/drawings/part.pdf");
        SheetContent sheet;
        sheet.title = "工作單";
        printJobSheet(sheet, &printer, writer, dialog, files, messages, "/drawings/part.dxf");
        EXPECT_EQ(printer.printed.size(), each.printed) << each.name;
        EXPECT_EQ(dialog.newFileRequests.size(), each.printer ? 0u : 1u) << each.name;
        EXPECT_EQ(files.files.count("/drawings/part.pdf"), each.written ? 1u : 0u) << each.name;
        if (each.written) {
            EXPECT_EQ(files.files["/drawings/part.pdf"], "%PDF-1.4 工作單 1");
        }
        ASSERT_EQ(messages.shown.size(), std::string(each.message).empty() ? 0u : 1u) << each.name;
        if (!messages.shown.empty()) {
            EXPECT_EQ(messages.shown[0].text, each.message) << each.name;
        }
    }
}

// Without a printer port the sheet goes into a file.
TEST(SheetPrinting, NoPrinterAtAllAsksForAFile)
{
    testing::FakeFileSystem files;
    testing::FakeSheetWriter writer;
    testing::ScriptedFileDialog dialog;
    testing::ScriptedMessageBox messages;
    dialog.answers = {"/out/sheet.pdf"};
    printJobSheet(SheetContent{}, nullptr, writer, dialog, files, messages, "/drawings/part.dxf");
    EXPECT_EQ(files.files.count("/out/sheet.pdf"), 1u);
    EXPECT_TRUE(messages.shown.empty());
}

} // namespace
} // namespace dxfcut
