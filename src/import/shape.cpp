// A LINE, ARC or CIRCLE in drawing units, as a drawing, a polyline or a placed block gives it.
#include "shape.h"

namespace dxfcut {

const EntityKind& kindOf(const Shape& shape)
{
    return entityKind(static_cast<ShapeKind>(shape.geometry.index()));
}

// The values follow the codes of the table: LINE 10 20 11 21, CIRCLE 10 20 40, ARC 10 20 40 50 51.
Shape shapeOf(const EntityKind& kind, const std::array<double, kMaxValues>& values)
{
    const Point first{values[0], values[1]};
    Shape shape;
    switch (kind.shape) {
    case ShapeKind::Line: shape.geometry = Line{first, {values[2], values[3]}}; break;
    case ShapeKind::Circle: shape.geometry = Circle{first, values[2]}; break;
    case ShapeKind::Arc: shape.geometry = Arc{first, values[2], values[3], values[4]}; break;
    }
    return shape;
}

std::array<double, kMaxValues> valuesOf(const Shape& shape)
{
    if (const Line* line = std::get_if<Line>(&shape.geometry))
        return {line->start.x, line->start.y, line->end.x, line->end.y, 0};
    if (const Circle* circle = std::get_if<Circle>(&shape.geometry))
        return {circle->centre.x, circle->centre.y, circle->radius, 0, 0};
    const Arc& arc = std::get<Arc>(shape.geometry);
    return {arc.centre.x, arc.centre.y, arc.radius, arc.startAngle, arc.endAngle};
}

Shape lineShape(Point from, Point to)
{
    Shape shape;
    shape.geometry = Line{from, to};
    return shape;
}

} // namespace dxfcut
