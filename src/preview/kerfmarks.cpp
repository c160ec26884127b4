// The kerf in the preview: the contours as drawn, thin under the offset cut, and a mark where one was left out.
#include "kerfmarks.h"

#include "mirroredplan.h"
#include "planwalk.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dxfcut {
namespace {

// Degrees of arc per drawn stretch.
constexpr double kStepDegrees = 5;

class DrawnPainter {
public:
    DrawnPainter(const ViewState& view, Canvas& canvas) : m_view(view), m_canvas(canvas) {}

    void operator()(const LineCut& cut) const { stroke(cut.line.start, cut.line.end, kDrawnColour); }
    void operator()(const ArcCut& cut) const { ring(cut.arc, cut.arc.sweep(), kDrawnColour); }
    void operator()(const CircleCut& cut) const
    {
        ring(Arc{cut.circle.centre, cut.circle.radius, 0, 360}, 360, kDrawnColour);
    }

    void vanished(Point at) const
    {
        const double x = GOX(m_view, at.x);
        const double y = GOY(m_view, at.y);
        const double d = kVanishedMarkSize;
        const auto f = [](double value) { return static_cast<float>(value); };
        m_canvas.line(f(x - d), f(y - d), f(x + d), f(y + d), kVanishedColour);
        m_canvas.line(f(x - d), f(y + d), f(x + d), f(y - d), kVanishedColour);
    }

private:
    void stroke(Point from, Point to, Colour colour) const
    {
        m_canvas.line(static_cast<float>(GOX(m_view, from.x)), static_cast<float>(GOY(m_view, from.y)),
                      static_cast<float>(GOX(m_view, to.x)), static_cast<float>(GOY(m_view, to.y)), colour);
    }

    void ring(const Arc& arc, double sweep, Colour colour) const
    {
        const int steps = std::max(1, static_cast<int>(std::ceil(std::min(sweep, 360.0) / kStepDegrees)));
        const auto at = [&arc](double degrees) {
            const double radians = degrees * std::numbers::pi / 180;
            return Point{arc.centre.x + arc.radius * std::cos(radians), arc.centre.y + arc.radius * std::sin(radians)};
        };
        for (int step = 0; step < steps; ++step)
            stroke(at(arc.startAngle + sweep * step / steps), at(arc.startAngle + sweep * (step + 1) / steps), colour);
    }

    const ViewState& m_view;
    Canvas& m_canvas;
};

} // namespace

KerfMarks kerfMarksOf(const KerfFigures& kerf)
{
    KerfMarks marks{kerf.drawn, {}};
    for (const VanishedContour& left : kerf.vanished)
        marks.vanished.push_back(left.position);
    return marks;
}

KerfMarks mirroredKerfMarks(const KerfMarks& marks, AxisFactors axes)
{
    KerfMarks mirrored{mirroredPlan(marks.drawn, axes), {}};
    for (const Point& at : marks.vanished)
        mirrored.vanished.push_back(mirroredPoint(at, axes));
    return mirrored;
}

void drawDrawnContours(const KerfMarks& marks, const ViewState& view, Canvas& canvas)
{
    const DrawnPainter painter(view, canvas);
    for (PlanWalk walk(marks.drawn); const std::optional<PlanStep> step = walk.next();) {
        if (const Cut* cut = step->cut())
            std::visit(painter, *cut);
    }
}

void drawLeftOutMarks(const KerfMarks& marks, const ViewState& view, Canvas& canvas)
{
    const DrawnPainter painter(view, canvas);
    for (const Point& at : marks.vanished)
        painter.vanished(at);
}

} // namespace dxfcut
