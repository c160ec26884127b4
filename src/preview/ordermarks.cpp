// The cutting order over the drawn plan: each chain's number at its start, an arrow of direction on each cut.
#include "ordermarks.h"

#include "angles.h"
#include "planrecord.h"
#include "previewcolours.h"

#include <cmath>
#include <optional>
#include <string>

namespace dxfcut {
namespace {

// Picture units: an arrow head about six pixels long at the usual screen setting, whatever the scale.
constexpr double kArrowLength = 120;
constexpr double kArrowHalfWidth = 60;
// The number sits up and right of the chain start, so that it does not hide the point itself.
constexpr double kNumberShift = 60;

struct PicturePoint {
    double x, y;
};

PicturePoint mapped(const ViewState& view, Point plan)
{
    return {GOX(view, plan.x), GOY(view, plan.y)};
}

// An arrow head with its tip at `tip`, pointing along (dx, dy) in picture units; nothing for no direction.
void arrow(Canvas& canvas, PicturePoint tip, double dx, double dy)
{
    const double length = std::hypot(dx, dy);
    if (!(length > 0))
        return;
    const double ux = dx / length, uy = dy / length;
    const double backX = tip.x - kArrowLength * ux, backY = tip.y - kArrowLength * uy;
    for (const double side : {1.0, -1.0})
        canvas.line(static_cast<float>(tip.x), static_cast<float>(tip.y),
                    static_cast<float>(backX - side * kArrowHalfWidth * uy),
                    static_cast<float>(backY + side * kArrowHalfWidth * ux), kOrderColour);
}

void lineArrow(Canvas& canvas, const ViewState& view, const std::string& record)
{
    const LineRecord line = readLine(record);
    const bool reversed = isReversed(record);
    const PicturePoint from = mapped(view, reversed ? line.end : line.start);
    const PicturePoint to = mapped(view, reversed ? line.start : line.end);
    arrow(canvas, {(from.x + to.x) / 2, (from.y + to.y) / 2}, to.x - from.x, to.y - from.y);
}

// At the middle of the sweep the preview draws; clockwise (E to S) unless the record is reversed.
void arcArrow(Canvas& canvas, const ViewState& view, const std::string& record)
{
    const ArcRecord arc = readArc(record);
    const double end = arc.endAngle < arc.startAngle ? arc.endAngle + 360 : arc.endAngle;
    if (!(end > arc.startAngle)) // drawn as nothing, so marked with nothing
        return;
    const double middle = ANG((arc.startAngle + end) / 2);
    const double radius = R(view, arc.radius);
    const PicturePoint centre = mapped(view, arc.centre);
    const PicturePoint at{centre.x + radius * std::cos(middle), centre.y - radius * std::sin(middle)};
    // Counter-clockwise on the screen runs along (-sin, -cos) in picture units, whose y grows downward.
    const double turn = isReversed(record) ? -1 : 1;
    arrow(canvas, at, turn * std::sin(middle), turn * std::cos(middle));
}

// At the circle's rightmost point, where the clockwise cut runs straight down the screen.
void circleArrow(Canvas& canvas, const ViewState& view, const std::string& record)
{
    const CircleRecord circle = readCircle(record);
    const PicturePoint centre = mapped(view, circle.centre);
    arrow(canvas, {centre.x + R(view, circle.radius), centre.y}, 0, R(view, circle.radius));
}

// Where the cut of the record after a travel mark begins, as the travel drawn to it ends.
std::optional<Point> chainStart(const std::string& next)
{
    const bool reversed = isReversed(next);
    switch (selectionKind(next)) {
    case RecordKind::Line: {
        const LineRecord line = readLine(next);
        return reversed ? line.end : line.start;
    }
    case RecordKind::Arc: {
        const ArcRecord arc = readArc(next);
        return reversed ? arc.atStartAngle : arc.atEndAngle;
    }
    case RecordKind::Circle: {
        const CircleRecord circle = readCircle(next);
        return Point{circle.centre.x, circle.centre.y + circle.radius};
    }
    default: return std::nullopt;
    }
}

} // namespace

void drawOrderMarks(const WorkingList& plan, const ViewState& view, Canvas& canvas)
{
    int chains = 0;
    const int count = plan.count();
    for (int position = 0; position < count; ++position) {
        const std::string& record = plan.read(position);
        switch (recordKind(record)) {
        case RecordKind::Line: lineArrow(canvas, view, record); break;
        case RecordKind::Arc: arcArrow(canvas, view, record); break;
        case RecordKind::Circle: circleArrow(canvas, view, record); break;
        case RecordKind::TravelMark: {
            const std::optional<Point> start =
                position + 1 < count ? chainStart(plan.read(position + 1)) : std::nullopt;
            if (!start)
                break;
            const PicturePoint at = mapped(view, *start);
            canvas.text(static_cast<float>(at.x + kNumberShift), static_cast<float>(at.y - kNumberShift),
                        std::to_string(++chains), kOrderColour);
            break;
        }
        case RecordKind::Other: break;
        }
    }
}

} // namespace dxfcut
