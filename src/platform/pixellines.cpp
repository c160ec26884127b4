// One-pixel lines written straight into an area of 32-bit pixels, stepped as Qt's raster painter steps them.
#include "pixellines.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace dxfcut {
namespace {

// The painter's arithmetic, which every pixel follows: ends in 26.6 fixed point (truncated, not rounded),
// positions across the line in 16.16, one pixel per row or column along it.
int fixed26Dot6(double value)
{
    return static_cast<int>(value * 64.);
}

// 2^32 / d rounded up, for the short lines (d below 64 in 26.6) that most arcs are made of.
constexpr std::array<std::uint64_t, 64> kReciprocals = [] {
    std::array<std::uint64_t, 64> values{};
    for (std::uint64_t d = 1; d < values.size(); ++d)
        values[d] = ((std::uint64_t{1} << 32) + d - 1) / d;
    return values;
}();

// The painter's slope: across * 2^16 / along in 64-bit integers, truncated toward zero (along > 0, |across|
// <= along). Cheaper ways to the same quotient: for along below 64, the numerator a (below 2^22) times
// kReciprocals[along] = (2^32 + e) / along, e < along, is 2^32 (a / along) plus a * e / along, and a * e stays
// below 2^32: too little to reach the next whole number. Otherwise a double division: the numerator (below
// 2^47) is exact, the quotient at most 2^16, so its rounding (at most 2^-37) is smaller than the distance of
// any fraction with a denominator below 2^31 from a whole number.
std::int64_t slope16Dot16(int across, int along)
{
    if (along < static_cast<int>(kReciprocals.size())) {
        const std::uint64_t numerator = static_cast<std::uint64_t>(std::abs(across)) << 16;
        const auto magnitude =
            static_cast<std::int64_t>(numerator * kReciprocals[static_cast<std::size_t>(along)] >> 32);
        return across < 0 ? -magnitude : magnitude;
    }
    return static_cast<std::int64_t>(static_cast<double>(across) * (1 << 16) / static_cast<double>(along));
}

// The area with its size as the tests on coordinates need it.
struct Area {
    explicit Area(const PixelArea& area) : pixels(area), width(area.width), height(area.height) {}
    bool holds(double x, double y) const { return x >= 0 && x < width && y >= 0 && y < height; }

