// The arcs and lines a curve is fitted with: how they are made, how long they are, how far a point lies off them.
#include "arcpiece.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dxfcut {
namespace {

constexpr double kLeastSweep = 1e-7; // radians: an arc that turns less is its chord

double angleOf(Point direction)
{
    return std::atan2(direction.y, direction.x);
}

} // namespace

ArcPiece straightPiece(Point from, Point to)
{
    ArcPiece piece;
    piece.from = from;
    piece.to = to;
    return piece;
}

// The arc that leaves `from` along `tangent` (of unit length) and ends at `to`.
ArcPiece arcLeaving(Point from, Point tangent, Point to)
{
    const Point chord = difference(to, from);
    const double sweep = 2 * std::atan2(crossProduct(tangent, chord), dotProduct(tangent, chord));
    if (!(std::fabs(sweep) >= kLeastSweep) || !(std::fabs(sweep) < 2 * std::numbers::pi))
        return straightPiece(from, to);
    const Point normal{-tangent.y, tangent.x};
    const double signedRadius = dotProduct(chord, chord) / (2 * dotProduct(normal, chord));
    ArcPiece piece;
    piece.from = from;
    piece.to = to;
    piece.straight = false;
    piece.centre = {from.x + signedRadius * normal.x, from.y + signedRadius * normal.y};
    piece.radius = std::fabs(signedRadius);
    piece.sweep = sweep;
    if (!std::isfinite(piece.radius) || !std::isfinite(piece.centre.x) || !std::isfinite(piece.centre.y))
        return straightPiece(from, to);
    return piece;
}

// The arc from `from` through `middle` to `to`.
ArcPiece arcThrough(Point from, Point middle, Point to)
{
    const Point first = difference(middle, from);
    const Point second = difference(to, middle);
    const double turn = crossProduct(first, second);
    const Point chord = difference(to, from);
    // The tangent at `from` makes with the chord the angle the chord makes with the tangent at `to`; through
    // the middle point that is the angle between the two halves.
    // The chord's direction turned back by that angle, as a product of unit vectors rather than by angles.
    const double along = dotProduct(first, second);
    const double size = std::sqrt(turn * turn + along * along);
    const double chordLength = lengthOf(chord);
    const Point halfTurn = size > 0 ? Point{along / size, turn / size} : Point{1, 0};
    const Point direction = chordLength > 0 ? Point{chord.x / chordLength, chord.y / chordLength} : Point{1, 0};
    const Point tangent{direction.x * halfTurn.x + direction.y * halfTurn.y,
                        direction.y * halfTurn.x - direction.x * halfTurn.y};
    return arcLeaving(from, tangent, to);
}

double lengthOf(Point direction)
{
    return std::sqrt(direction.x * direction.x + direction.y * direction.y);
}

double pieceLength(const ArcPiece& piece)
{
    return piece.straight ? lengthOf(difference(piece.to, piece.from)) : piece.radius * std::fabs(piece.sweep);
}

double distanceToSegment(Point point, Point from, Point to)
{
    const Point along = difference(to, from);
    const double squared = dotProduct(along, along);
    const double share = squared > 0 ? std::clamp(dotProduct(difference(point, from), along) / squared, 0.0, 1.0) : 0.0;
    return lengthOf(difference(point, {from.x + share * along.x, from.y + share * along.y}));
}

double distanceTo(const ArcPiece& piece, Point point)
{
    if (piece.straight)
        return distanceToSegment(point, piece.from, piece.to);
    // Within the arc's sweep the distance is the one to its circle; outside, to its nearer end. The point lies
    // within a sweep of up to half a turn when it is on the inner side of both end radii, and within a larger
    // one when it is on the inner side of either.
    const Point offset = difference(point, piece.centre);
    const double turn = piece.sweep > 0 ? 1.0 : -1.0;
    const bool afterStart = turn * crossProduct(difference(piece.from, piece.centre), offset) >= 0;
    const bool beforeEnd = turn * crossProduct(offset, difference(piece.to, piece.centre)) >= 0;
    const bool within = std::fabs(piece.sweep) <= std::numbers::pi ? afterStart && beforeEnd : afterStart || beforeEnd;
    if (within)
        return std::fabs(lengthOf(offset) - piece.radius);
    return std::min(lengthOf(difference(point, piece.from)), lengthOf(difference(point, piece.to)));
}

Point middleOf(const ArcPiece& piece)
{
    if (piece.straight)
        return {(piece.from.x + piece.to.x) / 2, (piece.from.y + piece.to.y) / 2};
    const double angle = angleOf(difference(piece.from, piece.centre)) + piece.sweep / 2;
    return {piece.centre.x + piece.radius * std::cos(angle), piece.centre.y + piece.radius * std::sin(angle)};
}

Point unitDirection(Point direction)
{
    const double length = lengthOf(direction);
    return {direction.x / length, direction.y / length};
}

bool usableDirection(Point direction)
{
    const double length = lengthOf(direction);
    return length > 0 && std::isfinite(length);
}

// The biarc of equal tangent lengths d: from `from` along `startTangent` to the joint, and on to `to`,
// arriving along `endTangent` (both of unit length).
std::optional<std::pair<ArcPiece, ArcPiece>> biarc(Point from, Point startTangent, Point to, Point endTangent)
{
    const Point chord = difference(to, from);
    const Point sum{startTangent.x + endTangent.x, startTangent.y + endTangent.y};
    const double along = dotProduct(chord, sum);
    const double square = dotProduct(chord, chord);
    const double parallel = 2 * (1 - dotProduct(startTangent, endTangent));
    double d = 0;
    if (std::fabs(parallel) < 1e-12)
        d = along > 0 ? square / (2 * along) : std::numeric_limits<double>::quiet_NaN();
    else
        d = (-along + std::sqrt(along * along + parallel * square)) / parallel;
    if (!(d > 0) || !std::isfinite(d))
        return std::nullopt;
    const Point near{from.x + d * startTangent.x, from.y + d * startTangent.y};
    const Point far{to.x - d * endTangent.x, to.y - d * endTangent.y};
    const Point joint{(near.x + far.x) / 2, (near.y + far.y) / 2};
    if (!std::isfinite(joint.x) || !std::isfinite(joint.y))
        return std::nullopt;
    return std::pair{arcLeaving(from, startTangent, joint), arcLeaving(to, {-endTangent.x, -endTangent.y}, joint)};
}

ArcPiece reversed(ArcPiece piece)
{
    std::swap(piece.from, piece.to);
    piece.sweep = -piece.sweep;
    return piece;
}

} // namespace dxfcut
