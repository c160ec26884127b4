// 全圖: the quadrant view, the scale and the shift under which the whole plan fits the picture, centred.
#pragma once

#include "workinglist.h"

#include <optional>

namespace dxfcut {

// The smallest box around everything the preview draws of a plan and the plan origin, where every drawing
// starts; plan units. An arc counts by the sweep that is drawn, a circle whole, as high as the canvas draws it.
struct PlanBox {
    double left = 0, bottom = 0, right = 0, top = 0;
};
PlanBox planBox(const WorkingList& plan);

struct FitView {
    int quadrantMode; // 1 to 5, as ViewState::QuadrantMode
    double scale;     // picture units per plan unit
    double offsetX;   // picture units, as ViewState::offsetX: the shift that centres the plan
    double offsetY;
};

// The first quadrant view when nothing lies left of or below the plan origin, the second, third or fourth
// when the plan lies wholly in that one, else all four, so that the blue axes stay the plan's. The scale
// makes the plan's box (the origin included) fill 90 % of the picture's width or height, whichever is
// reached first, and the shift puts the box's middle on the picture's middle: a margin of at least 5 % all
// round, so that no cut lies on the edge. A plan with no extent on either axis keeps the opening scale, 0.5.
// The area is the picture's inside in picture units.
FitView fitWholePlan(const WorkingList& plan, double areaWidth, double areaHeight);

} // namespace dxfcut
