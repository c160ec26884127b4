// What the preview tells beside the drawing: a scale bar of a round length, the drawing point under the pointer.
#pragma once

#include "viewmapping.h"

#include <optional>
#include <string>

namespace dxfcut {

// A bar of 1, 2 or 5 times a power of ten drawing units, the longest such that is at most `longest`
// picture units long under the view's scale; nullopt when not even 1E-6 drawing units fit.
struct ScaleBar {
    double drawingUnits;
    double pictureLength; // picture units
    std::string label;    // "50 mm"
};
std::optional<ScaleBar> scaleBarFor(const ViewState& view, double longest);

// "X 12.345\nY -6.789": the drawing point (in drawing units, mm) at the picture point (x, y); empty while
// no quadrant is chosen.
std::string pointerText(const ViewState& view, double x, double y);

} // namespace dxfcut
