// The plain geometry of a drawing and a plan: points, lines, arcs and circles as typed values, and the
// facts derived from them, so that no stage works them out again from numbers by position.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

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

    static Bounds around(Point point) { return {point, point}; }
    // Grows the box just enough to hold the point.
    void include(Point point)
    {
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    void include(const Bounds& other)
    {
        include(other.low);
        include(other.high);
    }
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

    // The box of the arc as it is drawn, counter-clockwise over its sweep: the end points as given (those a
    // record writes, not ones worked out again from the angles) and the point at every multiple of 90 degrees
    // the sweep reaches. Nothing for an arc of no sweep, which draws nothing.
    std::optional<Bounds> boundsBetween(Point atStart, Point atEnd) const
    {
        const double end = sweptEndAngle();
        if (!(end > startAngle))
            return std::nullopt;
        Bounds bounds = Bounds::around(atStart);
        bounds.include(atEnd);
        for (double axis = std::ceil(startAngle / 90) * 90; axis <= end; axis += 90) {
            const long quarter = (std::lround(axis / 90) % 4 + 4) % 4; // 0 right, 1 up, 2 left, 3 down
            const double cosine = quarter == 0 ? 1 : quarter == 2 ? -1 : 0;
            const double sine = quarter == 1 ? 1 : quarter == 3 ? -1 : 0;
            bounds.include(Point{centre.x + radius * cosine, centre.y + radius * sine});
        }
        return bounds;
    }
};

struct Circle {
    Point centre;
    double radius = 0;

    // Where a circle's cut starts and ends: it is cut clockwise from here.
    Point top() const { return {centre.x, centre.y + radius}; }
    double length() const { return 2 * std::numbers::pi * radius; }
    Bounds bounds() const { return {{centre.x - radius, centre.y - radius}, {centre.x + radius, centre.y + radius}}; }
};

} // namespace dxfcut
