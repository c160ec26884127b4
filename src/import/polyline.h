// Polylines of a drawing: their vertices and bulges from LWPOLYLINE, or POLYLINE with its VERTEX entities.
#pragma once

#include "dxfentities.h"
#include "shape.h"

#include <optional>
#include <vector>

namespace dxfcut {

struct PolylineVertex {
    Point point;      // drawing units
    double bulge = 0; // of the segment from this vertex to the next
};

struct Polyline {
    std::vector<PolylineVertex> vertices;
    bool closed = false;  // 70 bit 1: a segment from the last vertex back to the first
    bool complete = true; // false when a vertex lacked its X or Y
};

// The flags of code 70 (its last value); 0 when there is none or it is no 16-bit number.
unsigned polylineFlags(const DxfEntity& entity);

// 70 bits 8, 16 and 64: a 3D polyline or a mesh, which is no cutting path and is passed over.
bool isSpatialPolyline(unsigned flags);

// An LWPOLYLINE: each 10 starts a vertex; the 20 and 42 after it belong to it.
Polyline lightweightPolyline(const DxfEntity& entity);

// The start of a POLYLINE; its vertices follow as VERTEX entities.
Polyline heavyPolyline(const DxfEntity& entity);

// Adds a VERTEX to a POLYLINE. A spline's frame control point (vertex flag 16) is not on the curve
// and is left out.
void addVertex(Polyline& polyline, const DxfEntity& vertex);

// The polyline as it lies in the drawing when its extrusion runs along -Z: each vertex's x negated and each
// bulge's sign changed, since a counter-clockwise segment seen from below runs clockwise.
void mirrorPolyline(Polyline& polyline);

// The LINE and ARC shapes of the polyline, in vertex order, the closing segment last. A segment whose
// two vertices are the same point is left out: it cuts nothing, and a closed polyline that repeats its
// first vertex at the end would otherwise gain one.
std::vector<Shape> polylineShapes(const Polyline& polyline);

} // namespace dxfcut
