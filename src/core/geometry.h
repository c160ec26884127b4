// The plain geometry of a drawing and a plan: points, lines, arcs and circles as typed values, and the
// facts derived from them, so that no stage works them out again from numbers by position.
#pragma once

#include <cmath>
#include <numbers>

namespace dxfcut {

struct Point {
    double x = 0;
    double y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

inline double distance(Point a, Point b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// The smallest box around what it holds: low is the bottom-left corner, high the top-right.
struct Bounds {
    Point low;
    Point high;
};

// A straight segment from start to end.
struct Line {
    Point start;
    Point end;

    double length() const { return distance(start, end); }
};

// A circular arc that runs counter-clockwise from startAngle to endAngle, in degrees as the drawing gives
// them (not brought into [0, 360)).
struct Arc {
    Point centre;
    double radius = 0;
    double startAngle = 0;
    double endAngle = 0;

    // The end angle as the arc is swept: an end below the start goes once round through 0 degrees.
    double sweptEndAngle() const { return endAngle < startAngle ? endAngle + 360 : endAngle; }
    // Degrees from start to end, counter-clockwise; 0 for an arc whose angles are equal.
    double sweep() const { return sweptEndAngle() - startAngle; }
    // Along the arc, by its sweep.
    double length() const { return radius * sweep() * std::numbers::pi / 180; }
};

struct Circle {
    Point centre;
    double radius = 0;

    // Where a circle's cut starts and ends: it is cut clockwise from here.
    Point top() const { return {centre.x, centre.y + radius}; }
    double length() const { return 2 * std::numbers::pi * radius; }
};

} // namespace dxfcut
