// SPLINE and ELLIPSE entities as curves of the drawing plane, and the arcs and lines they are cut as.
#pragma once

#include "biarc.h"
#include "dxfentities.h"
#include "planecurve.h"

#include <memory>
#include <optional>

namespace dxfcut {

// The curve of a SPLINE or ELLIPSE from its numbers in drawing units: for a scalar code its last value, the
// knots (40), weights (41), control points (10/20) and fit points (11/21) in file order. A spline with control
// points is drawn from them; one with fit points only is the cubic through them. nullptr for one that cannot
// be drawn: too few control points for its degree, knots that do not match them or decrease, a weight of 0 or
// less, an ellipse of ratio 0 or above 1 or with no major axis, a number that is not finite.
// An ELLIPSE whose extrusion runs along -Z runs clockwise; a SPLINE's points are world points whatever its
// normal.
std::unique_ptr<PlaneCurve> curveOf(const DxfEntity& entity);

// The curve as arcs and lines within `tolerance`; nullopt when a piece would not be finite.
std::optional<CurveFit> fittedCurve(const PlaneCurve& curve, double tolerance);

} // namespace dxfcut
