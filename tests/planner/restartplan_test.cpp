// A restart from contour N: a travel from the origin to its start, then the whole program's lines after it.
#include "restartplan.h"

#include "commandlines.h"
#include "planwalk.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace dxfcut {
namespace {

using Lines = std::vector<std::string>;

// Three contours: a chain of two lines from the origin; a reversed arc, reached at S, and a line chained to
// it; a circle, reached at its top, that closes the plan without a last travel mark.
const Lines kPlan = {"UP",
                     "LINE 0,0,1000,0",
                     "LINE 1000,0,1000,500",
                     "UP",
                     "ARC 0,0,1000,0,90,0,1000,1000,0,B",
                     "LINE 0,1000,-500,1000",
                     "UP",
                     "CIRCLE 2000,2000,500"};

// Where the n-th travel of a program ends: the line after its "CALL $DOWN", which no cut writes.
Lines::const_iterator afterTravel(const Lines& program, int n)
{
    auto at = program.begin();
    for (int seen = 0; seen < n; ++seen)
        at = std::find(at, program.end(), std::string(kToolDown)) + 1;
    return at;
}

struct RestartCase {
    const char* name;
    int from;
    AxisFactors axes;
    std::string toX, toY; // the restart's first travel, as the whole program writes the same contour's
};

const RestartCase kCases[] = {
    {"the first contour: the whole program", 1, {1, 1}, "XMA 0", "YMA 0"},
    {"a middle contour, reached at the reversed arc's S", 2, {1, 1}, "XMA 10", "YMA 0"},
    {"the last contour, a circle reached at its top", 3, {1, 1}, "XMA 20", "YMA 25"},
    {"the first contour, X reversed", 1, {-1, 1}, "XMA 0", "YMA 0"},
    {"a middle contour, X reversed", 2, {-1, 1}, "XMA -10", "YMA 0"},
    {"the last contour, both axes reversed", 3, {-1, -1}, "XMA -20", "YMA -25"},
};

class RestartFrom : public testing::TestWithParam<RestartCase> {};

TEST_P(RestartFrom, TravelsFromTheOriginThenCutsAsTheWholePlan)
{
    const RestartCase& c = GetParam();
    WorkingList wholeProgram, wholeDrill, program, drill;
    emitProgram(kPlan, c.axes, wholeProgram, wholeDrill);
    ASSERT_TRUE(emitRestart(kPlan, c.from, c.axes, program, drill));

    // One travel from wherever the controller starts it: no cut before it, its target the contour's start.
    const Lines travel = {"CALL $UP", c.toX, c.toY, "DN", "CALL $DOWN"};
    ASSERT_GE(program.count(), 5);
    EXPECT_EQ(Lines(program.lines().begin(), program.lines().begin() + 5), travel);
    // The same travel stands in the whole program, and everything after it is byte for byte the same.
    const auto wholeAfter = afterTravel(wholeProgram.lines(), c.from);
    EXPECT_EQ(Lines(wholeAfter - 5, wholeAfter), travel);
    EXPECT_EQ(Lines(program.lines().begin() + 5, program.lines().end()), Lines(wholeAfter, wholeProgram.lines().end()));

    // The drill block: its label, then the whole block's points from this contour's on.
    Lines remaining = {std::string(kDrillLabel)};
    remaining.insert(remaining.end(), wholeDrill.lines().begin() + 1 + 4 * (c.from - 1), wholeDrill.lines().end());
    EXPECT_EQ(drill.lines(), remaining);
    EXPECT_EQ(drill.lines()[2], c.toX);
}

INSTANTIATE_TEST_SUITE_P(Contours, RestartFrom, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<RestartCase>& param) {
                             return "case" + std::to_string(param.index);
                         });

TEST(RestartPlan, StartsAtTheContoursTravelMark)
{
    EXPECT_EQ(contourCount(kPlan), 3);
    EXPECT_EQ(planFrom(kPlan, 1), kPlan);
    EXPECT_EQ(planFrom(kPlan, 2), Lines(kPlan.begin() + 3, kPlan.end()));
    EXPECT_EQ(planFrom(kPlan, 3), (Lines{"UP", "CIRCLE 2000,2000,500"}));
}

// The last contour's cuts, spelled out: nothing of the earlier ones is left, and the program still closes.
TEST(RestartPlan, TheLastContourAloneIsAWholeProgram)
{
    WorkingList program, drill;
    ASSERT_TRUE(emitRestart(kPlan, 3, {1, 1}, program, drill));
    EXPECT_EQ(program.lines(), (Lines{"CALL $UP", "XMA 20", "YMA 25", "DN", "CALL $DOWN", "AAR 25,20,5.00",
                                      "AAR 20,15,5.00", "AAR 15,20,5.00", "AAR 20,25,5.00", "DN", "CALL $UP"}));
    EXPECT_EQ(drill.lines(), (Lines{std::string(kDrillLabel), "CALL $WAIT", "XMA 20", "YMA 25", "DN"}));
}

TEST(RestartPlan, NoContourBelowOneOrPastTheLast)
{
    for (const int from : {0, -1, 4, 1000}) {
        SCOPED_TRACE(from);
        EXPECT_EQ(planFrom(kPlan, from), std::nullopt);
        WorkingList program, drill;
        program.append("kept");
        EXPECT_FALSE(emitRestart(kPlan, from, {1, 1}, program, drill));
        EXPECT_EQ(program.lines(), Lines{"kept"});
        EXPECT_EQ(drill.count(), 0);
    }
    // A plan that cuts nothing has no contour to restart from.
    EXPECT_EQ(contourCount({"UP"}), 0);
    EXPECT_EQ(planFrom({"UP"}, 1), std::nullopt);
}

// The contours as the walk makes them: one for each travel it yields, the judge of the count that only
// tells the record kinds apart.
int travelsOfTheWalk(const Lines& plan)
{
    int travels = 0;
    for (PlanWalk walk(plan); const std::optional<PlanStep> step = walk.next();)
        travels += step->travel() ? 1 : 0;
    return travels;
}

TEST(RestartPlan, CountsTheContoursTheWalkTravelsTo)
{
    const Lines plans[] = {
        kPlan,
        {},
        {"UP"},
        {"LINE 0,0,1,1"},                       // a cut no travel leads to
        {"UP", "UP", "LINE 0,0,1,1"},           // a mark before a mark makes no travel
        {"UP", "LINE 0,0,1,1", "UP"},           // nor does the last mark
        {"UP", "LI 0,0,1,1", "UP", "CI 5,5,1"}, // cuts by two letters, but not by three
        {"UP", "LINEX 0,0,1,1", "UP", "ARCS 0,0,1,0,90,1,0,0,1", "UP", "CIRCLE"}, // three letters suffice
        {"UP", "TEXT here", "UP", "UPPER", "LINE 0,0,1,1"}, // "UPPER" is a mark by its first two letters
        {"up", "LINE 0,0,1,1", "UP", "line 0,0,1,1", "UP", "LINE 0,0,1,1,B"},
        {"U", "LINE 0,0,1,1", "UP", "", "UP", "LIN"},
    };
    for (const Lines& plan : plans) {
        SCOPED_TRACE(testing::PrintToString(plan));
        EXPECT_EQ(contourCount(plan), travelsOfTheWalk(plan));
    }
    EXPECT_EQ(contourCount(plans[7]), 3);
    EXPECT_EQ(contourCount(plans[8]), 1);
}

} // namespace
} // namespace dxfcut
