// Drawing the plan in the preview: cuts in red, travels in yellow, at once or one plan line at a time.
#include "pathrenderer.h"

#include "angles.h"
#include "planwalk.h"
#include "previewcolours.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <variant>

namespace dxfcut {
namespace {

// Draws the steps of the plan: cuts in red, travels in yellow from where the tool stands.
class PlanPainter {
public:
    PlanPainter(const ViewState& view, Canvas& canvas) : m_view(view), m_canvas(canvas) {}

    void draw(const PlanStep& step)
    {
        if (const Travel* travel = step.travel())
            mappedLine(travel->from, travel->to(), kTravelColour);
        else
            std::visit([this](const auto& cut) { drawCut(cut); }, *step.cut());
    }

private:
    void mappedLine(Point from, Point to, Colour colour)
    {
        m_canvas.line(static_cast<float>(GOX(m_view, from.x)), static_cast<float>(GOY(m_view, from.y)),
                      static_cast<float>(GOX(m_view, to.x)), static_cast<float>(GOY(m_view, to.y)), colour);
    }

    void drawCut(const LineCut& cut) { mappedLine(cut.start(), cut.end(), kCutColour); }

    void drawCut(const CircleCut& cut)
    {
        const Circle& circle = cut.circle;
        const auto x = static_cast<float>(GOX(m_view, circle.centre.x));
        const auto y = static_cast<float>(GOY(m_view, circle.centre.y));
        const auto radius = static_cast<float>(R(m_view, circle.radius));
        m_canvas.arc(x, y, radius, static_cast<float>(ANG(270)), static_cast<float>(ANG(90)), kCutColour);
        m_canvas.arc(x, y, radius, static_cast<float>(ANG(90)), static_cast<float>(ANG(270)), kCutColour);
    }

    void drawCut(const ArcCut& cut)
    {
        const ArcRecord& arc = cut.arc;
        CIR(m_canvas, GOX(m_view, arc.centre.x), GOY(m_view, arc.centre.y), R(m_view, arc.radius), arc.startAngle,
            arc.endAngle);
    }

    const ViewState& m_view;
    Canvas& m_canvas;
};

// Step mode asks once before every plan line, whether the line draws anything or not. Asks about the
// lines up to `line` not asked about yet; false once the operator cancels, which also ends step mode.
class StepQuestions {
public:
    StepQuestions(ViewState& view, MessageBox& messages) : m_view(view), m_messages(messages) {}

