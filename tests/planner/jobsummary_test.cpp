// The job summary: counts, cut and travel lengths and the cutting-time estimate.
#include "emission.h"
#include "jobsummary.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <numbers>

namespace dxfcut {
namespace {

using Lines = std::vector<std::string>;

constexpr double kPi = std::numbers::pi;

// In drawing units: a quarter arc of radius 10 cut from (0, 10) to (10, 0), on to (13, 4); the circle
// of radius 2 round (13, 14), cut from its top (13, 16); the line from (13, 16) to (13, 26) cut reversed,
// from (13, 26).
const Lines kPlan{"UP",
                  "ARC 0,0,1000,0,90,0,1000,1000,0",
                  "LINE 1000,0,1300,400",
                  "UP",
                  "CIRCLE 1300,1400,200",
                  "UP",
                  "LINE 1300,1600,1300,2600,B",
                  "UP"};
// Cuts: 10 x pi/2 + 5 + 2 x pi x 2 + 10. Travels: origin to (0, 10) is 10, (13, 4) to the top (13, 16)
// is 12, the top to (13, 26) is 10.
constexpr double kCutLength = 5 * kPi + 5 + 4 * kPi + 10;
constexpr double kTravelLength = 10 + 12 + 10;

Lines programOf(const Lines& plan)
{
    WorkingList program, drill;
    emitProgram(plan, {}, program, drill);
    return program.lines();
}

TEST(JobSummary, CountsAndLengthsComeFromThePlan)
{
    const Lines program = programOf(kPlan);
    const JobSummary summary = summarizeJob(kPlan, program, "100", "1");
    EXPECT_EQ(summary.chains, 2);
    EXPECT_EQ(summary.circles, 1);
    EXPECT_EQ(summary.travels, 3);
    EXPECT_NEAR(summary.cutLength, kCutLength, 1e-9);
    EXPECT_NEAR(summary.travelLength, kTravelLength, 1e-9);
    EXPECT_EQ(summary.programLines, static_cast<int>(program.size()));
    ASSERT_TRUE(summary.estimatedCuttingSeconds.has_value());
    EXPECT_NEAR(*summary.estimatedCuttingSeconds, kCutLength / 1 + kTravelLength / 100, 1e-9);
}

TEST(JobSummary, AnArcIsMeasuredByItsSweepAsTheEmissionSweepsIt)
{
    struct Case {
        const char* name;
        std::string arc;
        double length; // drawing units
    };
    const Case cases[] = {
        {"a quarter", "ARC 0,0,1000,0,90,0,1000,1000,0", 10 * kPi / 2},
        {"from 300 past 360 to 30 degrees", "ARC 0,0,1000,300,30,866.03,500,500,-866.03", 10 * kPi / 2},
        {"three quarters, reversed", "ARC 0,0,1000,0,270,0,-1000,1000,0,B", 10 * 3 * kPi / 2},
        {"no sweep", "ARC 0,0,1000,45,45,707.1,707.1,707.1,707.1", 0},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const Lines plan{"UP", row.arc, "UP"};
        EXPECT_NEAR(summarizeJob(plan, programOf(plan), "1", "1").cutLength, row.length, 1e-9);
    }
}

TEST(JobSummary, TheEstimateNeedsTwoPositiveSpeeds)
{
    struct Case {
        const char* travelSpeed;
        const char* lowSpeed;
        bool estimated;
        double seconds;
    };
    const Case cases[] = {
        {"100", "2.5", true, kCutLength / 2.5 + kTravelLength / 100},
        {" 50", "1x", true, kCutLength / 1 + kTravelLength / 50}, // read as numbers are read everywhere
        {"100", "0", false, 0},
        {"100", "", false, 0},
        {"-100", "1", false, 0},
        {"fast", "1", false, 0},
        {"100", "1e400", false, 0},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(std::string(row.travelSpeed) + " / " + row.lowSpeed);
        const JobSummary summary = summarizeJob(kPlan, programOf(kPlan), row.travelSpeed, row.lowSpeed);
        ASSERT_EQ(summary.estimatedCuttingSeconds.has_value(), row.estimated);
        if (row.estimated) {
            EXPECT_NEAR(*summary.estimatedCuttingSeconds, row.seconds, 1e-9);
        }
    }
}

// The totals the emission gathers on its walk give the summary a walk of its own gives, to the bit, on plans
// with every kind of step and of record the walk passes over: marks in a row, a mark last, records of no kind.
TEST(JobSummary, TheEmissionsTotalsGiveTheSameSummaryAsAWalkOfItsOwn)
{
    const Lines plans[] = {
        kPlan,
        {"UP"},
        {"UP", "UP", "LINE 0,0,333.3,1", "LINE 333.3,1,-7,2.5,B", "UP", "UP"},
        {"LINE 5,5,10,10", "UP", "CIRCLE 0,0,150", "CIRCLE 100,0,50", "UP",
         "ARC 0,0,1000,300,30,866.03,500,500,-866.03"},
        {"UP", "LIX 1,2,3,4", "UP", "CI 1,2,3", "XMA 5", "AR 0,0,1000,0,270,0,-1000,1000,0,B", "UP"},
    };
    for (const Lines& plan : plans) {
        SCOPED_TRACE(plan.size());
        WorkingList program, drill;
        PlanTotals totals;
        emitProgram(plan, {-1, 1}, program, drill, &totals);
        const JobSummary gathered = summarizeJob(totals, program.lines(), "100", "2");
        const JobSummary walked = summarizeJob(plan, program.lines(), "100", "2");
        EXPECT_EQ(gathered.chains, walked.chains);
        EXPECT_EQ(gathered.circles, walked.circles);
        EXPECT_EQ(gathered.travels, walked.travels);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(gathered.cutLength), std::bit_cast<std::uint64_t>(walked.cutLength));
        EXPECT_EQ(std::bit_cast<std::uint64_t>(gathered.travelLength),
                  std::bit_cast<std::uint64_t>(walked.travelLength));
        EXPECT_EQ(gathered.estimatedCuttingSeconds, walked.estimatedCuttingSeconds);
    }
}

TEST(JobSummary, TheEmptyPlanCutsNothing)
{
    const Lines plan{"UP"};
    const JobSummary summary = summarizeJob(plan, programOf(plan), "100", "1");
    EXPECT_EQ(summary.chains + summary.circles + summary.travels, 0);
    EXPECT_EQ(summary.cutLength + summary.travelLength, 0);
    EXPECT_EQ(summary.programLines, 1); // CALL $UP
    EXPECT_EQ(summary.estimatedCuttingSeconds, std::optional<double>(0));
}

} // namespace
} // namespace dxfcut
