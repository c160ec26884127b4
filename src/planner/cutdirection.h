// The direction closed contours are cut in: outlines one way round and holes the other.
#pragma once

#include "advancedoptions.h"
#include "cutcontour.h"

#include <vector>

namespace dxfcut {

// Each closed chain and circle turned to run as `direction` asks of its depth: with OuterClockwise an
// outline (even depth) clockwise and a hole counter-clockwise, with OuterCounterClockwise the reverse. A
// chain that runs the other way has its records in reverse order, each reversal mark flipped, so it still
// starts where it did. A circle is always cut clockwise, so one that must run counter-clockwise becomes
// two half arcs from its top point, reversed. Open chains, and everything with AsDrawn, stay as they are.
std::vector<CutContour> orientContours(std::vector<CutContour> contours, CutDirection direction);
// One contour turned as orientContours turns each.
void orientContour(CutContour& contour, CutDirection direction);

} // namespace dxfcut
