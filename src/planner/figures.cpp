// The figures of one layer that the cutting order arranges: its chains and circles, with their shapes.
#include "figures.h"

#include "plancut.h"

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
void appendArcOutline(const ArcCut& cut, std::vector<Point>& outline)
{
    const ArcRecord& arc = cut.arc;
    const double sweep = std::min(arc.sweep(), 360.0);
    const int chords = std::clamp(static_cast<int>(std::ceil(sweep / kChordDegrees)), 1, kCircleChords);
    outline.push_back(cut.start());
    for (int step = 1; step < chords; ++step) {
        const double fromStart = sweep * step / chords;
        const double angle = cut.reversed ? arc.startAngle + fromStart : arc.startAngle + sweep - fromStart;
        outline.push_back({arc.centre.x + arc.radius * std::cos(radians(angle)),
                           arc.centre.y + arc.radius * std::sin(radians(angle))});
    }
}

// The box of every piece, and of them all.
void boundContour(Figure& figure)
{
    figure.pieceBounds.clear();
    figure.pieceBounds.reserve(figure.contour.size());
    for (const Segment& piece : figure.contour)
        figure.pieceBounds.push_back(pieceBounds(piece));
    figure.bounds = figure.pieceBounds.front();
    for (const Bounds& piece : figure.pieceBounds)
        figure.bounds.include(piece);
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

Figure chainFigure(const std::vector<PoolSegment>& pool, const Chain& chain, int source, double tolerance)
{
    Figure figure;
    figure.source = source;
    figure.joints.reserve(chain.size());
    figure.contour.reserve(chain.size());
    figure.outline.reserve(chain.size() + 1);
    Point lastEnd;
    for (const ChainLink& link : chain) {
        const Segment& segment = pool[static_cast<std::size_t>(link.record)].segment;
        figure.contour.push_back(segment);
        const Cut cut = segmentCut(segment, link.reversed);
        figure.joints.push_back(cutStart(cut));
        if (const ArcCut* arc = std::get_if<ArcCut>(&cut))
            appendArcOutline(*arc, figure.outline);
        else
            figure.outline.push_back(cutStart(cut));
        lastEnd = cutEnd(cut);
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
    boundContour(figure);
    return figure;
}

Figure circleFigure(const std::string& record, int source)
{
    const Circle circle = readCircle(record);
    Figure figure;
    figure.kind = FigureKind::Circle;
    figure.source = source;
    figure.centre = circle.centre;
    figure.radius = circle.radius;
    figure.joints = {circle.top()};
    ArcRecord round;
    round.centre = circle.centre;
    round.radius = circle.radius;
    round.endAngle = 360;
    round.atStartAngle = round.atEndAngle = {circle.centre.x + circle.radius, circle.centre.y};
    figure.contour = {round};
    boundContour(figure);
    figure.area = std::numbers::pi * circle.radius * circle.radius;
    return figure;
}

} // namespace

std::vector<Figure> layerFigures(const std::vector<PoolSegment>& pool, const std::vector<Chain>& chains,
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
