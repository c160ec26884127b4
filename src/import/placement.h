// Where an INSERT puts its block: scale, rotation, mirror and array offset, and what they do to a shape.
#pragma once

#include "shape.h"

#include <optional>

namespace dxfcut {

// The INSERT values that place a block, drawing units and degrees.
struct InsertValues {
    Point at;                 // 10/20
    double scaleX = 1;        // 41
    double scaleY = 1;        // 42
    double rotation = 0;      // 50, degrees counter-clockwise
    int columns = 1;          // 70
    int rows = 1;             // 71
    double columnSpacing = 0; // 44, along the rotated X axis, not scaled
    double rowSpacing = 0;    // 45, along the rotated Y axis, not scaled
};

// x' = xx·x + xy·y + dx, y' = yx·x + yy·y + dy. A placement that keeps circles round is also held as
// a scale, a turn and a mirror, so that arc angles follow in whole degrees without rounding.
struct Placement {
    double xx = 1, xy = 0, yx = 0, yy = 1, dx = 0, dy = 0;
    bool round = true;     // equal scales at every level: circles stay circles
    double scale = 1;      // the length factor, when round
    double turn = 0;       // degrees, when round: mirror (if any) first, then this turn
    bool mirrored = false; // when round: across the X axis, so an arc runs the other way
};

// The placement of one copy (column, row from 0) of a block with base point `base`.
Placement insertPlacement(const InsertValues& insert, Point base, int column, int row);

// `inner` placed by `outer`, as a nested block is placed by the INSERT that holds it.
Placement compose(const Placement& outer, const Placement& inner);

Point place(const Placement& placement, Point point);

// The shape as the placement puts it; nullopt for an arc or circle the placement would turn into an
// ellipse (unequal scales). A turned or mirrored arc has its angles in [0, 360).
std::optional<Shape> place(const Placement& placement, const Shape& shape);

} // namespace dxfcut
