// Duplicates in the preview: what the removal left out, drawn over the plan so the operator sees where.
#include "duplicatemarks.h"

#include "mirroredplan.h"
#include "previewcolours.h"

#include <numbers>

namespace dxfcut {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

class PieceMarks {
public:
    PieceMarks(const ViewState& view, Canvas& canvas) : m_view(view), m_canvas(canvas) {}

    void operator()(const Line& line) const
    {
        m_canvas.line(x(line.start.x), y(line.start.y), x(line.end.x), y(line.end.y), kDuplicateColour);
    }

    void operator()(const Arc& arc) const
    {
        m_canvas.arc(x(arc.centre.x), y(arc.centre.y), radius(arc.radius),
                     static_cast<float>(arc.startAngle * kRadiansPerDegree),
                     static_cast<float>(arc.sweptEndAngle() * kRadiansPerDegree), kDuplicateColour);
    }

    void operator()(const Circle& circle) const
    {
        // In two halves, as the plan's circles are drawn, so that no canvas takes a whole turn for none.
        const float half = static_cast<float>(std::numbers::pi);
        const float cx = x(circle.centre.x), cy = y(circle.centre.y), r = radius(circle.radius);
        m_canvas.arc(cx, cy, r, 0, half, kDuplicateColour);
        m_canvas.arc(cx, cy, r, half, 2 * half, kDuplicateColour);
    }

private:
    float x(double planX) const { return static_cast<float>(GOX(m_view, planX)); }
    float y(double planY) const { return static_cast<float>(GOY(m_view, planY)); }
    float radius(double planRadius) const { return static_cast<float>(R(m_view, planRadius)); }

    const ViewState& m_view;
    Canvas& m_canvas;
};

struct PieceMirror {
    AxisFactors axes;

    RemovedPiece operator()(const Line& line) const
    {
        return Line{mirroredPoint(line.start, axes), mirroredPoint(line.end, axes)};
    }
    RemovedPiece operator()(const Circle& circle) const
    {
        return Circle{mirroredPoint(circle.centre, axes), circle.radius};
    }
    RemovedPiece operator()(const Arc& arc) const
    {
        const double start = mirroredAngle(arc.startAngle, axes);
        const double end = mirroredAngle(arc.endAngle, axes);
        // One mirror turns the arc round: it then runs counter-clockwise from its old end's image.
        const bool turned = (axes.x < 0) != (axes.y < 0);
        return Arc{mirroredPoint(arc.centre, axes), arc.radius, turned ? end : start, turned ? start : end};
    }
};

} // namespace

void drawDuplicates(const std::vector<RemovedPiece>& pieces, const ViewState& view, Canvas& canvas)
{
    const PieceMarks marks(view, canvas);
    for (const RemovedPiece& piece : pieces)
        std::visit(marks, piece);
}

std::vector<RemovedPiece> mirroredPieces(const std::vector<RemovedPiece>& pieces, AxisFactors axes)
{
    std::vector<RemovedPiece> result;
    result.reserve(pieces.size());
    for (const RemovedPiece& piece : pieces)
        result.push_back(std::visit(PieceMirror{axes}, piece));
    return result;
}

} // namespace dxfcut
