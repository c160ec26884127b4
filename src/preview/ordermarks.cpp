// The cutting order over the drawn plan: each chain's number at its start, an arrow of direction on each cut.
#include "ordermarks.h"

#include "angles.h"
#include "planwalk.h"
#include "previewcolours.h"

#include <cmath>
#include <optional>
#include <string>
#include <variant>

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

void cutArrow(Canvas& canvas, const ViewState& view, const LineCut& cut)
{
    const PicturePoint from = mapped(view, cut.start());
    const PicturePoint to = mapped(view, cut.end());
    arrow(canvas, {(from.x + to.x) / 2, (from.y + to.y) / 2}, to.x - from.x, to.y - from.y);
}

// At the middle of the sweep the preview draws; clockwise (E to S) unless the record is reversed.
void cutArrow(Canvas& canvas, const ViewState& view, const ArcCut& cut)
{
    const ArcRecord& arc = cut.arc;
    const double end = arc.sweptEndAngle();
    if (!(end > arc.startAngle)) // drawn as nothing, so marked with nothing
        return;
    const double middle = ANG((arc.startAngle + end) / 2);
    const double radius = R(view, arc.radius);
    const PicturePoint centre = mapped(view, arc.centre);
    const PicturePoint at{centre.x + radius * std::cos(middle), centre.y - radius * std::sin(middle)};
    // Counter-clockwise on the screen runs along (-sin, -cos) in picture units, whose y grows downward.
    const double turn = cut.reversed ? -1 : 1;
    arrow(canvas, at, turn * std::sin(middle), turn * std::cos(middle));
}

// At the circle's rightmost point, where the clockwise cut runs straight down the screen.
void cutArrow(Canvas& canvas, const ViewState& view, const CircleCut& cut)
{
    const PicturePoint centre = mapped(view, cut.circle.centre);
    arrow(canvas, {centre.x + R(view, cut.circle.radius), centre.y}, 0, R(view, cut.circle.radius));
}

// The number of the chain or circle, at the point its travel leads to.
void travelNumber(Canvas& canvas, const ViewState& view, const Travel& travel)
{
    const PicturePoint at = mapped(view, travel.to());
    canvas.text(static_cast<float>(at.x + kNumberShift), static_cast<float>(at.y - kNumberShift),
                std::to_string(travel.number), kOrderColour);
}

void markStep(const PlanStep& step, const ViewState& view, Canvas& canvas)
{
    if (const Travel* travel = step.travel())
        travelNumber(canvas, view, *travel);
    else
        std::visit([&](const auto& cut) { cutArrow(canvas, view, cut); }, *step.cut());
}

} // namespace

void drawOrderMarks(const WorkingList& plan, const ViewState& view, Canvas& canvas)
{
    for (PlanWalk walk(plan.lines()); const std::optional<PlanStep> step = walk.next();)
        markStep(*step, view, canvas);
}

void drawOrderMarks(const std::vector<PlanStep>& steps, const ViewState& view, Canvas& canvas)
{
    for (const PlanStep& step : steps)
        markStep(step, view, canvas);
}

} // namespace dxfcut
