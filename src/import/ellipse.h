// An ELLIPSE of the drawing: full or partial, rotated, of any ratio, by its parameter in radians.
#pragma once

#include "planecurve.h"

#include <string>

namespace dxfcut {

struct EllipseData {
    Point centre;
    Point majorAxis;   // the end of the major axis, from the centre
    double ratio = 0;  // of the minor axis to the major
    double start = 0;  // parameter, radians
    double end = 0;    // parameter, radians; a full ellipse runs from 0 to 2π
    bool down = false; // its extrusion runs along -Z: seen from above it runs clockwise
};

// Why an ellipse cannot be drawn; empty when it can.
std::string ellipseFault(const EllipseData& data);

// The points centre + cos t · major + sin t · minor, the minor axis a quarter turn from the major one about
// the extrusion direction (clockwise seen from above when that runs along -Z). An end parameter at or below
// the start goes once more round; ends a whole turn apart, within rounding, make the full ellipse.
class Ellipse : public PlaneCurve {
public:
    explicit Ellipse(const EllipseData& data);

    Point pointAt(double parameter) const override;
    Point derivativeAt(double parameter, bool fromBelow) const override;
    std::vector<double> smoothSpans() const override;
    Point startPoint() const override { return m_startPoint; }
    Point endPoint() const override { return m_endPoint; }
    bool full() const { return m_full; }

private:
    Point m_centre;
    Point m_major;
    Point m_minor;
    double m_start = 0;
    double m_end = 0;
    bool m_full = false;
    Point m_startPoint;
    Point m_endPoint;
};

} // namespace dxfcut
