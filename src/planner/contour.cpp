// The true outline of a figure, its lines and arcs as the records give them, and where a point lies from it.
#include "contour.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dxfcut {
namespace {

double cross(Point a, Point b)
{
    return a.x * b.y - a.y * b.x;
}

Point minus(Point a, Point b)
{
    return {a.x - b.x, a.y - b.y};
}

// Degrees swept counter-clockwise from the start angle; once round at most.
double sweepOf(const ArcRecord& arc)
{
    return std::min(arc.sweep(), 360.0);
}

Point onCircle(const Arc& arc, double degrees)
{
    const double radians = degrees * std::numbers::pi / 180;
    return {arc.centre.x + arc.radius * std::cos(radians), arc.centre.y + arc.radius * std::sin(radians)};
}

// How far round the arc the direction of `point` from its centre lies: 0 at the start angle, 1 at the end,
// more than 1 outside the arc.
double fractionRound(const ArcRecord& arc, Point point)
{
    const double sweep = sweepOf(arc);
    if (!(sweep > 0))
        return 2;
    const double degrees = std::atan2(point.y - arc.centre.y, point.x - arc.centre.x) * 180 / std::numbers::pi;
    double fromStart = std::fmod(degrees - arc.startAngle, 360.0);
    if (fromStart < 0)
        fromStart += 360;
    return sweep >= 360 ? fromStart / 360 : fromStart / sweep;
}

double distanceToLine(Point point, const Line& line)
{
    const Point along = minus(line.end, line.start);
    const double squared = along.x * along.x + along.y * along.y;
    const double t =
        squared > 0
            ? std::clamp(((point.x - line.start.x) * along.x + (point.y - line.start.y) * along.y) / squared, 0.0, 1.0)
            : 0.0;
    return distance(point, {line.start.x + t * along.x, line.start.y + t * along.y});
}

double distanceToArc(Point point, const ArcRecord& arc)
{
    if (sweepOf(arc) >= 360 || fractionRound(arc, point) <= 1)
        return std::fabs(distance(point, arc.centre) - arc.radius);
    return std::min(distance(point, arc.atStartAngle), distance(point, arc.atEndAngle));
}

// The ray from `point` towards +x crosses the segment from a to b, each end counted on one side only.
bool crossesRay(Point point, Point a, Point b)
{
    if ((a.y > point.y) == (b.y > point.y))
        return false;
    return point.x < a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y);
}

// Strictly inside the arc's circle. A point further from the centre along either axis than the radius and
// more than rounding can reach lies outside whatever its distance rounds to, which is never less than that
// offset: most points a contour is asked about lie far from its corners' arcs, and so are told apart
// without their distance.
bool insideCircle(Point point, const Arc& arc)
{
    const double reach = arc.radius * (1 + 1e-9);
    if (std::fabs(point.x - arc.centre.x) > reach || std::fabs(point.y - arc.centre.y) > reach)
        return false;
    return distance(point, arc.centre) < arc.radius;
}

// Between the arc and its chord: inside the circle and on the arc's side of the chord.
bool betweenArcAndChord(Point point, const ArcRecord& arc)
{
    if (!insideCircle(point, arc))
        return false;
    const Point chord = minus(arc.atEndAngle, arc.atStartAngle);
    const Point middle = onCircle(arc, arc.startAngle + sweepOf(arc) / 2);
    const double arcSide = cross(chord, minus(middle, arc.atStartAngle));
    const double pointSide = cross(chord, minus(point, arc.atStartAngle));
    return (arcSide > 0 && pointSide > 0) || (arcSide < 0 && pointSide < 0);
}

bool arcCrossesRay(Point point, const ArcRecord& arc)
{
    if (sweepOf(arc) >= 360)
        return insideCircle(point, arc);
    return crossesRay(point, arc.atStartAngle, arc.atEndAngle) != betweenArcAndChord(point, arc);
}

// Where the carriers of two pieces meet: a line's whole line, an arc's whole circle. Near misses of a
// circle are given their nearest point too, so that a piece that grazes another is split where it grazes.
void lineAndLine(const Line& a, const Line& b, std::vector<Point>& points)
{
    const Point r = minus(a.end, a.start);
    const Point s = minus(b.end, b.start);
    const double denominator = cross(r, s);
    if (denominator == 0)
        return; // parallel: where they overlap, the other's ends split the piece
    const double t = cross(minus(b.start, a.start), s) / denominator;
    points.push_back({a.start.x + t * r.x, a.start.y + t * r.y});
}

