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
