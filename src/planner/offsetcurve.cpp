// The curve at a fixed distance to one side of a closed chain of lines and arcs, its corners rounded or trimmed.
#include "offsetcurve.h"

#include "contour.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace dxfcut {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
// Fractions this close to a piece's end are its end: a meeting there splits nothing.
constexpr double kFractionSlack = 1e-9;
// Hundredths: two points this close are one, when loops are joined up again after trimming.
constexpr double kSamePoint = 1e-6;
// Hundredths and radians: moved ends this close where the chain turns less than this run on smoothly.
constexpr double kSmoothGap = 1e-3;
constexpr double kSmoothTurn = 1e-4;

Point minus(Point a, Point b)
{
    return {a.x - b.x, a.y - b.y};
}

double cross(Point a, Point b)
{
    return a.x * b.y - a.y * b.x;
}

double dot(Point a, Point b)
{
    return a.x * b.x + a.y * b.y;
}

Point onCircle(Point centre, double radius, double angle)
{
    return {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
}

double angleOf(Point centre, Point point)
{
    return std::atan2(point.y - centre.y, point.x - centre.x);
}

// The unit direction the piece runs in at a fraction along it.
Point directionAt(const OffsetPiece& piece, double fraction)
{
    if (piece.arc) {
        const double angle = piece.startAngle + piece.sweep * fraction;
        const double turn = piece.sweep > 0 ? 1 : -1;
        return {-std::sin(angle) * turn, std::cos(angle) * turn};
    }
    const Point along = minus(piece.to, piece.from);
    const double length = std::hypot(along.x, along.y);
    return length > 0 ? Point{along.x / length, along.y / length} : Point{1, 0};
}

OffsetPiece pieceOfCut(const Cut& cut)
{
    OffsetPiece piece;
    piece.from = cutStart(cut);
    piece.to = cutEnd(cut);
    if (const ArcCut* arcCut = std::get_if<ArcCut>(&cut)) {
        piece.arc = true;
        piece.centre = arcCut->arc.centre;
        piece.radius = arcCut->arc.radius;
        piece.startAngle = angleOf(piece.centre, piece.from);
        const double sweep = std::min(arcCut->arc.sweep(), 360.0) * std::numbers::pi / 180;
        piece.sweep = arcCut->reversed ? sweep : -sweep;
    }
    return piece;
}

Segment segmentOfCut(const Cut& cut)
{
    if (const ArcCut* arc = std::get_if<ArcCut>(&cut))
        return arc->arc;
    if (const LineCut* line = std::get_if<LineCut>(&cut))
        return line->line;
    return Line{};
}

// The piece moved `leftward` to its left (a negative amount: to its right); nothing when an arc turns
// inside out.
std::optional<OffsetPiece> movedPiece(const OffsetPiece& piece, double leftward)
{
    OffsetPiece moved = piece;
    if (piece.arc) {
        // Left of a counter-clockwise arc is towards its centre.
        moved.radius = piece.radius - (piece.sweep > 0 ? leftward : -leftward);
        if (!(moved.radius > kSamePoint))
            return std::nullopt;
        moved.from = onCircle(piece.centre, moved.radius, piece.startAngle);
        moved.to = onCircle(piece.centre, moved.radius, piece.startAngle + piece.sweep);
        return moved;
    }
    const Point along = directionAt(piece, 0);
    const Point normal{-along.y * leftward, along.x * leftward};
    moved.from = {piece.from.x + normal.x, piece.from.y + normal.y};
    moved.to = {piece.to.x + normal.x, piece.to.y + normal.y};
    return moved;
}

// The arc about the corner from the end of one moved piece to the start of the next, turning as the chain
// turns there. Where the chain turns back on itself it goes round the outside of the turn.
// `out` and `in` are the directions the two run in there.
OffsetPiece cornerArc(Point corner, const OffsetPiece& before, const OffsetPiece& after, Point out, Point in,
                      double leftward, AngleMemo& angles)
{
    double turn = angles.atan2(cross(out, in), dot(out, in));
    if (std::fabs(cross(out, in)) < 1e-12 && dot(out, in) < 0)
        turn = leftward > 0 ? -std::numbers::pi : std::numbers::pi;
    OffsetPiece arc;
    arc.arc = true;
    arc.from = before.to;
    arc.to = after.from;
    arc.centre = corner;
    arc.radius = std::fabs(leftward);
    arc.startAngle = angles.atan2(before.to.y - corner.y, before.to.x - corner.x);
    arc.sweep = turn;
    return arc;
}

// Where the chain runs on smoothly, as a line into a tangent arc, the moved ends lie a join's rounding
// apart at most: they are one point, where a corner arc or a trim would only find noise.
bool runsOnSmoothly(const OffsetPiece& before, const OffsetPiece& after, Point out, Point in)
{
    const double gap = distance(before.to, after.from);
    if (gap <= kSamePoint)
        return true;
    return gap <= kSmoothGap && dot(out, in) > 0 && std::fabs(cross(out, in)) < kSmoothTurn;
}

// Every piece moved, into `moved`; false when an arc turns inside out.
bool movedPieces(const OffsetLoop& pieces, double leftward, OffsetLoop& moved)
{
    moved.clear();
    moved.reserve(pieces.size());
    for (const OffsetPiece& piece : pieces) {
        std::optional<OffsetPiece> offset = movedPiece(piece, leftward);
        if (!offset)
            return false;
        moved.push_back(*offset);
    }
    return true;
}

// The offset of every piece, each followed by the arc about the corner to the next one where they do not
// meet; every piece numbered by its place. Into `memory.curve`; false when an arc turns inside out.
bool untrimmedCurve(const OffsetLoop& pieces, double leftward, OffsetMemory& memory)
{
    OffsetLoop& moved = memory.moved;
    if (!movedPieces(pieces, leftward, moved))
        return false;
    OffsetLoop& curve = memory.curve;
    curve.clear();
    curve.reserve(2 * moved.size());
    Point carried; // where a line runs: its direction at its end is the one at its start
    for (std::size_t k = 0; k < moved.size(); ++k) {
        curve.push_back(moved[k]);
        const OffsetPiece& next = moved[(k + 1) % moved.size()];
        const Point out = k > 0 && !moved[k].arc ? carried : directionAt(moved[k], 1);
        const Point in = directionAt(next, 0);
        carried = in;
        if (!runsOnSmoothly(moved[k], next, out, in))
            curve.push_back(cornerArc(pieces[k].to, moved[k], next, out, in, leftward, memory.angles));
    }
    for (std::size_t k = 0; k < curve.size(); ++k)
        curve[k].origin = static_cast<int>(k);
    return true;
}

// How far along the piece a point on its carrier lies: a line's projection, an arc's angle from its start
// in the direction it runs, by its sweep. Outside [0, 1] for a point off the piece.
double fractionOf(const OffsetPiece& piece, Point point)
{
    if (!piece.arc) {
        const Point along = minus(piece.to, piece.from);
        const double squared = dot(along, along);
        return squared > 0 ? dot(minus(point, piece.from), along) / squared : 0;
    }
    double turned = angleOf(piece.centre, point) - piece.startAngle;
    if (piece.sweep < 0)
        turned = -turned;
    turned = std::fmod(turned, kTurn);
    if (turned < 0)
        turned += kTurn;
    const double fraction = turned / std::fabs(piece.sweep);
    // Just before the start reads as a full turn on.
    if (fraction > 1 && (kTurn - turned) / std::fabs(piece.sweep) < kFractionSlack)
        return 0;
    return fraction;
}

// At most two points where two carriers meet, kept without the heap: every pair of pieces is tried.
struct Meetings {
    Point at[2];
    int count = 0;

    void push_back(Point point) { at[count++] = point; }
    const Point* begin() const { return at; }
    const Point* end() const { return at + count; }
};

void lineMeetsLine(const OffsetPiece& a, const OffsetPiece& b, Meetings& points)
{
    const Point r = minus(a.to, a.from);
    const Point s = minus(b.to, b.from);
    const double denominator = cross(r, s);
    if (denominator == 0)
        return;
    const double t = cross(minus(b.from, a.from), s) / denominator;
    points.push_back({a.from.x + t * r.x, a.from.y + t * r.y});
}

void lineMeetsCircle(const OffsetPiece& line, const OffsetPiece& circle, Meetings& points)
{
    const Point along = minus(line.to, line.from);
    const Point fromCentre = minus(line.from, circle.centre);
    const double a = dot(along, along);
    if (!(a > 0))
        return;
    const double b = 2 * dot(fromCentre, along);
    const double c = dot(fromCentre, fromCentre) - circle.radius * circle.radius;
    const double discriminant = b * b - 4 * a * c;
    if (discriminant < 0)
        return;
    for (const double sign : {-1.0, 1.0}) {
        const double t = (-b + sign * std::sqrt(discriminant)) / (2 * a);
        points.push_back({line.from.x + t * along.x, line.from.y + t * along.y});
    }
}

void circleMeetsCircle(const OffsetPiece& first, const OffsetPiece& second, Meetings& points)
{
    const Point between = minus(second.centre, first.centre);
    const double apart = std::hypot(between.x, between.y);
    if (!(apart > 0))
        return;
    const double along = (first.radius * first.radius - second.radius * second.radius + apart * apart) / (2 * apart);
    const double squared = first.radius * first.radius - along * along;
    if (squared < 0)
        return;
    const Point foot{first.centre.x + along * between.x / apart, first.centre.y + along * between.y / apart};
    const double half = std::sqrt(squared);
    points.push_back({foot.x - half * between.y / apart, foot.y + half * between.x / apart});
    points.push_back({foot.x + half * between.y / apart, foot.y - half * between.x / apart});
}

Bounds boundsOf(const OffsetPiece& piece)
{
    if (!piece.arc) {
        Bounds bounds = Bounds::around(piece.from);
        bounds.include(piece.to);
        return bounds;
    }
    return Circle{piece.centre, piece.radius}.bounds();
}

bool boundsMeet(const Bounds& a, const Bounds& b)
{
    return a.low.x <= b.high.x + kSamePoint && b.low.x <= a.high.x + kSamePoint && a.low.y <= b.high.y + kSamePoint &&
           b.low.y <= a.high.y + kSamePoint;
}

struct Split {
    double fraction;
    Point point;
};

bool inside(double fraction)
{
    return fraction > kFractionSlack && fraction < 1 - kFractionSlack;
}

bool onPiece(double fraction)
{
    return fraction >= -kFractionSlack && fraction <= 1 + kFractionSlack;
}

// Where two pieces cross, each crossing one point for both, so that their parts join up again exactly.
void splitWhereTheyMeet(const OffsetLoop& curve, std::size_t a, std::size_t b, std::vector<std::vector<Split>>& splits)
{
    const OffsetPiece& first = curve[a];
    const OffsetPiece& second = curve[b];
    Meetings points;
    if (first.arc && second.arc)
        circleMeetsCircle(first, second, points);
    else if (first.arc)
        lineMeetsCircle(second, first, points);
    else if (second.arc)
        lineMeetsCircle(first, second, points);
    else
        lineMeetsLine(first, second, points);
    for (const Point& point : points) {
        const double onFirst = fractionOf(first, point);
        const double onSecond = fractionOf(second, point);
        if (!onPiece(onFirst) || !onPiece(onSecond) || !(inside(onFirst) || inside(onSecond)))
            continue;
        if (inside(onFirst))
            splits[a].push_back({onFirst, point});
        if (inside(onSecond))
            splits[b].push_back({onSecond, point});
    }
}

OffsetPiece partOf(const OffsetPiece& piece, const Split& from, const Split& to)
{
    OffsetPiece part = piece;
    part.from = from.point;
    part.to = to.point;
    part.fromFraction = from.fraction;
    part.toFraction = to.fraction;
    if (piece.arc) {
        part.startAngle = piece.startAngle + piece.sweep * from.fraction;
        part.sweep = piece.sweep * (to.fraction - from.fraction);
    }
    return part;
}

// Every piece cut into parts wherever another piece crosses it.
OffsetLoop splitAtCrossings(const OffsetLoop& curve)
{
    std::vector<Bounds> bounds;
    bounds.reserve(curve.size());
    for (const OffsetPiece& piece : curve)
        bounds.push_back(boundsOf(piece));
    std::vector<std::vector<Split>> splits(curve.size());
    for (std::size_t a = 0; a < curve.size(); ++a) {
        for (std::size_t b = a + 1; b < curve.size(); ++b) {
            if (boundsMeet(bounds[a], bounds[b]))
                splitWhereTheyMeet(curve, a, b, splits);
        }
    }
    OffsetLoop parts;
    parts.reserve(curve.size() * 2);
    for (std::size_t k = 0; k < curve.size(); ++k) {
        std::vector<Split>& at = splits[k];
        at.push_back({0, curve[k].from});
        at.push_back({1, curve[k].to});
        std::sort(at.begin(), at.end(), [](const Split& x, const Split& y) { return x.fraction < y.fraction; });
        for (std::size_t s = 0; s + 1 < at.size(); ++s) {
            if (at[s + 1].fraction - at[s].fraction > kFractionSlack)
                parts.push_back(partOf(curve[k], at[s], at[s + 1]));
        }
    }
    return parts;
}

double distanceToChain(Point point, const std::vector<Segment>& chain)
{
    double nearest = INFINITY;
    for (const Segment& piece : chain)
        nearest = std::min(nearest, distanceTo(point, piece));
    return nearest;
}

// The parts joined end to start into closed loops, across the gap a smooth join may leave; a part that
// closes no loop is dropped.
std::vector<OffsetLoop> joinIntoLoops(const OffsetLoop& parts)
{
    std::vector<bool> used(parts.size(), false);
    std::vector<OffsetLoop> loops;
    for (std::size_t first = 0; first < parts.size(); ++first) {
        if (used[first])
            continue;
        OffsetLoop loop{parts[first]};
        used[first] = true;
        while (distance(loop.back().to, loop.front().from) > kSmoothGap) {
            std::size_t best = parts.size();
            double bestGap = kSmoothGap;
            for (std::size_t k = 0; k < parts.size(); ++k) {
                const double gap = distance(loop.back().to, parts[k].from);
                if (!used[k] && gap <= bestGap) {
                    best = k;
                    bestGap = gap;
                }
            }
            if (best == parts.size())
                break;
            used[best] = true;
            loop.push_back(parts[best]);
        }
        if (distance(loop.back().to, loop.front().from) <= kSmoothGap)
            loops.push_back(std::move(loop));
    }
    return loops;
}

// Parts of one piece that follow each other become one again, and the loop starts where the earliest
// piece does, so that it starts where the chain started when that stretch is left.
OffsetLoop rejoined(const OffsetLoop& loop)
{
    const auto earliest = std::min_element(loop.begin(), loop.end(), [](const OffsetPiece& a, const OffsetPiece& b) {
        return a.origin != b.origin ? a.origin < b.origin : a.fromFraction < b.fromFraction;
    });
    OffsetLoop turned(earliest, loop.end());
    turned.insert(turned.end(), loop.begin(), earliest);
    OffsetLoop joined;
    for (const OffsetPiece& part : turned) {
        if (!joined.empty() && joined.back().origin == part.origin && joined.back().toFraction == part.fromFraction) {
            OffsetPiece& last = joined.back();
            last.to = part.to;
            last.toFraction = part.toFraction;
            last.sweep += part.sweep;
            continue;
        }
        joined.push_back(part);
    }
    return joined;
}

// Whether the untrimmed curve lies outside a chain that turns one way only, once round: then nothing of it
// crosses or comes nearer the chain than it should, as around a convex outline offset outward.
bool convexAndOutward(const OffsetLoop& curve, double leftward)
{
    double turned = 0;
    for (const OffsetPiece& piece : curve)
        turned += piece.arc ? piece.sweep : 0;
    const double way = turned > 0 ? 1 : -1;
    if (leftward * way > 0)
        return false; // towards the inside of the turn
    for (const OffsetPiece& piece : curve) {
        if (piece.arc && piece.sweep * way < 0)
            return false;
    }
    return std::fabs(std::fabs(turned) - kTurn) < kSmoothTurn;
}

// The way a convex chain turns (1 counter-clockwise, -1 clockwise): every arc and corner turning that way,
// once round; 0 for any other chain.
int convexWay(const OffsetLoop& pieces, AngleMemo& angles)
{
    // One walk round: how far it turns, and the corners and arcs that turn most either way, which decide
    // whether any turns against the way the whole does.
    double turned = 0;
    double leastCross = INFINITY;
    double mostCross = -INFINITY;
    bool arcLeft = false;
    bool arcRight = false;
    Point carried; // where a line runs: its direction at its end is the one at its start
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        const Point out = k > 0 && !pieces[k].arc ? carried : directionAt(pieces[k], 1);
        const Point in = directionAt(pieces[(k + 1) % pieces.size()], 0);
        carried = in;
        const double corner = cross(out, in);
        turned += (pieces[k].arc ? pieces[k].sweep : 0.0) + angles.atan2(corner, dot(out, in));
        leastCross = std::min(leastCross, corner);
        mostCross = std::max(mostCross, corner);
        arcLeft = arcLeft || (pieces[k].arc && pieces[k].sweep > 0);
        arcRight = arcRight || (pieces[k].arc && pieces[k].sweep < 0);
    }
    const int way = turned > 0 ? 1 : -1;
    if (way > 0 ? leastCross < -kSmoothTurn || arcRight : -mostCross < -kSmoothTurn || arcLeft)
        return 0;
    return std::fabs(std::fabs(turned) - kTurn) < kSmoothTurn ? way : 0;
}

