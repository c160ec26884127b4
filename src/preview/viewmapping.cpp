// Where plan coordinates fall in the preview picture: the quadrant view, the scale and the zoom.
#include "viewmapping.h"

namespace dxfcut {
namespace {

// An offset of 0 leaves the value untouched, bit for bit: adding +0 would turn a -0 into +0.
double shifted(double value, double offset)
{
    return offset == 0 ? value : value + offset;
}

} // namespace

void resetView(ViewState& view)
{
    view.ViewWidth = 8000;
    view.ViewHeight = 8000;
    view.StepMode = false;
    view.ViewScale = 0.5;
    view.offsetX = 0;
    view.offsetY = 0;
}

double GOX(const ViewState& view, double x)
{
    const double scaled = view.ViewScale * x;
    switch (view.QuadrantMode) {
    case 1:
    case 4: return shifted(scaled, view.offsetX);
    case 2:
    case 3: return shifted(view.ViewWidth + scaled, view.offsetX);
    case 5: return shifted(view.ViewWidth / 2 + scaled, view.offsetX);
    default: return 0;
    }
}

double GOY(const ViewState& view, double y)
{
    const double scaled = view.ViewScale * y;
    switch (view.QuadrantMode) {
    case 1:
    case 2: return shifted(view.ViewHeight - scaled, view.offsetY);
    case 3:
    case 4: return shifted(-scaled, view.offsetY);
    case 5: return shifted(view.ViewHeight - (view.ViewHeight / 2 + scaled), view.offsetY);
    default: return 0;
    }
}

std::optional<Point> planPointAt(const ViewState& view, double x, double y)
{
    if (view.QuadrantMode < 1 || view.QuadrantMode > 5 || view.ViewScale == 0)
        return std::nullopt;
    // GOX and GOY of the plan origin give where it is drawn, in this view and with this shift.
    return Point{(x - GOX(view, 0)) / view.ViewScale, (GOY(view, 0) - y) / view.ViewScale};
}

double R(const ViewState& view, double length)
{
    return view.ViewScale * length;
}

} // namespace dxfcut
