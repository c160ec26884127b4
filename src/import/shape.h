// A LINE, ARC or CIRCLE in drawing units, as a drawing, a polyline or a placed block gives it.
#pragma once

#include "dxfentities.h"
#include "geometry.h"

#include <array>
#include <cstddef>
#include <type_traits>
#include <variant>

namespace dxfcut {

// The alternatives stand in the order of ShapeKind, so that a shape's index is its kind.
using ShapeGeometry = std::variant<Line, Circle, Arc>;
static_assert(std::is_same_v<std::variant_alternative_t<std::size_t(ShapeKind::Line), ShapeGeometry>, Line>);
static_assert(std::is_same_v<std::variant_alternative_t<std::size_t(ShapeKind::Circle), ShapeGeometry>, Circle>);
static_assert(std::is_same_v<std::variant_alternative_t<std::size_t(ShapeKind::Arc), ShapeGeometry>, Arc>);

struct Shape {
    ShapeGeometry geometry; // drawing units and degrees
    // An arc made from a polyline's bulge joins two vertices: its ends must land on them, or the
    // straight segment between them is cut instead.
    bool fromBulge = false;
    Point chordStart; // the vertex the polyline comes from
    Point chordEnd;   // the vertex it goes to
};

// The shape's entry in the table of kinds: its name, its codes and how each value scales.
const EntityKind& kindOf(const Shape& shape);

// The shape of an entity's values, which stand in the order of kind.codes.
Shape shapeOf(const EntityKind& kind, const std::array<double, kMaxValues>& values);

// The shape's values in the order of its kind's codes, as its record lists them.
std::array<double, kMaxValues> valuesOf(const Shape& shape);

Shape lineShape(Point from, Point to);

} // namespace dxfcut
