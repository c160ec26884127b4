// The curve at a fixed distance to one side of a closed chain of lines and arcs, its corners rounded or trimmed.
#pragma once

#include "anglememo.h"
#include "plancut.h"

#include <optional>
#include <vector>

namespace dxfcut {

// One piece of an offset curve, in the direction it is cut. Hundredths; angles in radians.
struct OffsetPiece {
    Point from;
    Point to;
    bool arc = false;
    Point centre;            // an arc's
    double radius = 0;       // an arc's
    double startAngle = 0;   // the direction of `from` from the centre
    double sweep = 0;        // signed: positive counter-clockwise
    int origin = 0;          // which piece of the untrimmed curve it came from
    double fromFraction = 0; // where on that piece it starts and ends, 0 to 1
    double toFraction = 1;
};
using OffsetLoop = std::vector<OffsetPiece>;

enum class OffsetSide { Left, Right };

// The closed loops that lie at `away` (positive, hundredths) to `side` of the closed chain `cuts`, in
// the chain's direction: every line moved along its normal, every arc about its own centre, a corner the
// offsets open apart at joined by an arc about the corner, one where they overlap trimmed where they meet,
// and every stretch that comes nearer the chain than `away` cut off. Nothing when an arc would turn inside
// out, or when nothing is left. Into `loops`, formed in the lists of `memory`, which a caller keeps from
// one chain to the next; false for nothing.
struct OffsetMemory {
    OffsetLoop pieces;
    OffsetLoop moved;
    OffsetLoop curve;
    std::vector<Point> corners;
    AngleMemo angles; // the corners' turns and the corner arcs' start angles
};
bool offsetLoops(const std::vector<Cut>& cuts, double away, OffsetSide side, OffsetMemory& memory,
                 std::vector<OffsetLoop>& loops);

// Twice the area the loop encloses, positive for a counter-clockwise one; arcs exactly.
double twiceSignedArea(const OffsetLoop& loop);
// The same of the closed chain `cuts`, as of its pieces.
double twiceSignedArea(const std::vector<Cut>& cuts);

// The point a fraction of the way along the piece.
Point pointOn(const OffsetPiece& piece, double fraction);

} // namespace dxfcut
