// Where an INSERT puts its block: scale, rotation, mirror and array offset, and what they do to a shape.
#include "placement.h"

#include <cmath>

namespace dxfcut {
namespace {

struct Turn {
    double cosine = 1;
    double sine = 0;
};

double wholeTurns(double degrees)
{
    const double reduced = std::fmod(degrees, 360.0);
    if (reduced < 0)
        return reduced + 360 >= 360 ? 0 : reduced + 360;
    return reduced;
}

// The quarter turns come out exactly, so that a block turned by 90 degrees lands on whole numbers.
Turn turnOf(double degrees)
{
    const double reduced = wholeTurns(degrees);
    if (reduced == 0)
        return {1, 0};
    if (reduced == 90)
        return {0, 1};
    if (reduced == 180)
        return {-1, 0};
    if (reduced == 270)
        return {0, -1};
    const double k = 4.0 * std::atan(1.0) / 180.0;
    return {std::cos(k * reduced), std::sin(k * reduced)};
}

bool equalScales(double a, double b)
{
    return std::fabs(std::fabs(a) - std::fabs(b)) <= 1e-9 * std::fmax(std::fabs(a), std::fabs(b));
}

// The turn and mirror of a round placement: diag(-1, 1) is a half turn after the mirror across X.
void holdAsTurn(Placement& placement, const InsertValues& insert)
{
    placement.round = equalScales(insert.scaleX, insert.scaleY);
    placement.scale = (std::fabs(insert.scaleX) + std::fabs(insert.scaleY)) / 2;
    placement.mirrored = (insert.scaleX < 0) != (insert.scaleY < 0);
    placement.turn = insert.scaleX < 0 ? insert.rotation + 180 : insert.rotation;
}

double placedAngle(const Placement& placement, double degrees)
{
    return wholeTurns(placement.mirrored ? placement.turn - degrees : placement.turn + degrees);
}

Arc placeArc(const Placement& placement, const Arc& arc)
{
    Arc placed = arc;
    placed.centre = place(placement, arc.centre);
    placed.radius = arc.radius * placement.scale;
    const bool turned = placement.mirrored || wholeTurns(placement.turn) != 0;
    if (turned) {
        // A mirror reverses the arc: what was its end is now where it starts.
        const double start = placement.mirrored ? arc.endAngle : arc.startAngle;
        const double end = placement.mirrored ? arc.startAngle : arc.endAngle;
        placed.startAngle = placedAngle(placement, start);
        placed.endAngle = placedAngle(placement, end);
    }
    return placed;
}

} // namespace

Placement insertPlacement(const InsertValues& insert, Point base, int column, int row)
{
    const Turn turn = turnOf(insert.rotation);
    Placement placement;
    placement.xx = turn.cosine * insert.scaleX;
    placement.xy = -turn.sine * insert.scaleY;
    placement.yx = turn.sine * insert.scaleX;
    placement.yy = turn.cosine * insert.scaleY;
    // The base point lands on the insertion point; each copy of an array moves along the turned axes.
    const double offsetX = column * insert.columnSpacing;
    const double offsetY = row * insert.rowSpacing;
    placement.dx =
        insert.at.x + turn.cosine * offsetX - turn.sine * offsetY - (placement.xx * base.x + placement.xy * base.y);
    placement.dy =
        insert.at.y + turn.sine * offsetX + turn.cosine * offsetY - (placement.yx * base.x + placement.yy * base.y);
    holdAsTurn(placement, insert);
    return placement;
}

Placement compose(const Placement& outer, const Placement& inner)
{
    Placement placement;
    placement.xx = outer.xx * inner.xx + outer.xy * inner.yx;
    placement.xy = outer.xx * inner.xy + outer.xy * inner.yy;
    placement.yx = outer.yx * inner.xx + outer.yy * inner.yx;
    placement.yy = outer.yx * inner.xy + outer.yy * inner.yy;
    const Point shift = place(outer, {inner.dx, inner.dy});
    placement.dx = shift.x;
    placement.dy = shift.y;
    placement.round = outer.round && inner.round;
    placement.scale = outer.scale * inner.scale;
    // A mirror turns the other way every turn placed inside it.
    placement.turn = outer.mirrored ? outer.turn - inner.turn : outer.turn + inner.turn;
    placement.mirrored = outer.mirrored != inner.mirrored;
    return placement;
}

Point place(const Placement& placement, Point point)
{
    return {placement.xx * point.x + placement.xy * point.y + placement.dx,
            placement.yx * point.x + placement.yy * point.y + placement.dy};
}

std::optional<Shape> place(const Placement& placement, const Shape& shape)
{
    Shape placed = shape;
    placed.chordStart = place(placement, shape.chordStart);
    placed.chordEnd = place(placement, shape.chordEnd);
    if (const Line* line = std::get_if<Line>(&shape.geometry)) {
        placed.geometry = Line{place(placement, line->start), place(placement, line->end)};
        return placed;
    }
    if (!placement.round)
        return std::nullopt;
    if (const Circle* circle = std::get_if<Circle>(&shape.geometry)) {
        placed.geometry = Circle{place(placement, circle->centre), circle->radius * placement.scale};
        return placed;
    }
    placed.geometry = placeArc(placement, std::get<Arc>(shape.geometry));
    return placed;
}

} // namespace dxfcut
