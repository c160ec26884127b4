// The cutting order over the drawn plan: each chain's number at its start, an arrow of direction on each cut.
#pragma once

#include "canvas.h"
#include "planwalk.h"
#include "previewcolours.h"
#include "viewmapping.h"
#include "workinglist.h"

#include <vector>

namespace dxfcut {

// Numbers the chains and circles 1, 2, ... in the order they are cut, each at the point its travel leads to,
// and draws an arrow head in the cutting direction at the middle of every line and arc, and a quarter of the
// way round every circle (which is cut clockwise from its top). All in kOrderColour, over what is drawn.
void drawOrderMarks(const WorkingList& plan, const ViewState& view, Canvas& canvas);
// The same marks for the plan's steps as PlanWalk yields them.
void drawOrderMarks(const std::vector<PlanStep>& steps, const ViewState& view, Canvas& canvas);

} // namespace dxfcut
