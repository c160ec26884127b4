// Polylines of a drawing: their vertices and bulges from LWPOLYLINE, or POLYLINE with its VERTEX entities.
#include "polyline.h"

#include "bulge.h"

#include <cmath>

namespace dxfcut {
namespace {

constexpr unsigned kClosedFlag = 1;
constexpr unsigned kSpatialFlags = 8 | 16 | 64;
constexpr unsigned kFrameControlPoint = 16;

// The vertex of an LWPOLYLINE being read: its 20 comes once, after its 10.
struct VertexReader {
    Polyline& polyline;
    bool haveX = false;
    bool haveY = false;

    void take(const GroupNumber& group)
    {
        if (group.code == 10) {
            finish();
            polyline.vertices.push_back({{group.value, 0}, 0});
            haveX = true;
            haveY = false;
        } else if (group.code == 20) {
            if (!haveX || haveY)
                polyline.complete = false;
            else
                polyline.vertices.back().point.y = group.value;
            haveY = true;
        } else if (group.code == 42) {
            if (haveX)
                polyline.vertices.back().bulge = group.value;
            else
                polyline.complete = false;
        }
    }

    void finish()
    {
        if (haveX && !haveY)
            polyline.complete = false;
    }
};

bool samePoint(Point a, Point b)
{
    return a.x == b.x && a.y == b.y;
}

} // namespace

unsigned polylineFlags(const DxfEntity& entity)
{
    double flags = 0;
    for (const GroupNumber& group : entity.groups)
        if (group.code == 70)
            flags = std::trunc(group.value);
    return flags >= 0 && flags < 65536 ? static_cast<unsigned>(flags) : 0;
}

bool isSpatialPolyline(unsigned flags)
{
    return (flags & kSpatialFlags) != 0;
}

Polyline lightweightPolyline(const DxfEntity& entity)
{
    Polyline polyline;
    polyline.closed = (polylineFlags(entity) & kClosedFlag) != 0;
    VertexReader reader{polyline};
    for (const GroupNumber& group : entity.groups)
        reader.take(group);
    reader.finish();
    return polyline;
}

Polyline heavyPolyline(const DxfEntity& entity)
{
    Polyline polyline;
    polyline.closed = (polylineFlags(entity) & kClosedFlag) != 0;
    return polyline;
}

void addVertex(Polyline& polyline, const DxfEntity& vertex)
{
    if ((polylineFlags(vertex) & kFrameControlPoint) != 0)
        return;
    // One point per VERTEX: a code given twice keeps its last value, as in every other entity.
    PolylineVertex point;
    bool haveX = false;
    bool haveY = false;
    for (const GroupNumber& group : vertex.groups) {
        if (group.code == 10) {
            point.point.x = group.value;
            haveX = true;
        } else if (group.code == 20) {
            point.point.y = group.value;
            haveY = true;
        } else if (group.code == 42) {
            point.bulge = group.value;
        }
    }
    if (haveX && haveY)
        polyline.vertices.push_back(point);
    else
        polyline.complete = false;
}

void mirrorPolyline(Polyline& polyline)
{
    for (PolylineVertex& vertex : polyline.vertices) {
        vertex.point.x = -vertex.point.x;
        vertex.bulge = -vertex.bulge;
    }
}

std::vector<Shape> polylineShapes(const Polyline& polyline)
{
    std::vector<Shape> shapes;
    const std::size_t count = polyline.vertices.size();
    if (count < 2)
        return shapes;
    const std::size_t segments = polyline.closed ? count : count - 1;
    for (std::size_t index = 0; index < segments; ++index) {
        const PolylineVertex& from = polyline.vertices[index];
        const PolylineVertex& to = polyline.vertices[(index + 1) % count];
        if (!samePoint(from.point, to.point))
            shapes.push_back(bulgeShape(from.point, to.point, from.bulge));
    }
    return shapes;
}

} // namespace dxfcut
