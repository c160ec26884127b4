// The cut direction: outlines one way round and holes the other, on a plate with holes.
#include "kerfshapes.h"

#include <gtest/gtest.h>

namespace dxfcut {
namespace {

using namespace testing;

// Twice the signed area the contour's cut encloses: positive when it runs counter-clockwise.
double twiceArea(const std::vector<Cut>& contour)
{
    double twice = 0;
    for (const Cut& cut : contour) {
        const std::vector<Point> points = samplesOf(cut, 16);
        for (std::size_t k = 0; k + 1 < points.size(); ++k)
            twice += points[k].x * points[k + 1].y - points[k + 1].x * points[k].y;
    }
    return twice;
}

// A plate drawn counter-clockwise, a square hole drawn clockwise, a round hole, and an island in the square.
Records plateWithHoles()
{
    Records bodies = rectangle({0, 0}, {9000, 6000});
    for (const Records& more :
         {polygon({{1000, 1000}, {1000, 5000}, {5000, 5000}, {5000, 1000}}), rectangle({2000, 2000}, {3000, 3000})})
        bodies.insert(bodies.end(), more.begin(), more.end());
    bodies.push_back(circleRecord({7000, 3000}, 1000));
    return bodies;
}

AdvancedOptions directionOf(CutDirection direction, bool kerf)
{
    AdvancedOptions options = kerf ? kerfOf(1) : AdvancedOptions{};
    options.direction = direction;
    return options;
}

TEST(CutDirection, OutlinesRunOneWayAndHolesTheOtherOnAPlateWithHoles)
{
    // Plate, square hole, island, round hole, in the order planned.
    const struct {
        CutDirection direction;
        bool kerf;
        std::vector<bool> clockwise;
    } rows[] = {
        {CutDirection::OuterClockwise, false, {true, false, true, false}},
        {CutDirection::OuterCounterClockwise, false, {false, true, false, true}},
        {CutDirection::OuterClockwise, true, {true, false, true, false}},
        {CutDirection::OuterCounterClockwise, true, {false, true, false, true}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.direction) * 2 + row.kerf);
        const PlannedLayer planned = planWith(plateWithHoles(), directionOf(row.direction, row.kerf));
        const std::vector<std::vector<Cut>> contours = planContours(planned.plan);
        ASSERT_EQ(contours.size(), row.clockwise.size());
        for (std::size_t k = 0; k < contours.size(); ++k) {
            const double area = twiceArea(contours[k]);
            EXPECT_EQ(area < 0, row.clockwise[k]) << "contour " << k << ", area " << area;
            for (std::size_t cut = 0; cut + 1 < contours[k].size(); ++cut)
                EXPECT_EQ(cutEnd(contours[k][cut]), cutStart(contours[k][cut + 1]));
        }
    }
}

TEST(CutDirection, AChainTurnedRoundKeepsItsRecordsAndStartWithTheirMarksFlipped)
{
    const Records square = rectangle({0, 0}, {1000, 1000}); // counter-clockwise
    const Lines asDrawn = planLayer(square, AdvancedOptions{});
    const Lines turned = planWith(square, directionOf(CutDirection::OuterClockwise, false)).plan;
    EXPECT_EQ(turned, (Lines{"UP", square[3] + ",B", square[2] + ",B", square[1] + ",B", square[0] + ",B", "UP"}));
    EXPECT_EQ(sortedRecords(turned), sortedRecords(asDrawn));
    EXPECT_EQ(planWith(square, directionOf(CutDirection::OuterCounterClockwise, false)).plan, asDrawn);
}

TEST(CutDirection, ARoundHoleCutCounterClockwiseIsTwoHalfArcsFromItsTop)
{
    Records bodies = rectangle({0, 0}, {4000, 4000});
    bodies.push_back(circleRecord({2000, 2000}, 500));
    const Lines plan = planWith(bodies, directionOf(CutDirection::OuterClockwise, false)).plan;
    const std::vector<std::vector<Cut>> contours = planContours(plan);
    ASSERT_EQ(contours.size(), 2u);
    const std::vector<Cut>& hole = contours[1];
    ASSERT_EQ(hole.size(), 2u);
    EXPECT_EQ(cutStart(hole[0]), (Point{2000, 2500}));
    EXPECT_EQ(cutEnd(hole[0]), (Point{2000, 1500}));
    EXPECT_EQ(cutEnd(hole[1]), (Point{2000, 2500}));
    EXPECT_GT(twiceArea(hole), 0);
    // An outline circle already runs clockwise and stays a circle.
    const Lines alone = planWith({circleRecord({0, 0}, 300)}, directionOf(CutDirection::OuterClockwise, false)).plan;
    EXPECT_EQ(alone, (Lines{"UP", circleRecord({0, 0}, 300)}));
}

TEST(CutDirection, OpenChainsStayAsDrawn)
{
    const Records open{lineRecord({0, 0}, {1000, 0}), lineRecord({1000, 0}, {1000, 1000})};
    for (const CutDirection direction : {CutDirection::OuterClockwise, CutDirection::OuterCounterClockwise})
        EXPECT_EQ(planWith(open, directionOf(direction, false)).plan, planLayer(open, AdvancedOptions{}));
}

} // namespace
} // namespace dxfcut
