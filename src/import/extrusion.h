// Where an entity's own coordinate system lies: as the drawing's, mirrored by an extrusion along -Z, or tilted.
#pragma once

namespace dxfcut {

// An arc's, circle's, polyline's or insert's numbers lie in a plane of this direction (codes 210, 220, 230).
struct Extrusion {
    double x = 0;
    double y = 0;
    double z = 1;
};

enum class Facing {
    Up,    // along +Z: the numbers are the drawing's
    Down,  // along -Z: mirroring CAD programs write so; x runs the other way
    Tilted // out of the drawing plane: seen from above, a circle would be an ellipse
};

// A direction with a part that is not finite, or none at all, is the drawing's own. Normalised, a direction
// whose x and y parts both lie within 1e-6 of 0 runs along Z.
Facing facingOf(const Extrusion& direction);

// An angle in degrees brought into [0, 360): fmod, then + 360 for a negative one; a tiny negative angle that
// comes out as a whole turn is 0.
double wholeTurnAngle(double degrees);

} // namespace dxfcut
