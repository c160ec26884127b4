// The job's report lines: lengths, times with the estimate marked, and the near misses with their places.
#include "jobreport.h"

#include <gtest/gtest.h>

namespace dxfcut {
namespace {

constexpr int kTransferLines = 126; // 6.3 s at 50 ms a line and 0.8 s of the stop sequence

JobSummary sampleJob()
{
    JobSummary job;
    job.cutLength = 1234.56789;
    job.travelLength = 10;
    job.estimatedCuttingSeconds = 75.4;
    return job;
}

TEST(JobReport, LinesForTheCommandLine)
{
    const std::vector<NearMiss> misses = {{{10, 20}, {10.005, 20}, 0.005}};
    const std::vector<std::string> lines = jobReportLines(sampleJob(), kTransferLines, misses);
    const std::vector<std::string> expected = {
        "cut length:         1234.568 drawing units",
        "travel length:      10 drawing units",
        "transfer time:      7.1 s (126 lines, 50 ms each, and the stop sequence)",
        "cutting time:       about 1 min 15 s (an estimate from the travel and low speeds of DATACAD.TXT)",
        "near misses:        1",
        "  (10, 20) and (10.005, 20) are 0.005 apart",
    };
    EXPECT_EQ(lines, expected);
}

TEST(JobReport, ANearMissIsNeverReportedAsNothingApart)
{
    const struct {
        double distance;
        const char* text;
    } rows[] = {
        {0.0123456, "0.012"}, {0.0004, "0.0004"}, {0.000449, "0.000449"}, {0.00012345, "0.000123"}, {2e-7, "2E-07"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        const std::vector<NearMiss> misses = {{{17.536, 11.387}, {17.536, 11.3866}, row.distance}};
        const std::vector<std::string> lines = jobReportLines(sampleJob(), kTransferLines, misses);
        EXPECT_EQ(lines.back(), std::string("  (17.536, 11.387) and (17.536, 11.387) are ") + row.text + " apart");
    }
}

TEST(JobReport, StatusLineAndAJobWithoutAnEstimate)
{
    JobSummary job = sampleJob();
    EXPECT_EQ(jobStatusText(job, kTransferLines, {}), "切割 1234.568、空跑 10;傳輸約 7 秒;切割約 75 秒(估計)");
    job.estimatedCuttingSeconds.reset();
    const std::vector<NearMiss> misses(2);
    EXPECT_EQ(jobStatusText(job, kTransferLines, misses), "切割 1234.568、空跑 10;傳輸約 7 秒;2 處端點接近但未接合");
    EXPECT_NE(jobReportLines(job, kTransferLines, {}).at(3).find("no estimate"), std::string::npos);
}

TEST(JobReport, CurvesSayWhatTheyBecameAndHowCloseThePiecesLie)
{
    const std::map<std::string, CurveCount> curves = {{"SPLINE", {3, 40, 2, 0.0072}}, {"ELLIPSE", {2, 16, 0, 0.00004}}};
    EXPECT_EQ(curvesText(curves, CountWords::CommandLine),
              "2 ELLIPSE into 16 arcs and 0 lines, largest deviation 4E-05; "
              "3 SPLINE into 40 arcs and 2 lines, largest deviation 0.007");
    EXPECT_EQ(curvesText(curves, CountWords::StatusBar),
              "ELLIPSE 2 條成 16 弧 0 線(最大偏差 4E-05)、SPLINE 3 條成 40 弧 2 線(最大偏差 0.007)");
}

TEST(JobReport, PassedOverCurvesNameTheirOptionOnlyWhileItIsOff)
{
    const std::map<std::string, int> counts = {{"ELLIPSE", 2}, {"SPLINE (paper space)", 1}, {"SPLINE", 5}};
    AdvancedOptions off;
    EXPECT_EQ(passedOverText(counts, off, CountWords::CommandLine),
              "2 ELLIPSE (讀取曲線 reads them), 5 SPLINE (讀取曲線 reads them), 1 SPLINE (paper space)");
    EXPECT_EQ(passedOverText(counts, off, CountWords::StatusBar),
              "ELLIPSE 2(勾選「讀取曲線」可讀取)、SPLINE 5(勾選「讀取曲線」可讀取)、SPLINE (paper space) 1");
    AdvancedOptions on;
    on.curves = true;
    EXPECT_EQ(passedOverText(counts, on, CountWords::CommandLine), "2 ELLIPSE, 5 SPLINE, 1 SPLINE (paper space)");
}

} // namespace
} // namespace dxfcut

namespace dxfcut {
namespace {

ReadReport readIn(DrawingUnit unit, bool toMillimetres)
{
    ReadReport read;
    read.units = unit;
    read.toMillimetres = toMillimetres;
    return read;
}

TEST(JobReport, TheDrawingsUnitAndTheWarningWhenItIsCutAsMillimetres)
{
    const char* const inchWarning = "圖檔標示為英吋,但會當作公釐切割;若確為英吋,勾選「換算為公釐」可換算";
    const struct {
        const char* name;
        ReadReport read;
        std::vector<std::string> lines;
        std::string status;
    } rows[] = {
        {"no unit", readIn({}, false), {"units:              未指定 (the header names none)"}, ""},
        {"inches, not converted",
         readIn({kInches, false}, false),
         {"units:              英吋 (from $INSUNITS)",
          "warning:            " + std::string(inchWarning) + " (--to-mm)"},
         "圖檔單位: 英吋;注意:" + std::string(inchWarning)},
        {"inches from $MEASUREMENT, converted",
         readIn({kInches, true}, true),
         {"units:              英吋 (from $MEASUREMENT), scaled to millimetres"},
         "圖檔單位: 英吋(已換算為公釐)"},
        {"millimetres",
         readIn({kMillimetres, false}, false),
         {"units:              公釐 (from $INSUNITS)"},
         "圖檔單位: 公釐"},
        {"metres, not converted",
         readIn({6, false}, false),
         {"units:              公尺 (from $INSUNITS)",
          "warning:            圖檔標示為公尺,但會當作公釐切割;若確為公尺,勾選「換算為公釐」可換算 (--to-mm)"},
         "圖檔單位: 公尺;注意:圖檔標示為公尺,但會當作公釐切割;若確為公尺,勾選「換算為公釐」可換算"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(unitReportLines(row.read), row.lines);
        EXPECT_EQ(unitStatusText(row.read), row.status);
    }
}

TEST(JobReport, WhatTheDuplicateRemovalSavedInDrawingUnits)
{
    AdvancedOptions on;
    on.removeDuplicates = true;
    DuplicatesFound found;
    found.removedWhole = 3;
    found.shortened = 1;
    found.savedLength = 123456.7; // hundredths
    EXPECT_EQ(duplicatesReportLine(found),
              "duplicates:         3 left out, 1 shortened, 1234.567 drawing units of cut saved");
    EXPECT_EQ(duplicatesStatusText(found, on), "重複線段:移除 3 段、縮短 1 段,少切 1234.567");
    EXPECT_EQ(duplicatesStatusText(found, {}), "");
    EXPECT_EQ(duplicatesReportLine({}), "duplicates:         none");
    EXPECT_EQ(duplicatesStatusText({}, on), "沒有重複線段");
}

// With shortest travel the saving follows the travel: its length, and its share of the travel it was saved
// from (the travel with it plus the saving), to a tenth of a per cent.
TEST(JobReport, TheTravelThatShortestTravelSaved)
{
    const struct {
        double saved;
        const char* line;
        const char* status;
    } rows[] = {
        {2.5, "travel saved:       2.5 drawing units, 20 % (shortest travel, against each layer as drawn)",
         "切割 1234.568、空跑 10(縮短 2.5,20%);傳輸約 7 秒;切割約 75 秒(估計)"},
        {0.0012345, "travel saved:       0.001 drawing units, 0 % (shortest travel, against each layer as drawn)",
         "切割 1234.568、空跑 10(縮短 0.001,0%);傳輸約 7 秒;切割約 75 秒(估計)"},
        {20, "travel saved:       20 drawing units, 66.7 % (shortest travel, against each layer as drawn)",
         "切割 1234.568、空跑 10(縮短 20,66.7%);傳輸約 7 秒;切割約 75 秒(估計)"},
        {0, "travel saved:       0 drawing units, 0 % (shortest travel, against each layer as drawn)",
         "切割 1234.568、空跑 10(縮短 0,0%);傳輸約 7 秒;切割約 75 秒(估計)"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.line);
        JobSummary job = sampleJob();
        job.travelSaved = row.saved;
        const std::vector<std::string> lines = jobReportLines(job, kTransferLines, {});
        ASSERT_EQ(lines.size(), 6u);
        EXPECT_EQ(lines[1], "travel length:      10 drawing units");
        EXPECT_EQ(lines[2], row.line);
        EXPECT_EQ(jobStatusText(job, kTransferLines, {}), row.status);
    }
    JobSummary nothingTravelled;
    nothingTravelled.travelSaved = 0;
    EXPECT_EQ(jobReportLines(nothingTravelled, kTransferLines, {}).at(2),
              "travel saved:       0 drawing units, 0 % (shortest travel, against each layer as drawn)");
}

} // namespace
} // namespace dxfcut
