// Placements of blocks: an arc placed by any turn, scale and mirror still joins its placed end points.
#include "placement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace dxfcut {
namespace {

Shape arc(double centreX, double centreY, double radius, double start, double end)
{
    Shape shape;
    shape.kind = entityKind("ARC");
    shape.values = {centreX, centreY, radius, start, end};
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
        const double* v = original.values.data();
        const Point start = place(placement, PointAtAngle(v[0], v[1], v[2], v[3]));
        const Point end = place(placement, PointAtAngle(v[0], v[1], v[2], v[4]));
        const double* p = placed->values.data();
        const bool mirrored = (outer.scaleX * outer.scaleY < 0) != (inner.scaleX * inner.scaleY < 0);
        const double tolerance = 1e-9 * (1 + std::fabs(p[0]) + std::fabs(p[1]) + p[2]);
        expectNear(PointAtAngle(p[0], p[1], p[2], p[3]), mirrored ? end : start, tolerance);
        expectNear(PointAtAngle(p[0], p[1], p[2], p[4]), mirrored ? start : end, tolerance);
        EXPECT_NEAR(p[2], v[2] * std::fabs(outer.scaleX * inner.scaleX), tolerance);
        EXPECT_GE(p[3], 0);
        EXPECT_LT(p[3], 360);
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
    Shape line;
    line.kind = entityKind("LINE");
    line.values = {0, 0, 1, 1, 0};
    const std::optional<Shape> placed = place(stretched, line);
    ASSERT_TRUE(placed);
    // (1, 1) scaled to (1, 2), turned 270° to (2, -1), moved to (5, 3).
    EXPECT_EQ(placed->values[2], 5);
    EXPECT_EQ(placed->values[3], 3);
}

} // namespace
} // namespace dxfcut
