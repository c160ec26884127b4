// The preview's colours: cuts, travels, axes, the cutting order and removed duplicates, on the area's black.
#pragma once

#include "canvas.h"

namespace dxfcut {

inline constexpr Colour kCutColour{255, 0, 0};
inline constexpr Colour kTravelColour{255, 255, 0};
inline constexpr Colour kAxisColour{0, 0, 255};
inline constexpr Colour kOrderColour{255, 255, 255}; // the cutting order's numbers and arrows
// What the duplicate removal left out.
inline constexpr Colour kDuplicateColour{0, 255, 255};

} // namespace dxfcut
