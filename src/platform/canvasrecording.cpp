// What a drawing put on a canvas, kept in picture units so that it can be put on a canvas again.
#include "canvasrecording.h"

namespace dxfcut {

void CanvasRecording::clear()
{
    m_calls.push_back({Kind::Clear, {}});
}

void CanvasRecording::line(float x1, float y1, float x2, float y2, Colour colour)
{
    if (m_calls.empty() || m_calls.back().kind != Kind::Lines || !(m_calls.back().colour == colour))
        m_calls.push_back({Kind::Lines, colour, m_lines.size()});
    m_lines.push_back({x1, y1, x2, y2});
    ++m_calls.back().count;
}

void CanvasRecording::lines(std::span<const CanvasLine> lines, Colour colour)
{
    for (const CanvasLine& each : lines)
        line(each.x1, each.y1, each.x2, each.y2, colour);
}

void CanvasRecording::arc(float x, float y, float radius, float startRadians, float endRadians, Colour colour)
{
    m_calls.push_back({Kind::Arc, colour, 0, 0, x, y, radius, startRadians, endRadians});
}

void CanvasRecording::text(float x, float y, const std::string& text, Colour colour)
{
    m_calls.push_back({Kind::Text, colour, m_texts.size(), 0, x, y});
    m_texts.push_back(text);
}

void CanvasRecording::replay(Canvas& canvas) const
{
    for (const Call& call : m_calls) {
        switch (call.kind) {
        case Kind::Clear: canvas.clear(); break;
        case Kind::Lines:
            canvas.lines(std::span<const CanvasLine>(m_lines).subspan(call.first, call.count), call.colour);
            break;
        case Kind::Arc: canvas.arc(call.x, call.y, call.radius, call.startRadians, call.endRadians, call.colour); break;
        case Kind::Text: canvas.text(call.x, call.y, m_texts[call.first], call.colour); break;
        }
    }
}

} // namespace dxfcut