// The point nearest `corner` where the carriers of two moved pieces meet; nothing when they do not.
std::optional<Point> carriersMeet(const OffsetPiece& before, const OffsetPiece& after, Point corner)
{
    Meetings points;
    if (before.arc && after.arc)
        circleMeetsCircle(before, after, points);
    else if (before.arc)
        lineMeetsCircle(after, before, points);
    else if (after.arc)
        lineMeetsCircle(before, after, points);
    else
        lineMeetsLine(before, after, points);
    std::optional<Point> nearest;
    for (const Point& point : points) {
        if (!nearest || distance(point, corner) < distance(*nearest, corner))
            nearest = point;
    }
    return nearest;
}

// The moved piece from `from` to `to` on its own carrier; false when that runs backwards or past its ends.
bool trimTo(OffsetPiece& piece, Point from, Point to)
{
    // An end of the piece that a smooth join moved a little is that end still.
    const double start = distance(from, piece.from) <= kSmoothGap ? 0 : fractionOf(piece, from);
    const double end = distance(to, piece.to) <= kSmoothGap ? 1 : fractionOf(piece, to);
    if (!(start >= -kFractionSlack && end <= 1 + kFractionSlack && end - start > kFractionSlack))
        return false;
    if (piece.arc) {
        piece.startAngle = piece.startAngle + piece.sweep * start;
        piece.sweep = piece.sweep * (end - start);
    }
    piece.from = from;
    piece.to = to;
    return true;
}

