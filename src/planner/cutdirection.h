// The direction closed contours are cut in: outlines one way round and holes the other.
#pragma once

#include "advancedoptions.h"
#include "cutcontour.h"
#include "numbermemo.h"

#include <vector>

namespace dxfcut {

// A closed chain or circle turned to run as `direction` asks of its depth: with OuterClockwise an outline
// (even depth) clockwise and a hole counter-clockwise, with OuterCounterClockwise the reverse. A chain that
// runs the other way has its records in reverse order, each reversal mark flipped (its cuts with them), so
// it still starts where it did. A circle is always cut clockwise, so one that must run counter-clockwise
// becomes two half arcs from its top point, reversed. Open chains, and everything with AsDrawn, stay as
// they are. The half arcs' numbers are written through `memo`, which a caller keeps for a layer.
void orientContour(CutContour& contour, CutDirection direction, NumberMemo& memo);

} // namespace dxfcut
