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

// The segments of one arc, sent to the canvas a batch at a time: a half circle is 180 of them.
class ArcSegments {
public:
    ArcSegments(Canvas& canvas, Point start)
        : m_canvas(canvas), m_fromX(static_cast<float>(start.x)), m_fromY(static_cast<float>(start.y))
    {
    }
    ~ArcSegments()
    {
        if (m_batched > 0)
            m_canvas.lines(std::span<const CanvasLine>(m_batch.data(), m_batched), kCutColour);
    }
    ArcSegments(const ArcSegments&) = delete;
    ArcSegments& operator=(const ArcSegments&) = delete;

    void to(Point point)
    {
        const auto toX = static_cast<float>(point.x), toY = static_cast<float>(point.y);
        m_batch[m_batched++] = {m_fromX, m_fromY, toX, toY};
        if (m_batched == m_batch.size()) {
            m_canvas.lines(m_batch, kCutColour);
            m_batched = 0;
        }
        m_fromX = toX;
        m_fromY = toY;
    }

private:
    Canvas& m_canvas;
    float m_fromX, m_fromY;
    std::array<CanvasLine, 128> m_batch;
    std::size_t m_batched = 0;
};

} // namespace

void CIR(Canvas& canvas, double x, double y, double r, double startDegrees, double endDegrees)
{
    double angle = startDegrees;
    const double end = Arc{{x, y}, r, startDegrees, endDegrees}.sweptEndAngle();
    ArcSegments segments(canvas, pointOnArc(x, y, r, cosineAndSine(angle)));
    // From a whole degree every step lands on the next whole degree, read from the table without a test,
    // until the last step, which may be shorter.
    if (angle >= -kTabledDegrees && angle < kTabledDegrees && static_cast<int>(angle) == angle) {
        const auto& table = wholeDegrees();
        for (auto at = static_cast<std::size_t>(static_cast<int>(angle) + kTabledDegrees) + 1;
             angle + 1 < end && at < table.size(); ++at) {
            angle = angle + 1;
            segments.to(pointOnArc(x, y, r, table[at]));
        }
    }
    while (angle < end) {
        angle = std::min(angle + 1, end);
        segments.to(pointOnArc(x, y, r, cosineAndSine(angle)));
    }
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

} // namespace dxfcut
