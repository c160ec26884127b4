// Angle helpers shared by the reader and the planner: quadrant codes, points on a circle, ANG.
#include "angles.h"

#include <cmath>

namespace dxfcut {

std::int16_t PH(double degrees)
{
    std::int16_t code = 0;
    if (degrees > 0 && degrees < 90)
        code = 1;
    if (degrees == 90)
        code = 2;
    if (degrees > 90 && degrees < 180)
        code = 3;
    if (degrees == 180)
        code = 4;
    if (degrees > 180 && degrees < 270)
        code = 5;
    if (degrees == 270)
        code = 6;
    if (degrees > 270)
        code = 7;
    return code;
}

Point PointAtAngle(double centreX, double centreY, double radius, double degrees)
{
    if (degrees < 0) {
        degrees = std::fmod(degrees, 360.0) + 360.0;
        if (degrees >= 360.0) // a tiny negative angle rounds up to a whole turn
            degrees -= 360.0;
    }
    const double k = 4.0 * std::atan(1.0) / 180.0;
    switch (PH(degrees)) {
    case 1: return {centreX + radius * std::cos(k * degrees), centreY + radius * std::sin(k * degrees)};
    case 2: return {centreX, centreY + radius};
    case 3: {
        const double b = degrees - 90;
        return {centreX - radius * std::sin(k * b), centreY + radius * std::cos(k * b)};
    }
    case 4: return {centreX - radius, centreY};
    case 5: {
        const double b = degrees - 180;
        return {centreX - radius * std::cos(k * b), centreY - radius * std::sin(k * b)};
    }
    case 6: return {centreX, centreY - radius};
    case 7: {
        const double b = degrees - 270;
        return {centreX + radius * std::sin(k * b), centreY - radius * std::cos(k * b)};
    }
    default: return {centreX + radius, centreY};
    }
}

double ANG(double degrees)
{
    return degrees * 3.14193 / 180;
}

} // namespace dxfcut
