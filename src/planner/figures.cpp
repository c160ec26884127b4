// The figures of one layer that the cutting order arranges: its chains and circles, with their shapes.
#include "figures.h"

#include "planrecord.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dxfcut {
namespace {

// Chords every 10 degrees at most: fine enough to tell a hole from its part, cheap enough for thousands.
constexpr double kChordDegrees = 10;
constexpr int kCircleChords = 36;

double radians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

// The points an arc passes through, in cutting order, its end points as the record gives them. Uncut,
// an arc runs clockwise from E at a51 down to S at a50; reversed, the other way.
void appendArcOutline(const ArcRecord& arc, bool reversed, std::vector<Point>& outline)
{
    const double endAngle = arc.endAngle < arc.startAngle ? arc.endAngle + 360 : arc.endAngle;
    const double sweep = std::min(endAngle - arc.startAngle, 360.0);
    const int chords = std::clamp(static_cast<int>(std::ceil(sweep / kChordDegrees)), 1, kCircleChords);
    outline.push_back(reversed ? arc.atStartAngle : arc.atEndAngle);
    for (int step = 1; step < chords; ++step) {
        const double fromStart = sweep * step / chords;
        const double angle = reversed ? arc.startAngle + fromStart : arc.startAngle + sweep - fromStart;
        outline.push_back({arc.centre.x + arc.radius * std::cos(radians(angle)),
                           arc.centre.y + arc.radius * std::sin(radians(angle))});
    }
}

Bounds boundsOf(const std::vector<Point>& points)
{
    Bounds bounds{points.front(), points.front()};
    for (const Point& point : points) {
        bounds.low = {std::min(bounds.low.x, point.x), std::min(bounds.low.y, point.y)};
        bounds.high = {std::max(bounds.high.x, point.x), std::max(bounds.high.y, point.y)};
    }
    return bounds;
}

// The shoelace formula over the closed outline.
double polygonArea(const std::vector<Point>& outline)
{
    double twice = 0;
    for (std::size_t k = 0; k < outline.size(); ++k) {
        const Point& a = outline[k];
        const Point& b = outline[(k + 1) % outline.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) / 2;
}

Figure chainFigure(const std::vector<std::string>& pool, const Chain& chain, int source, double tolerance)
{
    Figure figure;
    figure.source = source;
    Point lastEnd;
    for (const ChainLink& link : chain) {
        const std::string& record = pool[static_cast<std::size_t>(link.record)];
        const CutEnds ends = cutEnds(record, link.reversed);
        figure.joints.push_back(ends.start);
        if (selectionKind(record) == RecordKind::Arc)
            appendArcOutline(readArc(record), link.reversed, figure.outline);
        else
            figure.outline.push_back(ends.start);
        lastEnd = ends.end;
    }
    const bool closed = touchesWithin(lastEnd, figure.joints.front(), tolerance);
    if (closed) {
        figure.kind = FigureKind::ClosedChain;
        figure.area = polygonArea(figure.outline);
    } else {
        figure.kind = FigureKind::OpenChain;
        figure.outline.push_back(lastEnd);
        figure.joints = {figure.joints.front(), lastEnd};
    }
    figure.bounds = boundsOf(figure.outline);
    return figure;
}

Figure circleFigure(const std::string& record, int source)
{
    const CircleRecord circle = readCircle(record);
    Figure figure;
    figure.kind = FigureKind::Circle;
    figure.source = source;
    figure.centre = circle.centre;
    figure.radius = circle.radius;
    figure.joints = {{circle.centre.x, circle.centre.y + circle.radius}};
    for (int step = 0; step < kCircleChords; ++step) {
        const double angle = 2 * std::numbers::pi * step / kCircleChords;
        figure.outline.push_back({circle.centre.x + circle.radius * std::cos(angle),
                                  circle.centre.y + circle.radius * std::sin(angle)});
    }
    figure.bounds = {{circle.centre.x - circle.radius, circle.centre.y - circle.radius},
                     {circle.centre.x + circle.radius, circle.centre.y + circle.radius}};
    figure.area = std::numbers::pi * circle.radius * circle.radius;
    return figure;
}

} // namespace

CutEnds cutEnds(const std::string& record, bool reversed)
{
    const SegmentEnds ends = segmentEnds(record);
    return reversed ? CutEnds{ends.second, ends.first} : CutEnds{ends.first, ends.second};
}

std::vector<Figure> layerFigures(const std::vector<std::string>& pool, const std::vector<Chain>& chains,
                                 const std::vector<std::string>& circles, double tolerance)
{
    std::vector<Figure> figures;
    figures.reserve(chains.size() + circles.size());
    for (std::size_t chain = 0; chain < chains.size(); ++chain)
        figures.push_back(chainFigure(pool, chains[chain], static_cast<int>(chain), tolerance));
    for (std::size_t circle = 0; circle < circles.size(); ++circle)
        figures.push_back(circleFigure(circles[circle], static_cast<int>(circle)));
    return figures;
}

} // namespace dxfcut
