// A spline given by its fit points only: the cubic through them, as CAD programs draw it.
#pragma once

#include "bspline.h"

#include <optional>
#include <vector>

namespace dxfcut {

struct FitPoints {
    std::vector<Point> points;
    std::optional<Point> startTangent; // codes 12/22: a direction, of any length
    std::optional<Point> endTangent;   // codes 13/23
};

// The clamped cubic through the fit points, its knots at their chord-length parameters over [0, 1]. An end
// with a tangent leaves in that direction at the speed of the total chord length (the parameter runs over the
// whole chord once); an end without one has no curvature there. nullopt when fewer than two distinct points
// remain after repeated ones are dropped, or the system has no solution in doubles.
std::optional<BSplineData> interpolatedSpline(const FitPoints& fit);

} // namespace dxfcut
