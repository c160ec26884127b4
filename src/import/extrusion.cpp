// Where an entity's own coordinate system lies: as the drawing's, mirrored by an extrusion along -Z, or tilted.
#include "extrusion.h"

#include <algorithm>
#include <cmath>

namespace dxfcut {
namespace {
constexpr double kAlongZ = 1e-6;
}

Facing facingOf(const Extrusion& direction)
{
    if (direction.x == 0 && direction.y == 0 && direction.z == 1)
        return Facing::Up;
    if (!std::isfinite(direction.x) || !std::isfinite(direction.y) || !std::isfinite(direction.z))
        return Facing::Up;
    // Divided by its largest part first, so that no square of a huge or tiny part overflows or vanishes.
    const double largest = std::max({std::fabs(direction.x), std::fabs(direction.y), std::fabs(direction.z)});
    if (largest == 0)
        return Facing::Up;
    const double x = direction.x / largest;
    const double y = direction.y / largest;
    const double z = direction.z / largest;
    const double length = std::sqrt(x * x + y * y + z * z);
    if (std::fabs(x / length) > kAlongZ || std::fabs(y / length) > kAlongZ)
        return Facing::Tilted;
    return z > 0 ? Facing::Up : Facing::Down;
}

double wholeTurnAngle(double degrees)
{
    double reduced = std::fmod(degrees, 360.0);
    if (reduced < 0)
        reduced += 360.0;
    return reduced >= 360.0 ? 0.0 : reduced;
}
} // namespace dxfcut
