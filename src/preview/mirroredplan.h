// The plan as the machine will cut it with an axis reversed: the preview draws this one.
#pragma once

#include "emission.h"
#include "nearmisses.h"

#include <string>
#include <vector>

namespace dxfcut {

// Every line, arc and circle record with its X multiplied by `axes.x` and its Y by `axes.y`, the way the
// emission multiplies the points it sends; other records as they are. An arc mirrored in one axis turns
// the other way round: its two written points trade places, its angles follow them and its reversal mark
// is toggled, so that its cut still starts and ends where the controller's does. A circle keeps its top as
// its start (the controller's travel to a circle mirrored in Y ends at its bottom).
// A point and an angle in degrees (into [0, 360)) of the plan as the same mirror shows them.
Point mirroredPoint(Point point, AxisFactors axes);
double mirroredAngle(double degrees, AxisFactors axes);

std::vector<std::string> mirroredPlan(const std::vector<std::string>& plan, AxisFactors axes);
// The near misses' points mirrored alike, so that their marks stay on the mirrored ends.
std::vector<NearMiss> mirroredNearMisses(const std::vector<NearMiss>& misses, AxisFactors axes);

} // namespace dxfcut
