// A polyline segment with a bulge: the arc through its two vertices, or a line when the bulge is 0.
#pragma once

#include "shape.h"

namespace dxfcut {

// The direction of (dx, dy) in degrees, in [0, 360); the four axis directions come out exactly, so
// that an arc's end points on them carry no rounding.
double directionDegrees(double dx, double dy);

// The segment from `from` to `to` with bulge b = tan(sweep / 4), positive counter-clockwise from
// `from`. A bulge of 0 is a LINE. Otherwise an ARC, counter-clockwise from its start angle to its end
// angle as a drawing's ARC runs: from `from` to `to` when b > 0, from `to` to `from` when b < 0.
Shape bulgeShape(Point from, Point to, double bulge);

} // namespace dxfcut
