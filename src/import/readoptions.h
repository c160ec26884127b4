// What the reader takes from a drawing beyond its LINE, ARC and CIRCLE entities; all off by default.
#pragma once

namespace dxfcut {

struct ReadOptions {
    bool polylines = false; // LWPOLYLINE and 2D POLYLINE become LINE and ARC records
    bool blocks = false;    // INSERT places its block's entities
    bool curves = false;    // SPLINE and ELLIPSE become ARC and LINE records
    // Drawing units: how far the arcs and lines of a curve may lie from it.
    double curveTolerance = 0.01;
    // The numbers of a drawing in a named unit other than millimetres are scaled to millimetres.
    bool toMillimetres = false;
    // Record units: an arc made from a bulge must end this close to its vertices on each axis, or it is
    // written as a LINE, so that it still chains with its neighbours.
    double endTolerance = 0.01;

    friend bool operator==(const ReadOptions&, const ReadOptions&) = default;
};

} // namespace dxfcut
