// One-pixel lines written straight into an area of 32-bit pixels, stepped as Qt's raster painter steps them.
#pragma once

#include "canvas.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace dxfcut {

// Pixels in rows, top row first; `pixelsPerRow` may exceed `width` (rows padded).
struct PixelArea {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    std::ptrdiff_t pixelsPerRow = 0;
};

// Writes `colour` into the pixels that Qt's raster painter (Qt 6.4, aliased, a solid opaque cosmetic pen of
// width 0 with square caps, no transformation, no clip) covers drawing the line from (x1, y1) to (x2, y2)
// in pixel coordinates; a line of no length is the one pixel nearest its point. Returns false, writing
// nothing, for a line it leaves to the painter: one with a coordinate that is not finite, or one so long
// that cutting it to the area overflows.
bool drawPixelLine(const PixelArea& area, double x1, double y1, double x2, double y2, std::uint32_t colour);

// drawPixelLine for each line in order, its ends at (x * xScale, y * yScale) pixels, until one is left to the
// painter; returns how many were drawn, the index of that line if there is one.
std::size_t drawPixelLines(const PixelArea& area, std::span<const CanvasLine> lines, double xScale, double yScale,
                           std::uint32_t colour);

} // namespace dxfcut
