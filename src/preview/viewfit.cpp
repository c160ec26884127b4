// 全圖: the quadrant view, the scale and the shift under which the whole plan fits the picture, centred.
#include "viewfit.h"

#include "planwalk.h"
#include "viewmapping.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <variant>

namespace dxfcut {
namespace {

constexpr double kFilledShare = 0.9;
constexpr double kOpeningScale = 0.5;
// The canvas keeps a circle round on the screen by counting its radius in the picture's horizontal units,
// which are narrower than its vertical ones: drawn, a circle is this share of its radius high above and
// below its centre, in plan units.
constexpr double kCircleHeightShare = 0.751875 / 0.815625;

// The record's own end points bound an arc, not the angles through ANG, whose constant would put the end at
// 90 degrees a hair left of the centre.
std::optional<Bounds> drawnBounds(const LineCut& cut)
{
    Bounds bounds = Bounds::around(cut.line.start);
    bounds.include(cut.line.end);
    return bounds;
}
std::optional<Bounds> drawnBounds(const ArcCut& cut)
{
    return cut.arc.drawnBounds();
}
std::optional<Bounds> drawnBounds(const CircleCut& cut)
{
    const Circle& circle = cut.circle;
    const double height = circle.radius * kCircleHeightShare;
    Bounds bounds = Bounds::around({circle.centre.x - circle.radius, circle.centre.y - height});
    bounds.include(Point{circle.centre.x + circle.radius, circle.centre.y + height});
    return bounds;
}

double fitted(double squareSide, double extent, double current)
{
    return extent > 0 ? std::min(current, kFilledShare * squareSide / extent) : current;
}

} // namespace

PlanBox planBox(const WorkingList& plan)
{
    Bounds box; // holds the plan origin from the start
    for (PlanWalk walk(plan.lines()); const std::optional<PlanStep> step = walk.next();) {
        const Cut* cut = step->cut();
        const std::optional<Bounds> drawn =
            cut ? std::visit([](const auto& piece) { return drawnBounds(piece); }, *cut) : std::nullopt;
        if (drawn)
            box.include(*drawn);
    }
    return {box.low.x, box.low.y, box.high.x, box.high.y};
}

FitView fitWholePlan(const WorkingList& plan, double areaWidth, double areaHeight)
{
    const PlanBox box = planBox(plan);
    const bool right = box.left >= 0, left = box.right <= 0, up = box.bottom >= 0, down = box.top <= 0;
    int mode = 5;
    if (right && up)
        mode = 1;
    else if (left && up)
        mode = 2;
    else if (left && down)
        mode = 3;
    else if (right && down)
        mode = 4;
    const double width = box.right - box.left;
    const double height = box.top - box.bottom;
    double scale = kOpeningScale;
    if (width > 0 || height > 0)
        scale = fitted(areaHeight, height, fitted(areaWidth, width, std::numeric_limits<double>::infinity()));
    ViewState view;
    view.QuadrantMode = mode;
    view.ViewScale = scale;
    const double offsetX = areaWidth / 2 - GOX(view, (box.left + box.right) / 2);
    const double offsetY = areaHeight / 2 - GOY(view, (box.bottom + box.top) / 2);
    return {mode, scale, offsetX, offsetY};
}

} // namespace dxfcut
