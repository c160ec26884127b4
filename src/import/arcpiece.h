// The arcs and lines a curve is fitted with: how they are made, how long they are, how far a point lies off them.
#pragma once

#include "geometry.h"

#include <optional>
#include <utility>

namespace dxfcut {

// One arc or line of the fit, from `from` to `to`, over the curve's parameters [first, last].
struct ArcPiece {
    Point from;
    Point to;
    bool straight = true;
    Point centre;
    double radius = 0;
    double sweep = 0; // radians, positive counter-clockwise
    double first = 0;
    double last = 0;
};

inline Point difference(Point a, Point b)
{
    return {a.x - b.x, a.y - b.y};
}

inline double dotProduct(Point a, Point b)
{
    return a.x * b.x + a.y * b.y;
}

inline double crossProduct(Point a, Point b)
{
    return a.x * b.y - a.y * b.x;
}

// Without the care of std::hypot, which a fit's many distances cannot afford: a square that overflows makes
// the length infinite, and the fit of such a curve fails.
double lengthOf(Point direction);
Point unitDirection(Point direction);
// Of a length above 0 and finite.
bool usableDirection(Point direction);

ArcPiece straightPiece(Point from, Point to);
// The arc that leaves `from` along `tangent` (of unit length) and ends at `to`; the straight piece where it
// would turn less than 1e-7 radians.
ArcPiece arcLeaving(Point from, Point tangent, Point to);
// The arc from `from` through `middle` to `to`.
ArcPiece arcThrough(Point from, Point middle, Point to);
// The biarc of equal tangent lengths d: from `from` along `startTangent` to the joint, and on to `to`, arriving
// along `endTangent` (both of unit length); the first arc from `from`, the second from its far end `to`.
std::optional<std::pair<ArcPiece, ArcPiece>> biarc(Point from, Point startTangent, Point to, Point endTangent);
// The piece run the other way.
ArcPiece reversed(ArcPiece piece);

double pieceLength(const ArcPiece& piece);
Point middleOf(const ArcPiece& piece);
double distanceToSegment(Point point, Point from, Point to);
// From the point to the nearest point of the piece.
double distanceTo(const ArcPiece& piece, Point point);

} // namespace dxfcut
