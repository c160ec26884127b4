// Drawing the plan in the preview: cuts in red, travels in yellow, at once or one plan line at a time.
#pragma once

#include "canvas.h"
#include "messagebox.h"
#include "planwalk.h"
#include "viewmapping.h"
#include "workinglist.h"

#include <vector>

namespace dxfcut {

// CIR: the arc about the picture point (x, y) with picture radius r from one angle to the other in
// degrees, counter-clockwise in plan terms, as red segments of one degree (the last one shorter). An end
// angle below the start angle passes through 0 degrees.
void CIR(Canvas& canvas, double x, double y, double r, double startDegrees, double endDegrees);

// 顯示: draws every record of the plan over what the area holds, starting with the tool at the plan
// origin. In step mode every plan line first asks "要顯示下一步嗎?"; Cancel ends step mode and the
// drawing, and what is drawn stays.
void 顯示(const WorkingList& plan, ViewState& view, Canvas& canvas, MessageBox& messages);

// The plan's steps as 顯示 draws them outside step mode, all at once and asking nothing.
void drawPlanSteps(const std::vector<PlanStep>& steps, const ViewState& view, Canvas& canvas);

} // namespace dxfcut
