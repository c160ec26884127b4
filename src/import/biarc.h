// Curves turned into arcs and lines within a chord tolerance, marching along each with arcs and biarcs.
#pragma once

#include "planecurve.h"
#include "shape.h"

#include <vector>

namespace dxfcut {

struct CurveFit {
    // From the curve's start to its end, each starting where the one before ends (an ARC's computed ends within
    // rounding of the joints).
    std::vector<Shape> shapes;
    int arcs = 0;
    int lines = 0;
    double largestDeviation = 0; // the largest distance found from the curve to its pieces, by sampling
};

// Each smooth span of the curve (corners stay corners) is walked from its start: each next piece is a LINE
// where the curve keeps within a hundredth of the tolerance of its chord, else the arc through the piece's
// ends and middle, over about the longest step that stays within `tolerance`: a few trials, each step sized
// from the deviation the one before measured as the cube of its length, told apart at a few samples and the
// one taken confirmed at all of them. A biarc tangent to the curve at both ends takes the place of the arc
// where it stays within the tolerance over more than twice the arc's step. No piece is left shorter than the
// tolerance: such a piece and its shorter neighbour become one arc. The first piece starts at the curve's
// start point and the last ends at its end point, as given.
CurveFit fitArcs(const PlaneCurve& curve, double tolerance);

// For comparison: the fewest arcs of a plain subdivision of the parameter into equal spans, each the arc
// through the span's ends and middle, that stays within `tolerance`; 0 when `most` are not enough.
int uniformArcCount(const PlaneCurve& curve, double tolerance, int most);

} // namespace dxfcut
