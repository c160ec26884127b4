// Chosen starts in the preview: a dot where the operator chose that a contour starts, and the choice itself.
#pragma once

#include "canvas.h"
#include "geometry.h"
#include "viewmapping.h"

#include <optional>
#include <string>
#include <vector>

namespace dxfcut {

inline constexpr Colour kChosenStartColour{0, 255, 0};
// The dot's radius in picture units: about two pixels, whatever the zoom.
inline constexpr double kChosenStartDotRadius = 40;
// How near the pointer must be to a cut for a click to choose a start there, in picture units.
inline constexpr double kChosenStartPickReach = 120;

// A dot at every chosen start (plan units, as the records hold them).
void drawChosenStarts(const std::vector<Point>& starts, const ViewState& view, Canvas& canvas);

// The point of the plan's line and arc cuts nearest to `at` (plan units), if one lies within `reach`.
std::optional<Point> nearestCutPoint(const std::vector<std::string>& plan, Point at, double reach);

// A new choice goes first, where the planner looks first; an earlier choice that lies as near as the
// planner's reach to it was on the same place and is dropped.
void addChosenStart(std::vector<Point>& starts, Point start);

} // namespace dxfcut