// A convex chain offset towards its inside, each piece trimmed where it meets the next: nothing else of it
// can cross as long as no piece shrinks away, which is when that is not so. Into `memory.moved`.
bool trimmedInside(const OffsetLoop& pieces, double leftward, OffsetMemory& memory)
{
    OffsetLoop& moved = memory.moved;
    if (!movedPieces(pieces, leftward, moved))
        return false;
    std::vector<Point>& corners = memory.corners;
    corners.resize(moved.size());
    for (std::size_t k = 0; k < moved.size(); ++k) {
        const OffsetPiece& next = moved[(k + 1) % moved.size()];
        if (runsOnSmoothly(moved[k], next, directionAt(moved[k], 1), directionAt(next, 0))) {
            corners[k] = moved[k].to;
            continue;
        }
        const std::optional<Point> meeting = carriersMeet(moved[k], next, pieces[k].to);
        if (!meeting)
            return false;
        corners[k] = *meeting;
    }
    for (std::size_t k = 0; k < moved.size(); ++k) {
        if (!trimTo(moved[k], corners[(k + moved.size() - 1) % moved.size()], corners[k]))
            return false;
        moved[k].origin = static_cast<int>(k);
    }
    return true;
}

} // namespace

Point pointOn(const OffsetPiece& piece, double fraction)
{
    if (piece.arc)
        return onCircle(piece.centre, piece.radius, piece.startAngle + piece.sweep * fraction);
    return {piece.from.x + fraction * (piece.to.x - piece.from.x),
            piece.from.y + fraction * (piece.to.y - piece.from.y)};
}

