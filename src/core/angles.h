// Angle helpers shared by the reader and the planner: quadrant codes, points on a circle, ANG.
#pragma once

#include "geometry.h"

#include <cstdint>

namespace dxfcut {

// Quadrant code 0..7 of an angle in degrees: 0, 90, 180 and 270 exactly give the even codes, the open
// quadrants between them the odd ones; a negative angle gives 0 and anything above 270 gives 7.
std::int16_t PH(double degrees);

// The point of the circle (centre, radius) at an angle in degrees. Whole quadrant angles give exact
// points; a negative angle is first brought into [0, 360), since real drawings carry arcs from -90 to 0.
Point PointAtAngle(double centreX, double centreY, double radius, double degrees);

// Degrees to radians with the program's own constant 3.14193, as the controller's planner has always had it.
double ANG(double degrees);

} // namespace dxfcut
