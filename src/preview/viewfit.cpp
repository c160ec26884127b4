// 全圖: the quadrant view and the scale under which the whole plan fits into the drawing square.
#include "viewfit.h"

#include "planwalk.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <variant>

namespace dxfcut {
namespace {

constexpr double kFilledShare = 0.95;
constexpr double kOpeningScale = 0.5;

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
    return cut.circle.bounds();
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

FitView fitWholePlan(const WorkingList& plan, double squareWidth, double squareHeight)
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
    const double width = std::max(box.right, -box.left);
    const double height = std::max(box.top, -box.bottom);
    const double side = mode == 5 ? 0.5 : 1.0; // all four quadrants: the origin sits in the middle
    if (!(width > 0) && !(height > 0))
        return {mode, kOpeningScale};
    const double scale = fitted(side * squareWidth, width, std::numeric_limits<double>::infinity());
    return {mode, fitted(side * squareHeight, height, scale)};
}

} // namespace dxfcut