namespace {

// The integral of x dy - y dx along the piece: a line's is the cross product of its ends, an arc's the
// cross product of its centre with its chord plus its radius squared times its sweep.
double twiceAreaUnder(const OffsetPiece& piece)
{
    if (piece.arc)
        return cross(piece.centre, minus(piece.to, piece.from)) + piece.radius * piece.radius * piece.sweep;
    return cross(piece.from, piece.to);
}

} // namespace

double twiceSignedArea(const OffsetLoop& loop)
{
    double twice = 0;
    for (const OffsetPiece& piece : loop)
        twice += twiceAreaUnder(piece);
    return twice;
}

double twiceSignedArea(const std::vector<Cut>& cuts)
{
    double twice = 0;
    for (const Cut& cut : cuts)
        twice += twiceAreaUnder(pieceOfCut(cut));
    return twice;
}

bool offsetLoops(const std::vector<Cut>& cuts, double away, OffsetSide side, OffsetMemory& memory,
                 std::vector<OffsetLoop>& loops)
{
    OffsetLoop& pieces = memory.pieces;
    pieces.clear();
    pieces.reserve(cuts.size());
    for (const Cut& cut : cuts)
        pieces.push_back(pieceOfCut(cut));
    const double leftward = side == OffsetSide::Left ? away : -away;
    // A loop the offset gives as it is takes the list it was formed in, and leaves that list its own.
    if (const int way = convexWay(pieces, memory.angles);
        way * leftward > 0 && trimmedInside(pieces, leftward, memory)) {
        loops.resize(1);
        std::swap(loops.front(), memory.moved);
        return true;
    }
    if (pieces.empty() || !untrimmedCurve(pieces, leftward, memory))
        return false;
    if (convexAndOutward(memory.curve, leftward)) {
        loops.resize(1);
        std::swap(loops.front(), memory.curve);
        return true;
    }
    std::vector<Segment> chain;
    chain.reserve(cuts.size());
    for (const Cut& cut : cuts)
        chain.push_back(segmentOfCut(cut));
    // A part nearer the chain than the distance belongs to a corner or a narrow place the offset overran.
    OffsetLoop kept;
    const double nearest = away - std::max(kSamePoint, away * 1e-9);
    for (const OffsetPiece& part : splitAtCrossings(memory.curve)) {
        if (distanceToChain(pointOn(part, 0.5), chain) >= nearest)
            kept.push_back(part);
    }
    loops.clear();
    for (const OffsetLoop& loop : joinIntoLoops(kept))
        loops.push_back(rejoined(loop));
    return !loops.empty();
}

} // namespace dxfcut
