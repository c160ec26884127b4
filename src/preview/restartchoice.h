// The restart's choice in the preview ("從此處開始"): the contour under a click, and what it leaves out greyed.
#pragma once

#include "canvas.h"
#include "viewmapping.h"
#include "workinglist.h"

#include <optional>
#include <string>
#include <vector>

namespace dxfcut {

// What a restart leaves out: the travels and cuts before its contour, drawn over in this grey.
inline constexpr Colour kBeforeRestartColour{110, 110, 110};

// The contour (1, 2, ... in cutting order, as the order marks number them) whose cut passes nearest the
// picture point (x, y), no farther than `reach` picture units from it; nothing when no cut is that near or no
// view is chosen yet.
std::optional<int> contourAt(const std::vector<std::string>& plan, const ViewState& view, double x, double y,
                             double reach);

// Draws the plan before contour `from` again, travels and cuts, in kBeforeRestartColour over the plan as
// drawn, and the travel to it as well; then the restart's travel, from the origin to the contour's start, in
// the travels' colour. Nothing for the first contour or one the plan does not have.
void greyBeforeRestart(const WorkingList& plan, const ViewState& view, Canvas& canvas, int from);

} // namespace dxfcut