    PixelArea pixels;
    double width, height;
};

// The painter's square caps reach half a pixel past both ends of a line, so every row or column along it
// from the one holding its start to the one holding its end gets one pixel: the one the line, extended,
// crosses at that row's top edge (column's left edge), or half a pixel further on where the other coordinate
// grows along the line; stepped in fixed point. `Steep`: along y, one pixel per row; else along x. Ends in
// 26.6, in order along the axis.
template <bool Steep>
[[gnu::always_inline]] inline void stepAlong(const PixelArea& area, int alongStart, int alongEnd, int acrossStart,
                                             int acrossEnd, std::uint32_t colour)
{
    const std::int64_t slope = slope16Dot16(acrossEnd - acrossStart, alongEnd - alongStart);
    int along = alongStart >> 6;
    const int alongStop = (alongEnd + 64) >> 6;
    const int middle = slope > 0 ? 32 : 0;
    std::int64_t across = std::int64_t{acrossStart} * (1 << 10) - (slope >> 1);
    across += (along * (1 << 6) + middle + 32 - alongStart) * slope >> 6;
    const auto alongLimit = static_cast<unsigned>(Steep ? area.height : area.width);
    const auto acrossLimit = static_cast<unsigned>(Steep ? area.width : area.height);
    do {
        const auto pixel = static_cast<int>(across >> 16);
        if (static_cast<unsigned>(along) < alongLimit && static_cast<unsigned>(pixel) < acrossLimit) {
            if constexpr (Steep)
                area.pixels[along * area.pixelsPerRow + pixel] = colour;
            else
                area.pixels[pixel * area.pixelsPerRow + along] = colour;
        }
        across += slope;
    } while (++along < alongStop);
}

// The line between two 26.6 points within a pixel or two of the area. Both steps are inlined into the loop
// over a batch: an arc's lines are mostly a fraction of a pixel long, and the calls cost as much as the steps.
[[gnu::always_inline]] inline void stepLine(const PixelArea& area, int ax, int ay, int bx, int by, std::uint32_t colour)
{
    // Along the axis the line runs further on; along x when the two are equal.
    if (std::abs(bx - ax) < std::abs(by - ay)) {
        if (ay < by)
            stepAlong<true>(area, ay, by, ax, bx, colour);
        else
            stepAlong<true>(area, by, ay, bx, ax, colour);
    } else if (ax < bx) {
        stepAlong<false>(area, ax, bx, ay, by, colour);
    } else if (bx < ax) {
        stepAlong<false>(area, bx, ax, by, ay, colour);
    } // else both ends are one 26.6 point, where the painter draws nothing
}

void stepLine(const PixelArea& area, double x1, double y1, double x2, double y2, std::uint32_t colour)
{
    stepLine(area, fixed26Dot6(x1), fixed26Dot6(y1), fixed26Dot6(x2), fixed26Dot6(y2), colour);
}

// A line of no length is a point at the nearest pixel, halves rounded away from zero.
int roundedHalfAway(double value)
{
    return value >= 0.0 ? static_cast<int>(value + 0.5) : static_cast<int>(value - 0.5);
}

void drawPoint(const PixelArea& area, double x, double y, std::uint32_t colour)
{
    // Far outside, the pixel would not be in the area anyway; the bound keeps the conversion to int defined.
    constexpr double kFar = 1 << 30;
    if (!(std::abs(x) < kFar && std::abs(y) < kFar))
        return;
    const int px = roundedHalfAway(x), py = roundedHalfAway(y);
    if (px >= 0 && px < area.width && py >= 0 && py < area.height)
        area.pixels[py * area.pixelsPerRow + px] = colour;
}

// Cuts the line to one pixel beyond the area on every side, in the painter's order of operations, so that
// the cut ends land on the same 26.6 values; false when nothing of it is left.
bool cutToArea(double& x1, double& y1, double& x2, double& y2, const Area& area)
{
    const double xmin = -1, ymin = -1;
    const double xmax = area.width + 1, ymax = area.height + 1;
    if (x1 < xmin) {
        if (x2 <= xmin)
            return false;
        y1 += (y2 - y1) / (x2 - x1) * (xmin - x1);
        x1 = xmin;
    } else if (x1 > xmax) {
        if (x2 >= xmax)
            return false;
        y1 += (y2 - y1) / (x2 - x1) * (xmax - x1);
        x1 = xmax;
    }
    if (x2 < xmin) {
        y2 += (y2 - y1) / (x2 - x1) * (xmin - x2);
        x2 = xmin;
    } else if (x2 > xmax) {
        y2 += (y2 - y1) / (x2 - x1) * (xmax - x2);
        x2 = xmax;
    }
    if (y1 < ymin) {
        if (y2 <= ymin)
            return false;
        x1 += (x2 - x1) / (y2 - y1) * (ymin - y1);
        y1 = ymin;
    } else if (y1 > ymax) {
        if (y2 >= ymax)
            return false;
        x1 += (x2 - x1) / (y2 - y1) * (ymax - y1);
        y1 = ymax;
    }
    if (y2 < ymin) {
        x2 += (x2 - x1) / (y2 - y1) * (ymin - y2);
        y2 = ymin;
    } else if (y2 > ymax) {
        x2 += (x2 - x1) / (y2 - y1) * (ymax - y2);
        y2 = ymax;
    }
    return true;
}

// A line with an end outside the area, or a coordinate that is no number at all.
bool drawLeavingLine(const Area& area, double x1, double y1, double x2, double y2, std::uint32_t colour)
{
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
        return false;
    if (x1 == x2 && y1 == y2) {
        drawPoint(area.pixels, x1, y1, colour);
        return true;
    }
    if (!cutToArea(x1, y1, x2, y2, area))
        return true;
    // Cut ends lie within a pixel or so of the area; any other (an overflow in the cut) is left to the painter.
    const double xBound = area.width + 2, yBound = area.height + 2;
    if (!(x1 > -2 && x1 < xBound && x2 > -2 && x2 < xBound && y1 > -2 && y1 < yBound && y2 > -2 && y2 < yBound))
        return false;
    stepLine(area.pixels, x1, y1, x2, y2, colour);
    return true;
}

// A line's end in pixels, with its 26.6 values where it lies in the area.
struct End {
    End(const Area& area, float pictureX, float pictureY, double xScale, double yScale)
        : x(pictureX * xScale), y(pictureY * yScale), inArea(area.holds(x, y))
    {
        if (inArea) {
            fixedX = fixed26Dot6(x);
            fixedY = fixed26Dot6(y);
        }
    }

    double x, y;
    bool inArea; // no NaN is
    int fixedX = 0, fixedY = 0;
};

bool drawOneLine(const Area& area, const End& from, const End& to, std::uint32_t colour)
{
    if (!from.inArea || !to.inArea)
        return drawLeavingLine(area, from.x, from.y, to.x, to.y, colour);
    if (from.x == to.x && from.y == to.y)
        drawPoint(area.pixels, from.x, from.y, colour);
    else
        stepLine(area.pixels, from.fixedX, from.fixedY, to.fixedX, to.fixedY, colour);
    return true;
}

bool sameFloat(float a, float b)
{
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

} // namespace

bool drawPixelLine(const PixelArea& area, double x1, double y1, double x2, double y2, std::uint32_t colour)
{
    const Area bounded(area);
    if (!bounded.holds(x1, y1) || !bounded.holds(x2, y2))
        return drawLeavingLine(bounded, x1, y1, x2, y2, colour);
    if (x1 == x2 && y1 == y2)
        drawPoint(area, x1, y1, colour);
    else
        stepLine(area, x1, y1, x2, y2, colour);
    return true;
}

std::size_t drawPixelLines(const PixelArea& area, std::span<const CanvasLine> lines, double xScale, double yScale,
                           std::uint32_t colour)
{
    if (lines.empty())
        return 0;
    const Area bounded(area);
    // The lines of an arc join end to start: a shared end is worked out once.
    End from(bounded, lines[0].x1, lines[0].y1, xScale, yScale);
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const CanvasLine& line = lines[index];
        if (index > 0 && !(sameFloat(line.x1, lines[index - 1].x2) && sameFloat(line.y1, lines[index - 1].y2)))
            from = End(bounded, line.x1, line.y1, xScale, yScale);
        const End to(bounded, line.x2, line.y2, xScale, yScale);
        if (!drawOneLine(bounded, from, to, colour))
            return index;
        from = to;
    }
    return lines.size();
}

} // namespace dxfcut
