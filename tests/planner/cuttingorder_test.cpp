// The cutting order of a layer: shortest travel, inside first, and the plan they give.
#include "cuttingorder.h"
#include "figureassembly.h"
#include "figures.h"
#include "planchecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace dxfcut {
namespace {

using testing::Lines;
using testing::planLayer;

// Record texts in hundredths of a drawing unit, as the reader writes them.
std::string line(int x1, int y1, int x2, int y2)
{
    return "LINE " + std::to_string(x1) + "," + std::to_string(y1) + "," + std::to_string(x2) + "," +
           std::to_string(y2);
}

std::string circle(int x, int y, int radius)
{
    return "CIRCLE " + std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(radius);
}

// Four lines round the square, counter-clockwise from its lower left corner.
Lines square(int x, int y, int side)
{
    return {line(x, y, x + side, y), line(x + side, y, x + side, y + side), line(x + side, y + side, x, y + side),
            line(x, y + side, x, y)};
}

Lines joined(std::initializer_list<Lines> parts)
{
    Lines all;
    for (const Lines& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The plan of figures cut one after the other, each after one travel mark.
Lines planOf(std::initializer_list<Lines> figures)
{
    Lines plan;
    for (const Lines& figure : figures) {
        const bool isCircle = figure.front().substr(0, 3) == "CIR";
        if (plan.empty() || plan.back() != "UP")
            plan.push_back("UP");
        plan.insert(plan.end(), figure.begin(), figure.end());
        if (!isCircle)
            plan.push_back("UP");
    }
    return plan;
}

AdvancedOptions shortest()
{
    AdvancedOptions options;
    options.shortestTravel = true;
    return options;
}

AdvancedOptions insideFirst(bool shortestToo = false)
{
    AdvancedOptions options;
    options.insideFirst = true;
    options.shortestTravel = shortestToo;
    return options;
}

// Tops at x = 5, 1 and -2.5 drawing units on the X axis. From the origin the nearest start is 1, then
// -2.5 (3.5 away, 5 is 4), then 5: 1 + 3.5 + 7.5 = 12. Cutting the first two the other way round gives
// -2.5, 1, 5: 2.5 + 3.5 + 4 = 10, the shortest of all six orders, which the exchange must find.
TEST(CuttingOrder, ShortestTravelTakesTheNearestStartThenExchangesTravels)
{
    const std::string far = circle(500, -1, 1), near = circle(100, -1, 1), left = circle(-250, -1, 1);
    const Lines group{far, near, left};
    EXPECT_EQ(planLayer(group, AdvancedOptions{}), planOf({{far}, {near}, {left}}));
    EXPECT_EQ(planLayer(group, shortest()), planOf({{left}, {near}, {far}}));
}

TEST(CuttingOrder, AnOpenChainIsCutFromItsNearerEndReversedRecordByRecord)
{
    // A chain from (9, 0) up to (9, 1) and on to (1, 1): its end is the nearer to the origin.
    const std::string up = line(900, 0, 900, 100), across = line(900, 100, 100, 100);
    EXPECT_EQ(planLayer({up, across}, AdvancedOptions{}), planOf({{up, across}}));
    EXPECT_EQ(planLayer({up, across}, shortest()), planOf({{across + ",B", up + ",B"}}));
    // Reversing the reversed: a record that the chaining marked comes out unmarked.
    const std::string backwards = line(100, 100, 900, 100);
    EXPECT_EQ(planLayer({up, backwards}, AdvancedOptions{}), planOf({{up, backwards + ",B"}}));
    EXPECT_EQ(planLayer({up, backwards}, shortest()), planOf({{backwards, up + ",B"}}));
}

TEST(CuttingOrder, AClosedChainStartsAtTheJointNearestTheTool)
{
    // Drawn from (20, 10); the joint nearest the origin is (10, 10), the start of the fourth line.
    const Lines edges{line(2000, 1000, 2000, 2000), line(2000, 2000, 1000, 2000), line(1000, 2000, 1000, 1000),
                      line(1000, 1000, 2000, 1000)};
    EXPECT_EQ(planLayer(edges, shortest()), planOf({{edges[3], edges[0], edges[1], edges[2]}}));
}

TEST(CuttingOrder, ALaterLayerStartsWhereTheEarlierOnesEnded)
{
    // The plan so far ends at (50, 0): the circle topped at (49, 0) is nearer than the one at (1, 0).
    const Lines earlier{"UP", line(0, 0, 5000, 0), "UP"};
    const std::string nearOrigin = circle(100, -1, 1), nearEnd = circle(4900, -1, 1);
    Lines expected = earlier;
    expected.insert(expected.end(), {nearEnd, "UP", nearOrigin});
    EXPECT_EQ(planLayer({nearOrigin, nearEnd}, shortest(), earlier), expected);
}

// Where the order of the next layer starts: where the plan's last cut leaves the tool.
TEST(CuttingOrder, ThePlanEndsWhereItsLastCutEnds)
{
    const struct {
        const char* name;
        Lines plan;
        Point end;
    } rows[] = {
        {"nothing cut yet", {"UP"}, {0, 0}},
        {"an empty plan", {}, {0, 0}},
        {"a line", {"UP", "LINE 10,20,30,40", "UP"}, {30, 40}},
        {"a reversed line", {"UP", "LINE 10,20,30,40,B", "UP"}, {10, 20}},
        {"an arc, at S", {"UP", "ARC 0,0,1000,0,90,0,1000,1000,0", "UP"}, {1000, 0}},
        {"a reversed arc, at E", {"UP", "ARC 0,0,1000,0,90,0,1000,1000,0,B", "UP"}, {0, 1000}},
        {"a circle, at its top", {"UP", "LINE 10,20,30,40", "UP", "CIRCLE 500,500,200"}, {500, 700}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(planEndPoint(row.plan), row.end);
    }
}

TEST(CuttingOrder, InsideFirstCutsEveryDepthOfNestingBeforeItsHolder)
{
    const Lines frame = square(0, 0, 10000);
    const Lines hole = square(4000, 4000, 2000);
    const std::string pin = circle(5000, 5000, 500);
    const std::string outside = line(20000, 0, 21000, 0);
    const Lines group = joined({frame, hole, {outside, pin}});
    EXPECT_EQ(planLayer(group, AdvancedOptions{}), planOf({frame, hole, {outside}, {pin}}));
    // Figures are chains as built, then circles; the earliest one whose insides are all cut comes next.
    EXPECT_EQ(planLayer(group, insideFirst()), planOf({{outside}, {pin}, hole, frame}));
}

TEST(CuttingOrder, InsideFirstDecidesOnTheWholeFigure)
{
    struct Case {
        const char* name;
        Lines group;
        Lines expected; // with inside first
    };
    const Lines frame = square(0, 0, 10000);
    const Lines crossing = square(9000, 4000, 2000); // half outside the frame
    const std::string bigDisc = circle(0, 0, 1000), smallDisc = circle(300, 0, 500);
    const std::string leaning = circle(800, 0, 500); // reaches out of the big disc
    const std::string chord = line(-500, 0, 500, 0); // an open chain inside the disc
    const Case cases[] = {
        {"a square half outside stays after", joined({frame, crossing}), planOf({frame, crossing})},
        // Neither copy holds the other, so both are cut, in their order.
        {"two copies of a disc", {bigDisc, bigDisc}, planOf({{bigDisc}, {bigDisc}})},
        {"a disc in a disc", {bigDisc, smallDisc}, planOf({{smallDisc}, {bigDisc}})},
        {"a disc that reaches out", {bigDisc, leaning}, planOf({{bigDisc}, {leaning}})},
        {"an open chain in a disc", {bigDisc, chord}, planOf({{chord}, {bigDisc}})},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(planLayer(row.group, insideFirst()), row.expected);
    }
}

TEST(CuttingOrder, InsideFirstHoldsWhileTheTravelIsShortened)
{
    // Three squares one inside the other, the innermost far from the origin, and a circle beside the
    // origin. Shortest travel alone starts at the outer square's corner, at the origin itself.
    const Lines outer = square(0, 0, 9000), middle = square(3000, 3000, 3000), inner = square(4000, 4000, 1000);
    const std::string beside = circle(-300, 0, 100);
    const Lines group = joined({outer, middle, inner, {beside}});
    const Lines alone = planLayer(group, shortest());
    EXPECT_EQ(std::vector<std::string>(alone.begin() + 1, alone.begin() + 5), outer);

    const Lines nested = planLayer(group, insideFirst(true));
    EXPECT_EQ(testing::brokenInvariant(nested, kTouchTolerance), "");
    const auto position = [&nested](const std::string& record) {
        return std::find(nested.begin(), nested.end(), record) - nested.begin();
    };
    EXPECT_LT(position(inner[0]), position(middle[0]));
    EXPECT_LT(position(middle[0]), position(outer[0]));
}

// Circles have one joint each, so the shortest order of a few is found by trying every order.
double shortestOfAll(const std::vector<Figure>& figures)
{
    std::vector<FigureStart> order;
    for (std::size_t figure = 0; figure < figures.size(); ++figure)
        order.push_back({static_cast<int>(figure), 0});
    double best = travelLength(figures, order, {});
    while (std::next_permutation(order.begin(), order.end(),
                                 [](const FigureStart& a, const FigureStart& b) { return a.figure < b.figure; }))
        best = std::min(best, travelLength(figures, order, {}));
    return best;
}

// Seven circles at random: moving single figures and short runs elsewhere in the order, as well as cutting
// runs backwards, reaches the shortest of all 5,040 orders on these layouts.
TEST(CuttingOrder, ShortestTravelFindsTheBestOrderOfAFewCircles)
{
    for (const unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u, 10u, 11u, 12u, 13u, 14u, 15u, 16u}) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        std::uniform_int_distribution<int> at(-5000, 5000);
        std::vector<std::string> circles;
        for (int k = 0; k < 7; ++k)
            circles.push_back(circle(at(random), at(random), 100));
        const std::vector<Figure> figures = layerFigures({}, {}, circles, kTouchTolerance);
        const std::vector<FigureStart> order = cuttingOrder(figures, {}, OrderRules{true, false});
        EXPECT_NEAR(travelLength(figures, order, {}), shortestOfAll(figures), 1e-6);
    }
}

} // namespace
} // namespace dxfcut
