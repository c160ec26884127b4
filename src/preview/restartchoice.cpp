// The restart's choice in the preview ("從此處開始"): the contour under a click, and what it leaves out greyed.
#include "restartchoice.h"

#include "pathrenderer.h"
#include "planwalk.h"
#include "previewcolours.h"
#include "restartplan.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <variant>

namespace dxfcut {
namespace {

// Plan units (hundredths) from the point to each kind of cut.
double distanceTo(Point at, const LineCut& cut)
{
    const Point a = cut.line.start, b = cut.line.end;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double squared = dx * dx + dy * dy;
    const double along = squared > 0 ? std::clamp(((at.x - a.x) * dx + (at.y - a.y) * dy) / squared, 0.0, 1.0) : 0.0;
    return distance(at, Point{a.x + along * dx, a.y + along * dy});
}

// Off the arc's sweep, the nearer of its end points is the nearest point of it.
double distanceTo(Point at, const ArcCut& cut)
{
    const ArcRecord& arc = cut.arc;
    double degrees = std::atan2(at.y - arc.centre.y, at.x - arc.centre.x) * 180 / std::numbers::pi;
    degrees = std::fmod(degrees - arc.startAngle, 360.0);
    if (degrees < 0)
        degrees += 360;
    if (degrees <= arc.sweep())
        return std::abs(distance(at, arc.centre) - arc.radius);
    return std::min(distance(at, arc.atStartAngle), distance(at, arc.atEndAngle));
}

double distanceTo(Point at, const CircleCut& cut)
{
    return std::abs(distance(at, cut.circle.centre) - cut.circle.radius);
}

// Passes every call on in one colour.
class RecolouredCanvas : public Canvas {
public:
    RecolouredCanvas(Canvas& canvas, Colour colour) : m_canvas(canvas), m_colour(colour) {}

    void clear() override {}
    void line(float x1, float y1, float x2, float y2, Colour) override { m_canvas.line(x1, y1, x2, y2, m_colour); }
    void arc(float x, float y, float radius, float start, float end, Colour) override
    {
        m_canvas.arc(x, y, radius, start, end, m_colour);
    }
    void text(float x, float y, const std::string& words, Colour) override { m_canvas.text(x, y, words, m_colour); }

private:
    Canvas& m_canvas;
    Colour m_colour;
};

// The drawing asks nothing outside step mode; should it ask, the answer lets it go on.
class GoOn : public MessageBox {
public:
    MessageResponse show(const std::string&, MessageButtons, const std::string&) override
    {
        return MessageResponse::Ok;
    }
};

// The whole plan's travel to the contour, which the restart does not make, in grey; then the restart's own,
// from the origin where the controller starts, in the travels' colour.
void restartTravel(const WorkingList& plan, const ViewState& view, Canvas& canvas, int from)
{
    for (PlanWalk walk(plan.lines()); const std::optional<PlanStep> step = walk.next();) {
        const Travel* travel = step->travel();
        if (!travel || travel->number != from)
            continue;
        const auto x = [&view](Point point) { return static_cast<float>(GOX(view, point.x)); };
        const auto y = [&view](Point point) { return static_cast<float>(GOY(view, point.y)); };
        const Point to = travel->to();
        canvas.line(x(travel->from), y(travel->from), x(to), y(to), kBeforeRestartColour);
        canvas.line(x(Point{}), y(Point{}), x(to), y(to), kTravelColour);
        return;
    }
}

} // namespace

std::optional<int> contourAt(const std::vector<std::string>& plan, const ViewState& view, double x, double y,
                             double reach)
{
    const std::optional<Point> at = planPointAt(view, x, y);
    const double perPlanUnit = R(view, 1);
    if (!at || !(perPlanUnit > 0))
        return std::nullopt;
    std::optional<int> nearest;
    double nearestDistance = reach / perPlanUnit;
    int contour = 0;
    for (PlanWalk walk(plan); const std::optional<PlanStep> step = walk.next();) {
        if (const Travel* travel = step->travel()) {
            contour = travel->number;
            continue;
        }
        const double away = std::visit([&](const auto& cut) { return distanceTo(*at, cut); }, *step->cut());
        if (contour > 0 && away <= nearestDistance) {
            nearestDistance = away;
            nearest = contour;
        }
    }
    return nearest;
}

void greyBeforeRestart(const WorkingList& plan, const ViewState& view, Canvas& canvas, int from)
{
    if (from <= 1) // nothing before the first contour; no need to walk the plan for its mark
        return;
    const std::optional<std::size_t> mark = restartMark(plan.lines(), from);
    if (!mark)
        return;
    // The same drawing as the whole plan's up to the restart's travel mark, so the grey lies on the red.
    WorkingList before;
    for (std::size_t line = 0; line < *mark; ++line)
        before.append(plan.lines()[line]);
    ViewState unstepped = view;
    unstepped.StepMode = false;
    RecolouredCanvas grey(canvas, kBeforeRestartColour);
    GoOn answers;
    顯示(before, unstepped, grey, answers);
    restartTravel(plan, view, canvas, from);
}

} // namespace dxfcut