void lineAndCircle(const Line& line, Point centre, double radius, std::vector<Point>& points)
{
    const Point along = minus(line.end, line.start);
    const Point fromCentre = minus(line.start, centre);
    const double a = along.x * along.x + along.y * along.y;
    if (!(a > 0))
        return;
    const double nearest = -(fromCentre.x * along.x + fromCentre.y * along.y) / a;
    points.push_back({line.start.x + nearest * along.x, line.start.y + nearest * along.y});
    const double b = 2 * (fromCentre.x * along.x + fromCentre.y * along.y);
    const double c = fromCentre.x * fromCentre.x + fromCentre.y * fromCentre.y - radius * radius;
    const double discriminant = b * b - 4 * a * c;
    if (discriminant < 0)
        return;
    for (const double sign : {-1.0, 1.0}) {
        const double t = (-b + sign * std::sqrt(discriminant)) / (2 * a);
        points.push_back({line.start.x + t * along.x, line.start.y + t * along.y});
    }
}

void circleAndCircle(const Arc& first, const Arc& second, std::vector<Point>& points)
{
    const Point between = minus(second.centre, first.centre);
    const double apart = std::hypot(between.x, between.y);
    if (!(apart > 0))
        return; // one centre: where they overlap, the other's ends split the piece
    const double along = (first.radius * first.radius - second.radius * second.radius + apart * apart) / (2 * apart);
    const Point foot{first.centre.x + along * between.x / apart, first.centre.y + along * between.y / apart};
    const double squared = first.radius * first.radius - along * along;
    if (!(squared > 0)) {
        points.push_back(foot);
        return;
    }
    const double half = std::sqrt(squared);
    points.push_back({foot.x - half * between.y / apart, foot.y + half * between.x / apart});
    points.push_back({foot.x + half * between.y / apart, foot.y - half * between.x / apart});
}

double fractionAlong(const Segment& piece, Point point)
{
    if (const ArcRecord* arc = std::get_if<ArcRecord>(&piece))
        return fractionRound(*arc, point);
    const Line& line = std::get<Line>(piece);
    const Point along = minus(line.end, line.start);
    const double squared = along.x * along.x + along.y * along.y;
    if (!(squared > 0))
        return 0;
    return ((point.x - line.start.x) * along.x + (point.y - line.start.y) * along.y) / squared;
}

} // namespace

Bounds pieceBounds(const Segment& piece)
{
    if (const ArcRecord* arc = std::get_if<ArcRecord>(&piece)) {
        if (sweepOf(*arc) >= 360)
            return Circle{arc->centre, arc->radius}.bounds();
        Bounds bounds = arc->drawnBounds().value_or(Bounds::around(arc->atStartAngle));
        bounds.include(arc->atEndAngle);
        return bounds;
    }
    const Line& line = std::get<Line>(piece);
    Bounds bounds = Bounds::around(line.start);
    bounds.include(line.end);
    return bounds;
}

double distanceTo(Point point, const Segment& piece)
{
    if (const ArcRecord* arc = std::get_if<ArcRecord>(&piece))
        return distanceToArc(point, *arc);
    return distanceToLine(point, std::get<Line>(piece));
}

bool insideContour(Point point, const Contour& contour)
{
    bool inside = false;
    for (const Segment& piece : contour) {
        if (const ArcRecord* arc = std::get_if<ArcRecord>(&piece))
            inside = inside != arcCrossesRay(point, *arc);
        else
            inside = inside != crossesRay(point, std::get<Line>(piece).start, std::get<Line>(piece).end);
    }
    return inside;
}

void appendMeetings(const Segment& piece, const Segment& other, double tolerance, std::vector<double>& fractions)
{
    std::vector<Point> points;
    const ArcRecord* pieceArc = std::get_if<ArcRecord>(&piece);
    const ArcRecord* otherArc = std::get_if<ArcRecord>(&other);
    if (otherArc)
        points.insert(points.end(), {otherArc->atStartAngle, otherArc->atEndAngle});
    else
        points.insert(points.end(), {std::get<Line>(other).start, std::get<Line>(other).end});
    if (pieceArc && otherArc)
        circleAndCircle(*pieceArc, *otherArc, points);
    else if (pieceArc)
        lineAndCircle(std::get<Line>(other), pieceArc->centre, pieceArc->radius, points);
    else if (otherArc)
        lineAndCircle(std::get<Line>(piece), otherArc->centre, otherArc->radius, points);
    else
        lineAndLine(std::get<Line>(piece), std::get<Line>(other), points);
    for (const Point& point : points) {
        // Only points on or near the piece split it; the rest would only add samples.
        const double fraction = fractionAlong(piece, point);
        if (fraction > 0 && fraction < 1 && distanceTo(point, piece) <= tolerance + tolerance)
            fractions.push_back(fraction);
    }
}

Point pointAlong(const Segment& piece, double fraction)
{
    if (const ArcRecord* arc = std::get_if<ArcRecord>(&piece))
        return onCircle(*arc, arc->startAngle + sweepOf(*arc) * fraction);
    const Line& line = std::get<Line>(piece);
    return {line.start.x + fraction * (line.end.x - line.start.x),
            line.start.y + fraction * (line.end.y - line.start.y)};
}

} // namespace dxfcut
