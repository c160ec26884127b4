// Drawing the plan in the preview: cuts in red, travels in yellow, at once or one plan line at a time.
#include "pathrenderer.h"

#include "angles.h"
#include "planrecord.h"
#include "previewcolours.h"

#include <algorithm>
#include <cmath>

namespace dxfcut {
namespace {

// Draws one plan record and moves the tool; the record after a travel mark tells where the travel goes.
class PlanPainter {
public:
    PlanPainter(const ViewState& view, Canvas& canvas) : m_view(view), m_canvas(canvas) {}

    void draw(const WorkingList& plan, int position)
    {
        const std::string& record = plan.read(position);
        switch (recordKind(record)) {
        case RecordKind::Line: drawLine(record); break;
        case RecordKind::Circle: drawCircle(record); break;
        case RecordKind::Arc: drawArc(record); break;
        case RecordKind::TravelMark:
            if (position + 1 < plan.count())
                drawTravelTo(plan.read(position + 1));
            break;
        case RecordKind::Other: break;
        }
    }

private:
    void mappedLine(Point from, Point to, Colour colour)
    {
        m_canvas.line(static_cast<float>(GOX(m_view, from.x)), static_cast<float>(GOY(m_view, from.y)),
                      static_cast<float>(GOX(m_view, to.x)), static_cast<float>(GOY(m_view, to.y)), colour);
    }

    void drawLine(const std::string& record)
    {
        const LineRecord line = readLine(record);
        const bool reversed = isReversed(record);
        m_tool = reversed ? line.start : line.end;
        mappedLine(reversed ? line.end : line.start, m_tool, kCutColour);
    }

    void drawCircle(const std::string& record)
    {
        const CircleRecord circle = readCircle(record);
        m_tool = {circle.centre.x, circle.centre.y + circle.radius};
        const auto x = static_cast<float>(GOX(m_view, circle.centre.x));
        const auto y = static_cast<float>(GOY(m_view, circle.centre.y));
        const auto radius = static_cast<float>(R(m_view, circle.radius));
        m_canvas.arc(x, y, radius, static_cast<float>(ANG(270)), static_cast<float>(ANG(90)), kCutColour);
        m_canvas.arc(x, y, radius, static_cast<float>(ANG(90)), static_cast<float>(ANG(270)), kCutColour);
    }

    void drawArc(const std::string& record)
    {
        const ArcRecord arc = readArc(record);
        m_tool = isReversed(record) ? arc.atEndAngle : arc.atStartAngle;
        CIR(m_canvas, GOX(m_view, arc.centre.x), GOY(m_view, arc.centre.y), R(m_view, arc.radius), arc.startAngle,
            arc.endAngle);
    }

    // The travel joins the tool to where the next cut begins; a line sets the tool itself when drawn.
    void drawTravelTo(const std::string& next)
    {
        const bool reversed = isReversed(next);
        switch (selectionKind(next)) {
        case RecordKind::Line: {
            const LineRecord line = readLine(next);
            mappedLine(m_tool, reversed ? line.end : line.start, kTravelColour);
            break;
        }
        case RecordKind::Arc: {
            const ArcRecord arc = readArc(next);
            mappedLine(m_tool, reversed ? arc.atStartAngle : arc.atEndAngle, kTravelColour);
            m_tool = reversed ? arc.atEndAngle : arc.atStartAngle;
            break;
        }
        case RecordKind::Circle: {
            const CircleRecord circle = readCircle(next);
            const Point top{circle.centre.x, circle.centre.y + circle.radius};
            mappedLine(m_tool, top, kTravelColour);
            m_tool = top;
            break;
        }
        default: break;
        }
    }

    const ViewState& m_view;
    Canvas& m_canvas;
    Point m_tool; // plan units; every drawing starts at the plan origin
};

Point pointOnArc(double x, double y, double r, double degrees)
{
    // The picture's y grows downward, the plan's upward.
    return {x + r * std::cos(ANG(degrees)), y - r * std::sin(ANG(degrees))};
}

} // namespace

void CIR(Canvas& canvas, double x, double y, double r, double startDegrees, double endDegrees)
{
    double angle = startDegrees;
    double end = endDegrees;
    if (end < angle)
        end += 360;
    Point from = pointOnArc(x, y, r, angle);
    while (angle < end) {
        angle = std::min(angle + 1, end);
        const Point to = pointOnArc(x, y, r, angle);
        canvas.line(static_cast<float>(from.x), static_cast<float>(from.y), static_cast<float>(to.x),
                    static_cast<float>(to.y), kCutColour);
        from = to;
    }
}

void 顯示(const WorkingList& plan, ViewState& view, Canvas& canvas, MessageBox& messages)
{
    PlanPainter painter(view, canvas);
    const int count = plan.count();
    for (int position = 0; position < count; ++position) {
        if (view.StepMode
            && messages.show("要顯示下一步嗎?", MessageButtons::OkCancel, "下一步") == MessageResponse::Cancel) {
            view.StepMode = false;
            return;
        }
        painter.draw(plan, position);
    }
}

} // namespace dxfcut
