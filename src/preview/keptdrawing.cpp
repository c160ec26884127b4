// A drawing of the plan kept for the plan and view it was made for, replayed while neither changes.
#include "keptdrawing.h"

#include <bit>
#include <cstdint>

namespace dxfcut {
namespace {

// Bit for bit: a scale or offset of -0 maps some points differently from +0.
bool same(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

bool sameMapping(const ViewState& a, const ViewState& b)
{
    return same(a.ViewScale, b.ViewScale) && same(a.ViewWidth, b.ViewWidth) && same(a.ViewHeight, b.ViewHeight) &&
           a.QuadrantMode == b.QuadrantMode && same(a.offsetX, b.offsetX) && same(a.offsetY, b.offsetY);
}

} // namespace

bool KeptDrawing::keptFor(const WorkingList& plan, const ViewState& view, const Canvas& canvas) const
{
    return m_picture && canvas.fits(*m_picture) && sameMapping(m_view, view) && m_plan == plan.lines();
}

void KeptDrawing::draw(const WorkingList& plan, const ViewState& view, Canvas& canvas,
                       const std::function<void(Canvas&)>& draw)
{
    if (!keptFor(plan, view, canvas)) {
        m_picture.reset();
        m_picture = canvas.keep(draw);
        m_plan = plan.lines();
        m_view = view;
    }
    canvas.place(*m_picture);
}

} // namespace dxfcut
