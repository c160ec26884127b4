// Chosen starts in the preview: a dot where the operator chose that a contour starts, and the choice itself.
#include "startmarks.h"

#include "contourrecords.h"
#include "leads.h"
#include "planwalk.h"

#include <algorithm>
#include <numbers>

namespace dxfcut {

void drawChosenStarts(const std::vector<Point>& starts, const ViewState& view, Canvas& canvas)
{
    // Rings closer than a pixel apart fill the dot.
    constexpr int kRings = 4;
    for (const Point& start : starts) {
        const auto x = static_cast<float>(GOX(view, start.x));
        const auto y = static_cast<float>(GOY(view, start.y));
        for (int ring = 1; ring <= kRings; ++ring)
            canvas.arc(x, y, static_cast<float>(kChosenStartDotRadius * ring / kRings), 0,
                       static_cast<float>(2 * std::numbers::pi), kChosenStartColour);
    }
}

std::optional<Point> nearestCutPoint(const std::vector<std::string>& plan, Point at, double reach)
{
    std::optional<Point> nearest;
    double best = reach;
    for (PlanWalk walk(plan); const std::optional<PlanStep> step = walk.next();) {
        const Cut* cut = step->cut();
        if (!cut || std::holds_alternative<CircleCut>(*cut))
            continue; // with leads a circle is planned as two arcs; without, no start is chosen
        const Point point = pointAlongCut(*cut, fractionAlongCut(*cut, at));
        if (const double away = distance(point, at); away <= best) {
            best = away;
            nearest = point;
        }
    }
    return nearest;
}

void addChosenStart(std::vector<Point>& starts, Point start)
{
    starts.erase(std::remove_if(starts.begin(), starts.end(),
                                [start](Point earlier) { return distance(earlier, start) <= kChosenStartReach; }),
                 starts.end());
    starts.insert(starts.begin(), start);
}

} // namespace dxfcut
