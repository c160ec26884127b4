// Near misses in the preview: a mark at each of two chain ends that almost touch, so the operator finds them.
#include "nearmissmarks.h"

namespace dxfcut {
namespace {

constexpr double kPlanUnitsPerDrawingUnit = 100;

void cross(Point end, const ViewState& view, Canvas& canvas)
{
    const double x = GOX(view, end.x * kPlanUnitsPerDrawingUnit);
    const double y = GOY(view, end.y * kPlanUnitsPerDrawingUnit);
    const double d = kNearMissMarkSize;
    canvas.line(static_cast<float>(x - d), static_cast<float>(y - d), static_cast<float>(x + d),
                static_cast<float>(y + d), kNearMissColour);
    canvas.line(static_cast<float>(x - d), static_cast<float>(y + d), static_cast<float>(x + d),
                static_cast<float>(y - d), kNearMissColour);
}

} // namespace

void drawNearMisses(const std::vector<NearMiss>& misses, const ViewState& view, Canvas& canvas)
{
    for (const NearMiss& miss : misses) {
        cross(miss.first, view, canvas);
        cross(miss.second, view, canvas);
    }
}

} // namespace dxfcut
