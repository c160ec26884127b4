// A curve of the drawing plane by its parameter: what the arc fitting asks of a spline or an ellipse.
#pragma once

#include "geometry.h"

#include <vector>

namespace dxfcut {

class PlaneCurve {
public:
    virtual ~PlaneCurve() = default;

    virtual Point pointAt(double parameter) const = 0;
    // The first derivative; at a corner `fromBelow` takes it from the side of the smaller parameters.
    virtual Point derivativeAt(double parameter, bool fromBelow) const = 0;
    // The parameters from the start to the end, both included, between which the curve is smooth: a corner
    // can only lie on one of them.
    virtual std::vector<double> smoothSpans() const = 0;
    // The ends as the drawing gives them, taken as they stand rather than evaluated, so that the records
    // of a curve start and end exactly where its neighbours do.
    virtual Point startPoint() const = 0;
    virtual Point endPoint() const = 0;
};

} // namespace dxfcut
