// A layer's contours once shaped by the kerf and the direction, read back as a pool of chains and circles.
#pragma once

#include "advancedoptions.h"
#include "chaining.h"
#include "cutcontour.h"
#include "cuttingorder.h"
#include "figures.h"
#include "kerfoffset.h"

#include <string>
#include <vector>

namespace dxfcut {

// The shaped contours as the chaining would have left them: every chain's records in the pool without
// their reversal marks, each chain listing its records in cutting order, and the circles that stayed
// circles. The stages that place leads and order the cuts take it as they take a drawn layer.
struct ShapedLayer {
    std::vector<std::string> pool;
    std::vector<PoolSegment> segments;
    std::vector<Chain> chains;
    std::vector<std::string> circles;
    std::vector<Circle> circleValues; // each circle's centre and radius, as readCircle reads its record
};

// The layer's figures offset by half the kerf (when it is on) and turned as `options` asks, before any
// cutting order: each by its depth of nesting among the figures as drawn. What the kerf leaves out or
// cuts on its line is counted in `kerf`. `halfKerf` is in hundredths. The drawn records' texts move out of
// `pool` and `circles`, into the shaped layer or the kerf's drawn records.
ShapedLayer shapeLayer(std::vector<std::string>& pool, const std::vector<PoolSegment>& segments,
                       const std::vector<Chain>& chains, std::vector<std::string>& circles,
                       const std::vector<Figure>& figures, const AdvancedOptions& options, double halfKerf,
                       double tolerance, KerfFigures& kerf);

// The figures in `order`, each placed from its joint and shaped as shapeLayer shapes it, appended to the
// plan as appendContour appends each (a chain through `assembled` by count). `inside` is what lies inside
// each figure, as figuresInside finds it. The drawn records' texts move
// out of `pool` and `circles`.
void appendShapedFigures(std::vector<std::string>& pool, const std::vector<PoolSegment>& segments,
                         const std::vector<Chain>& chains, std::vector<std::string>& circles,
                         const std::vector<Figure>& figures, const std::vector<FigureStart>& order,
                         const AdvancedOptions& options, double halfKerf, const std::vector<std::vector<int>>& inside,
                         KerfFigures& kerf, WorkingList& assembled, WorkingList& plan);

} // namespace dxfcut
