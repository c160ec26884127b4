// Where plan coordinates fall in the preview picture: the quadrant view, the scale and the zoom.
#pragma once

#include "geometry.h"

#include <optional>

namespace dxfcut {

// The preview's view, kept for as long as the program runs: the quadrant chosen last outlives the window.
struct ViewState {
    double ViewScale = 0.5;  // picture units per plan unit (hundredths of a drawing unit)
    double ViewWidth = 8000; // the drawing square, in picture units
    double ViewHeight = 8000;
    int QuadrantMode = 0;  // 1 to 4: the quadrant around the plan origin; 5: all four; 0: none chosen yet
    bool StepMode = false; // the next drawing asks before every plan line
    double offsetX = 0;    // picture units the view is dragged by, right and down; 0 at every opening
    double offsetY = 0;
};

// Form_Load: the square, the scale and the drag offset as every opening sets them; the quadrant is kept.
void resetView(ViewState& view);

// Picture x and y of a plan point under the current scale, quadrant and drag offset (0 while no quadrant is
// chosen).
double GOX(const ViewState& view, double x);
double GOY(const ViewState& view, double y);
// A plan length as picture length.
double R(const ViewState& view, double length);

// The plan point drawn at the picture point (x, y): GOX and GOY undone; nullopt while no quadrant is chosen
// (every plan point is then drawn at one place) or the scale is 0.
std::optional<Point> planPointAt(const ViewState& view, double x, double y);

} // namespace dxfcut
