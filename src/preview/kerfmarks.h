// The kerf in the preview: the contours as drawn, thin under the offset cut, and a mark where one was left out.
#pragma once

#include "canvas.h"
#include "emission.h"
#include "kerfoffset.h"
#include "viewmapping.h"

#include <string>
#include <vector>

namespace dxfcut {

inline constexpr Colour kDrawnColour{110, 110, 110};
inline constexpr Colour kVanishedColour{255, 140, 0};
// Half the size of a mark, in picture units, as a near miss's.
inline constexpr double kVanishedMarkSize = 80;

// What the preview shows of the kerf, in plan hundredths: the drawn records of every closed chain and
// circle (a plan's records, each group after a travel mark), and where each one left out lies.
struct KerfMarks {
    std::vector<std::string> drawn;
    std::vector<Point> vanished;
};

KerfMarks kerfMarksOf(const KerfFigures& kerf);
// The marks as the mirrored plan draws them, X times `axes.x` and Y times `axes.y`.
KerfMarks mirroredKerfMarks(const KerfMarks& marks, AxisFactors axes);

// The drawn contours in grey lines, to go under the plan.
void drawDrawnContours(const KerfMarks& marks, const ViewState& view, Canvas& canvas);
// A cross at each contour left out, to go over the plan.
void drawLeftOutMarks(const KerfMarks& marks, const ViewState& view, Canvas& canvas);

} // namespace dxfcut