    bool askUpTo(int line)
    {
        for (; m_asked <= line; ++m_asked) {
            if (m_view.StepMode &&
                m_messages.show("要顯示下一步嗎?", MessageButtons::OkCancel, "下一步") == MessageResponse::Cancel) {
                m_view.StepMode = false;
                return false;
            }
        }
        return true;
    }

private:
    ViewState& m_view;
    MessageBox& m_messages;
    int m_asked = 0; // plan lines asked about so far
};

// The cosine and sine of ANG of every whole degree an arc's steps can reach: most arcs start on a whole
// degree, so their steps all land on one and need no cosine or sine of their own.
constexpr int kTabledDegrees = 1080;

struct CosineAndSine {
    double cosine = 0;
    double sine = 0;
};

const std::array<CosineAndSine, 2 * kTabledDegrees + 1>& wholeDegrees()
{
    static const auto table = [] {
        std::array<CosineAndSine, 2 * kTabledDegrees + 1> values{};
        for (int degrees = -kTabledDegrees; degrees <= kTabledDegrees; ++degrees)
            values[static_cast<std::size_t>(degrees + kTabledDegrees)] = {std::cos(ANG(degrees)),
                                                                          std::sin(ANG(degrees))};
        return values;
    }();
    return table;
}

CosineAndSine cosineAndSine(double degrees)
{
    // -0 is left to the functions: its sine is -0, the table's +0. Within the table's reach the conversion
    // to int is defined, and gives back the angle exactly when it is a whole degree.
    if (degrees >= -kTabledDegrees && degrees <= kTabledDegrees) {
        const int whole = static_cast<int>(degrees);
        if (whole == degrees && !std::signbit(degrees))
            return wholeDegrees()[static_cast<std::size_t>(whole + kTabledDegrees)];
    }
    return {std::cos(ANG(degrees)), std::sin(ANG(degrees))};
}

Point pointOnArc(double x, double y, double r, CosineAndSine at)
{
    // The picture's y grows downward, the plan's upward.
    return {x + r * at.cosine, y - r * at.sine};
}

// Where an arc's segments have got to: the angle of the last point and that point as the canvas takes it.
struct ArcProgress {
    double angle;
    float x, y;
};

// An arc's segments go to the canvas a batch at a time: a half circle is 180 of them.
using SegmentBatch = std::array<CanvasLine, 128>;

// Fills the batch with the segments to the next whole degrees of the table while they come before `end`;
// how many. Each step's angle is a whole degree, so it goes straight to the table's next entry.
std::size_t wholeDegreeSegments(double x, double y, double r, double end, ArcProgress& progress, SegmentBatch& batch)
{
    const auto& table = wholeDegrees();
    double angle = progress.angle;
    float fromX = progress.x, fromY = progress.y;
    auto at = static_cast<std::size_t>(static_cast<int>(angle) + kTabledDegrees) + 1;
    std::size_t count = 0;
    for (; count < batch.size() && at < table.size() && angle + 1 < end; ++count, ++at) {
        angle = angle + 1;
        const Point to = pointOnArc(x, y, r, table[at]);
        const auto toX = static_cast<float>(to.x), toY = static_cast<float>(to.y);
        batch[count] = {fromX, fromY, toX, toY};
        fromX = toX;
        fromY = toY;
    }
    progress = {angle, fromX, fromY};
    return count;
}

// Fills the batch with the segments of a degree each (the last one shorter) up to `end`; how many.
std::size_t degreeSegments(double x, double y, double r, double end, ArcProgress& progress, SegmentBatch& batch)
{
    std::size_t count = 0;
    for (; count < batch.size() && progress.angle < end; ++count) {
        progress.angle = std::min(progress.angle + 1, end);
        const Point to = pointOnArc(x, y, r, cosineAndSine(progress.angle));
        const auto toX = static_cast<float>(to.x), toY = static_cast<float>(to.y);
        batch[count] = {progress.x, progress.y, toX, toY};
        progress.x = toX;
        progress.y = toY;
    }
    return count;
}

} // namespace

void CIR(Canvas& canvas, double x, double y, double r, double startDegrees, double endDegrees)
{
    const double end = Arc{{x, y}, r, startDegrees, endDegrees}.sweptEndAngle();
    const Point start = pointOnArc(x, y, r, cosineAndSine(startDegrees));
    ArcProgress progress{startDegrees, static_cast<float>(start.x), static_cast<float>(start.y)};
    SegmentBatch batch;
    // From a whole degree every step lands on the next whole degree, read from the table without a test,
    // until the last step, which may be shorter.
    if (startDegrees >= -kTabledDegrees && startDegrees < kTabledDegrees &&
        static_cast<int>(startDegrees) == startDegrees) {
        while (const std::size_t count = wholeDegreeSegments(x, y, r, end, progress, batch))
            canvas.lines(std::span<const CanvasLine>(batch.data(), count), kCutColour);
    }
    while (const std::size_t count = degreeSegments(x, y, r, end, progress, batch))
        canvas.lines(std::span<const CanvasLine>(batch.data(), count), kCutColour);
}

void 顯示(const WorkingList& plan, ViewState& view, Canvas& canvas, MessageBox& messages)
{
    PlanPainter painter(view, canvas);
    StepQuestions questions(view, messages);
    for (PlanWalk walk(plan.lines()); const std::optional<PlanStep> step = walk.next();) {
        if (!questions.askUpTo(step->record))
            return;
        painter.draw(*step);
    }
    questions.askUpTo(plan.count() - 1); // the lines after the last step draw nothing but are asked about
}

void drawPlanSteps(const std::vector<PlanStep>& steps, const ViewState& view, Canvas& canvas)
{
    PlanPainter painter(view, canvas);
    for (const PlanStep& step : steps)
        painter.draw(step);
}

} // namespace dxfcut
