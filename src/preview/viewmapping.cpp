// Where plan coordinates fall in the preview picture: the quadrant view, the scale and the zoom.
#include "viewmapping.h"

namespace dxfcut {

void resetView(ViewState& view)
{
    view.ViewWidth = 8000;
    view.ViewHeight = 8000;
    view.StepMode = false;
    view.ViewScale = 0.5;
}

double GOX(const ViewState& view, double x)
{
    const double scaled = view.ViewScale * x;
    switch (view.QuadrantMode) {
    case 1:
    case 4: return scaled;
    case 2:
    case 3: return view.ViewWidth + scaled;
    case 5: return view.ViewWidth / 2 + scaled;
    default: return 0;
    }
}

double GOY(const ViewState& view, double y)
{
    const double scaled = view.ViewScale * y;
    switch (view.QuadrantMode) {
    case 1:
    case 2: return view.ViewHeight - scaled;
    case 3:
    case 4: return -scaled;
    case 5: return view.ViewHeight - (view.ViewHeight / 2 + scaled);
    default: return 0;
    }
}

double R(const ViewState& view, double length)
{
    return view.ViewScale * length;
}

} // namespace dxfcut
