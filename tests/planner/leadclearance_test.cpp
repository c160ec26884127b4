// Whether a lead keeps clear of the layer's contours: near misses and touches of lines and circles, its own
// contour and another's.
#include "contour.h"
#include "figures.h"
#include "leadclearance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace dxfcut {
namespace {

constexpr double kTolerance = 1; // hundredths, as the chaining's touch tolerance

Figure figureOf(const Contour& contour)
{
    Figure figure;
    figure.kind = FigureKind::ClosedChain;
    figure.contour = contour;
    for (const Segment& piece : contour)
        figure.pieceBounds.push_back(pieceBounds(piece));
    figure.bounds = figure.pieceBounds.front();
    for (const Bounds& box : figure.pieceBounds)
        figure.bounds.include(box);
    return figure;
}

// A square plate 0..1000 and, beside it, a round hole of radius 200 about (2000, 500).
std::vector<Figure> plateAndHole()
{
    const Contour square{Line{{0, 0}, {1000, 0}}, Line{{1000, 0}, {1000, 1000}}, Line{{1000, 1000}, {0, 1000}},
                         Line{{0, 1000}, {0, 0}}};
    ArcRecord round;
    round.centre = {2000, 500};
    round.radius = 200;
    round.endAngle = 360;
    round.atStartAngle = round.atEndAngle = {2200, 500};
    Figure hole = figureOf({round});
    hole.kind = FigureKind::Circle;
    hole.centre = round.centre;
    hole.radius = round.radius;
    return {figureOf(square), hole};
}

Point onHole(double degrees)
{
    const double radians = degrees * std::numbers::pi / 180;
    return {2000 + 200 * std::cos(radians), 500 + 200 * std::sin(radians)};
}

TEST(LeadClearance, LeadsThatPassATouchAwayAreBlockedAndThoseJustFartherAreClear)
{
    struct Case {
        const char* name;
        Line lead;
        int own; // the figure the lead meets at `start`
        Point start;
        bool clear;
    };
    const Point top = onHole(90);
    const Case cases[] = {
        {"straight off the plate's bottom edge", {{500, -300}, {500, 0}}, 0, {500, 0}, true},
        {"off the bottom edge, leaving by a lead-out", {{500, 0}, {500, -300}}, 0, {500, 0}, true},
        {"along the bottom edge itself", {{200, 0}, {500, 0}}, 0, {500, 0}, false},
        {"off the bottom edge but back across the right edge", {{1100, -10}, {500, 0}}, 0, {500, 0}, true},
        {"through the right edge", {{900, 500}, {1300, 500}}, 1, onHole(180), false},
        {"half a touch past the right edge", {{1000.5, 300}, {1000.5, 700}}, 1, onHole(180), false},
        {"one and a half touches past the right edge", {{1001.5, 300}, {1001.5, 700}}, 1, onHole(180), true},
        {"into the hole towards its centre", {{2000, 600}, top}, 1, top, true},
        {"from the hole's top across to its left side", {onHole(180), top}, 1, top, false},
        {"inside the hole, half a touch within its edge", {{1995, 699.5}, {2005, 699.5}}, 0, {500, 0}, false},
        {"inside the hole, one and a half touches within", {{1995, 698.5}, {2005, 698.5}}, 0, {500, 0}, true},
        {"past the hole, half a touch outside its edge", {{1900, 700.5}, {2100, 700.5}}, 0, {500, 0}, false},
        {"past the hole, one and a half touches outside", {{1900, 701.5}, {2100, 701.5}}, 0, {500, 0}, true},
    };
    const std::vector<Figure> figures = plateAndHole();
    LeadClearance clearance(figures, 400, kTolerance);
    for (const Case& test : cases)
        EXPECT_EQ(clearance.clear(test.lead, test.own, test.start), test.clear) << test.name;
}

} // namespace
} // namespace dxfcut
