// The figures of one layer that the cutting order arranges: its chains and circles, with their shapes.
#pragma once

#include "chaining.h"
#include "contour.h"

#include <string>
#include <vector>

namespace dxfcut {

enum class FigureKind { OpenChain, ClosedChain, Circle };

// All coordinates in hundredths of a drawing unit, as the records hold them.
struct Figure {
    FigureKind kind = FigureKind::OpenChain;
    int source = 0;                  // index of the chain, or of the circle among the layer's circle records
    std::vector<Point> joints;       // where a cut may start: an open chain's start and end, the start of every
                                     // record of a closed chain in cutting order, a circle's top point
    Contour contour;                 // its lines and arcs as the records give them, in cutting order
    std::vector<Bounds> pieceBounds; // the box of each piece of the contour
    std::vector<Point> outline;      // points along a chain, arcs approximated by chords; none for a circle,
                                     // whose centre and radius decide its disc and its area
    Bounds bounds;                   // the box of the contour, arcs as drawn
    double area = 0;                 // enclosed by the outline's chords: 0 for an open chain
    Point centre;                    // a circle's centre and radius, which decide its disc exactly
    double radius = 0;
};

// The chains first, in the order built, then the circles in the layer's order. A chain is closed when the
// end of its last cut touches the start of its first within `tolerance` (hundredths). `spent` may hold the
// figures of a layer that nothing reads any more, whose memory the new figures take over.
std::vector<Figure> layerFigures(const std::vector<PoolSegment>& pool, const std::vector<Chain>& chains,
                                 const std::vector<std::string>& circles, double tolerance,
                                 std::vector<Figure> spent = {});
// The same figures from the circles' numbers where a stage has them already, each as readCircle reads its
// record: a layer that was just written need not read its circles' texts again.
std::vector<Figure> layerFigures(const std::vector<PoolSegment>& pool, const std::vector<Chain>& chains,
                                 const std::vector<Circle>& circles, double tolerance, std::vector<Figure> spent = {});

} // namespace dxfcut
