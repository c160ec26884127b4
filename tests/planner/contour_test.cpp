// Where a point lies from a true contour: inside or outside a round edge, however close to it.
#include "contour.h"
#include "planchecks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace dxfcut {
namespace {

using testing::drawnArc;

// A half disc above its diameter and a whole disc, both about (300, -200) with radius 1000; points in
// several directions at distances just inside and just outside the radius, on the axes as well as between
// them, and far away: each is inside exactly when it is nearer the centre than the radius.
TEST(Contour, APointIsInsideARoundEdgeExactlyWhenNearerItsCentreThanItsRadius)
{
    const Point centre{300, -200};
    const double radius = 1000;
    const ArcRecord top = drawnArc(centre, radius, 0, 180);
    const Contour halfDisc = {top, Line{top.atEndAngle, top.atStartAngle}};
    const Contour disc = {drawnArc(centre, radius, 0, 360)};
    for (const double degrees : {90.0, 45.0, 30.0, 120.0, 0.0, 180.0, 270.0, 315.0}) {
        for (const double factor : {0.5, 1 - 1e-6, 1 - 1e-12, 1 + 1e-12, 1 + 1e-6, 1.5, 1e6}) {
            const double radians = degrees * std::numbers::pi / 180;
            // On the axes the offset is exactly the distance, which a test by axes alone must not misjudge.
            const double along = radius * factor;
            const Point point = degrees == 90    ? Point{centre.x, centre.y + along}
                                : degrees == 0   ? Point{centre.x + along, centre.y}
                                : degrees == 180 ? Point{centre.x - along, centre.y}
                                : degrees == 270
                                    ? Point{centre.x, centre.y - along}
                                    : Point{centre.x + along * std::cos(radians), centre.y + along * std::sin(radians)};
            SCOPED_TRACE(std::to_string(degrees) + " degrees at " + std::to_string(factor) + " of the radius");
            const bool nearer = factor < 1;
            EXPECT_EQ(insideContour(point, disc), nearer);
            if (degrees > 0 && degrees < 180) { // off the diameter, whose own side is the line's to decide
                EXPECT_EQ(insideContour(point, halfDisc), nearer);
            } else if (degrees > 180) {
                EXPECT_FALSE(insideContour(point, halfDisc));
            }
        }
    }
}

} // namespace
} // namespace dxfcut
