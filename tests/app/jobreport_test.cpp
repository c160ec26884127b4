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
