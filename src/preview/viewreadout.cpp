// What the preview tells beside the drawing: a scale bar of a round length, the drawing point under the pointer.
#include "viewreadout.h"

#include <cmath>
#include <cstdio>

namespace dxfcut {
namespace {

constexpr double kPlanUnitsPerDrawingUnit = 100; // the plan counts hundredths of a drawing unit

std::string unitsText(double drawingUnits)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g mm", drawingUnits);
    return text;
}

} // namespace

std::optional<ScaleBar> scaleBarFor(const ViewState& view, double longest)
{
    const double perDrawingUnit = R(view, kPlanUnitsPerDrawingUnit);
    if (!(perDrawingUnit > 0) || !(longest > 0))
        return std::nullopt;
    const double most = longest / perDrawingUnit; // drawing units that fit
    if (!(most >= 1e-6) || !std::isfinite(most))
        return std::nullopt;
    const double power = std::pow(10.0, std::floor(std::log10(most)));
    double units = power;
    for (const double step : {2.0, 5.0, 10.0})
        if (step * power <= most)
            units = step * power;
    return ScaleBar{units, units * perDrawingUnit, unitsText(units)};
}

std::string pointerText(const ViewState& view, double x, double y)
{
    const std::optional<Point> at = planPointAt(view, x, y);
    if (!at)
        return "";
    char text[96];
    std::snprintf(text, sizeof text, "X %.3f\nY %.3f", at->x / kPlanUnitsPerDrawingUnit,
                  at->y / kPlanUnitsPerDrawingUnit);
    return text;
}

} // namespace dxfcut
