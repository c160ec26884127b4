// Placements of blocks: an arc placed by any turn, scale and mirror still joins its placed end points.
#include "angles.h"
#include "placement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <variant>

namespace dxfcut {
namespace {

Shape arc(double centreX, double centreY, double radius, double start, double end)
{
    Shape shape;
    shape.geometry = Arc{{centreX, centreY}, radius, start, end};
    return shape;
}

void expectNear(Point actual, Point expected, double tolerance)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

TEST(Placement, AnArcFollowsItsEndPointsThroughNestedTurnsAndMirrors)
{
    // Placing the arc must give the arc through the placed end points, running counter-clockwise from
    // the placed start, or, under a mirror, from the placed end: worked by placing the points alone.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> any(-50, 50);
    std::uniform_real_distribution<double> angle(-720, 720);
    std::uniform_real_distribution<double> size(0.1, 10);
    for (int index = 0; index < 2000; ++index) {
        InsertValues outer;
        outer.at = {any(random), any(random)};
        outer.scaleX = size(random) * (index % 2 == 0 ? 1 : -1);
        outer.scaleY = std::fabs(outer.scaleX) * ((index / 2) % 2 == 0 ? 1 : -1);
        outer.rotation = angle(random);
        InsertValues inner;
        inner.at = {any(random), any(random)};
        inner.scaleX = size(random) * ((index / 4) % 2 == 0 ? 1 : -1);
        inner.scaleY = inner.scaleX * ((index / 8) % 2 == 0 ? 1 : -1);
        inner.rotation = angle(random);
        inner.columns = 3;
        inner.columnSpacing = any(random);
        const Placement placement = compose(insertPlacement(outer, {any(random), any(random)}, 0, 0),
                                            insertPlacement(inner, {any(random), any(random)}, 2, 0));
        const Shape original = arc(any(random), any(random), size(random), angle(random), angle(random));
        SCOPED_TRACE(index);
        ASSERT_TRUE(placement.round);
        const std::optional<Shape> placed = place(placement, original);
        ASSERT_TRUE(placed);
        const Arc& v = std::get<Arc>(original.geometry);
        const Point start = place(placement, PointAtAngle(v.centre.x, v.centre.y, v.radius, v.startAngle));
        const Point end = place(placement, PointAtAngle(v.centre.x, v.centre.y, v.radius, v.endAngle));
        ASSERT_TRUE(std::holds_alternative<Arc>(placed->geometry));
        const Arc& p = std::get<Arc>(placed->geometry);
        const bool mirrored = (outer.scaleX * outer.scaleY < 0) != (inner.scaleX * inner.scaleY < 0);
        const double tolerance = 1e-9 * (1 + std::fabs(p.centre.x) + std::fabs(p.centre.y) + p.radius);
        expectNear(PointAtAngle(p.centre.x, p.centre.y, p.radius, p.startAngle), mirrored ? end : start, tolerance);
        expectNear(PointAtAngle(p.centre.x, p.centre.y, p.radius, p.endAngle), mirrored ? start : end, tolerance);
        EXPECT_NEAR(p.radius, v.radius * std::fabs(outer.scaleX * inner.scaleX), tolerance);
        EXPECT_GE(p.startAngle, 0);
        EXPECT_LT(p.startAngle, 360);
    }
}

TEST(Placement, QuarterTurnsAreExactAndUnequalScalesKeepOnlyLines)
{
    InsertValues insert;
    insert.rotation = 270;
    insert.at = {3, 4};
    const Placement turned = insertPlacement(insert, {1, 0}, 0, 0);
    // (2, 0) is one unit from the base along X; turned by 270° it lies one unit below (3, 4).
    const Point point = place(turned, {2, 0});
    EXPECT_EQ(point.x, 3);
    EXPECT_EQ(point.y, 3);

    insert.scaleY = 2;
    const Placement stretched = insertPlacement(insert, {0, 0}, 0, 0);
    EXPECT_FALSE(place(stretched, arc(0, 0, 1, 0, 90)));
    const std::optional<Shape> placed = place(stretched, lineShape({0, 0}, {1, 1}));
    ASSERT_TRUE(placed);
    ASSERT_TRUE(std::holds_alternative<Line>(placed->geometry));
    // (1, 1) scaled to (1, 2), turned 270° to (2, -1), moved to (5, 3).
    EXPECT_EQ(std::get<Line>(placed->geometry).end, (Point{5, 3}));
}

} // namespace
} // namespace dxfcut
