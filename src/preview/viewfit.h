// 全圖: the quadrant view and the scale under which the whole plan fits into the drawing square.
#pragma once

#include "workinglist.h"

#include <optional>

namespace dxfcut {

// The smallest box around everything the preview draws of a plan and the plan origin, where every drawing
// starts; plan units. An arc counts by the sweep that is drawn, a circle whole.
struct PlanBox {
    double left = 0, bottom = 0, right = 0, top = 0;
};
PlanBox planBox(const WorkingList& plan);

struct FitView {
    int quadrantMode; // 1 to 5, as ViewState::QuadrantMode
    double scale;     // picture units per plan unit
};

// The first quadrant view when nothing lies left of or below the plan origin, the second, third or fourth
// when the plan lies wholly in that one, else all four. The scale makes the plan's far side fill 95 % of the
// square (of its half in the all-quadrants view), so that no cut lies on the square's edge; a plan with no
// extent on either axis keeps the opening scale, 0.5.
FitView fitWholePlan(const WorkingList& plan, double squareWidth, double squareHeight);

} // namespace dxfcut
