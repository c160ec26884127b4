// Near misses in the preview: a mark at each of two chain ends that almost touch, so the operator finds them.
#pragma once

#include "canvas.h"
#include "nearmisses.h"
#include "viewmapping.h"

#include <vector>

namespace dxfcut {

inline constexpr Colour kNearMissColour{255, 0, 255};
// Half the size of a mark, in picture units: about three pixels, whatever the zoom.
inline constexpr double kNearMissMarkSize = 60;

// An x-shaped cross at both ends of every near miss (drawing units, as the planner reports them).
void drawNearMisses(const std::vector<NearMiss>& misses, const ViewState& view, Canvas& canvas);

} // namespace dxfcut
