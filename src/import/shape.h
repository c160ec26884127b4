// A LINE, ARC or CIRCLE in drawing units, as a drawing, a polyline or a placed block gives it.
#pragma once

#include "angles.h"
#include "dxfentities.h"

#include <array>

namespace dxfcut {

struct Shape {
    const EntityKind* kind = nullptr;        // LINE, ARC or CIRCLE
    std::array<double, kMaxValues> values{}; // in the order of kind->codes, drawing units and degrees
    // An arc made from a polyline's bulge joins two vertices: its ends must land on them, or the
    // straight segment between them is cut instead.
    bool fromBulge = false;
    Point chordStart; // the vertex the polyline comes from
    Point chordEnd;   // the vertex it goes to
};

Shape lineShape(Point from, Point to);

} // namespace dxfcut
