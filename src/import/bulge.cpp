// A polyline segment with a bulge: the arc through its two vertices, or a line when the bulge is 0.
#include "bulge.h"

#include <cmath>

namespace dxfcut {

double directionDegrees(double dx, double dy)
{
    if (dy == 0)
        return dx < 0 ? 180 : 0;
    if (dx == 0)
        return dy < 0 ? 270 : 90;
    const double k = 4.0 * std::atan(1.0) / 180.0;
    double degrees = std::atan2(dy, dx) / k;
    if (degrees < 0)
        degrees += 360;
    return degrees >= 360 ? degrees - 360 : degrees;
}

Shape bulgeShape(Point from, Point to, double bulge)
{
    if (bulge == 0)
        return lineShape(from, to);
    // With the chord c and the sweep s = 4·atan(b): the radius is c / (2·sin(s/2)) = c·(1 + b²) / (4·|b|),
    // and the centre lies c·(1 - b²) / (4·b) from the chord's middle along its left normal, which puts
    // it on the left for a counter-clockwise arc and on the right for a clockwise one.
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double offset = (1 - bulge * bulge) / (4 * bulge);
    const Point centre{(from.x + to.x) / 2 - offset * dy, (from.y + to.y) / 2 + offset * dx};
    const double radius = std::hypot(dx, dy) * (1 + bulge * bulge) / (4 * std::fabs(bulge));
    const double fromAngle = directionDegrees(from.x - centre.x, from.y - centre.y);
    const double toAngle = directionDegrees(to.x - centre.x, to.y - centre.y);
    Shape shape;
    shape.geometry = Arc{centre, radius, bulge > 0 ? fromAngle : toAngle, bulge > 0 ? toAngle : fromAngle};
    shape.fromBulge = true;
    shape.chordStart = from;
    shape.chordEnd = to;
    return shape;
}

} // namespace dxfcut
