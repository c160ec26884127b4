// The figures of one layer that the cutting order arranges: its chains and circles, with their shapes.
#include "figures.h"

#include "arcchords.h"
#include "plancut.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dxfcut {
namespace {

// Chords every 10 degrees at most: fine enough to tell a hole from its part, cheap enough for thousands.
constexpr double kChordDegrees = 10;
constexpr int kCircleChords = 36;
static_assert(kCircleChords <= ArcChords::kMostChords, "every arc's chord directions fit where they are kept");

int chordsOf(double sweep)
{
    return std::clamp(static_cast<int>(std::ceil(sweep / kChordDegrees)), 1, kCircleChords);
}

double sweepOf(const ArcRecord& arc)
{
    return std::min(arc.sweep(), 360.0);
}

// The points an arc passes through, in cutting order, its end points as the record gives them. Uncut,
// an arc runs clockwise from E at a51 down to S at a50; reversed, the other way.
void appendArcOutline(const ArcCut& cut, ArcChords& chords, std::vector<Point>& outline)
{
    const ArcRecord& arc = cut.arc;
    const double sweep = sweepOf(arc);
    const int count = chordsOf(sweep);
    outline.push_back(cut.start());
    if (count == 1)
        return;
    const ChordDirection* directions = chords.directions(arc.startAngle, sweep, cut.reversed, count);
    for (int step = 1; step < count; ++step) {
        const ChordDirection& direction = directions[step - 1];
        outline.push_back({arc.centre.x + arc.radius * direction.cosine, arc.centre.y + arc.radius * direction.sine});
    }
}

// As many points as the outline will hold, so that it is made once: a chain of many arcs would otherwise
// grow it several times.
std::size_t outlineSize(const std::vector<PoolSegment>& pool, const Chain& chain)
{
    std::size_t points = 1;
    for (const ChainLink& link : chain) {
        const Segment& segment = pool[static_cast<std::size_t>(link.record)].segment;
        const ArcRecord* arc = std::get_if<ArcRecord>(&segment);
        points += arc ? static_cast<std::size_t>(chordsOf(sweepOf(*arc))) : 1;
    }
    return points;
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

// The shoelace formula over the closed outline. The last point pairs with the first by a test rather than a
// remainder: an outline of round corners has dozens of points, and a division for each is slow.
double polygonArea(const std::vector<Point>& outline)
{
    double twice = 0;
    const std::size_t count = outline.size();
    for (std::size_t k = 0; k < count; ++k) {
        const Point& a = outline[k];
        const Point& b = outline[k + 1 < count ? k + 1 : 0];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) / 2;
}

// A figure as new, in the room of a spent one: the lists it will fill keep their memory.
void empty(Figure& figure)
{
    Figure emptied;
    emptied.joints.swap(figure.joints);
    emptied.contour.swap(figure.contour);
    emptied.pieceBounds.swap(figure.pieceBounds);
    emptied.outline.swap(figure.outline);
    emptied.joints.clear();
    emptied.contour.clear();
    emptied.pieceBounds.clear();
    emptied.outline.clear();
    figure = std::move(emptied);
}

// `figure` is as new, its lists empty.
void fillChainFigure(const std::vector<PoolSegment>& pool, const Chain& chain, int source, double tolerance,
                     ArcChords& chords, Figure& figure)
{
    figure.source = source;
    figure.joints.reserve(chain.size());
    figure.contour.reserve(chain.size());
    figure.outline.reserve(outlineSize(pool, chain));
    Point lastEnd;
    for (const ChainLink& link : chain) {
        const Segment& segment = pool[static_cast<std::size_t>(link.record)].segment;
        figure.contour.push_back(segment);
        const Cut cut = segmentCut(segment, link.reversed);
        figure.joints.push_back(cutStart(cut));
        if (const ArcCut* arc = std::get_if<ArcCut>(&cut))
            appendArcOutline(*arc, chords, figure.outline);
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
}

// `figure` is as new, its lists empty.
void fillCircleFigure(const Circle& circle, int source, Figure& figure)
{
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
}

// The chains first, then the circles, each figure built in the room of the spent one at its place where
// there is one: a layer shaped from the one before it has as many figures, mostly of the same kinds.
template <typename CircleAt>
std::vector<Figure> buildFigures(const std::vector<PoolSegment>& pool, const std::vector<Chain>& chains,
                                 std::size_t circles, const CircleAt& circleAt, double tolerance,
                                 std::vector<Figure>&& spent)
{
    const std::size_t count = chains.size() + circles;
    std::vector<Figure> figures = std::move(spent);
    if (figures.size() > count)
        figures.resize(count);
    figures.reserve(count);
    const std::size_t rooms = figures.size();
    const auto emptyAt = [&figures, rooms](std::size_t index) -> Figure& {
        if (index >= rooms)
            return figures.emplace_back();
        empty(figures[index]);
        return figures[index];
    };
    ArcChords chords;
    for (std::size_t chain = 0; chain < chains.size(); ++chain)
        fillChainFigure(pool, chains[chain], static_cast<int>(chain), tolerance, chords, emptyAt(chain));
    for (std::size_t circle = 0; circle < circles; ++circle)
        fillCircleFigure(circleAt(circle), static_cast<int>(circle), emptyAt(chains.size() + circle));
    return figures;
}

} // namespace

std::vector<Figure> layerFigures(const std::vector<PoolSegment>& pool, const std::vector<Chain>& chains,
                                 const std::vector<std::string>& circles, double tolerance, std::vector<Figure> spent)
{
    const auto circleAt = [&circles](std::size_t circle) { return readCircle(circles[circle]); };
    return buildFigures(pool, chains, circles.size(), circleAt, tolerance, std::move(spent));
}

std::vector<Figure> layerFigures(const std::vector<PoolSegment>& pool, const std::vector<Chain>& chains,
                                 const std::vector<Circle>& circles, double tolerance, std::vector<Figure> spent)
{
    const auto circleAt = [&circles](std::size_t circle) { return circles[circle]; };
    return buildFigures(pool, chains, circles.size(), circleAt, tolerance, std::move(spent));
}

} // namespace dxfcut
