// The preview's drawing area as the logic sees it: clear, one-pixel lines and arcs in picture units.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

namespace dxfcut {

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Colour&, const Colour&) = default;
};

// One line in picture units, from (x1, y1) to (x2, y2).
struct CanvasLine {
    float x1 = 0;
    float y1 = 0;
    float x2 = 0;
    float y2 = 0;
};

// What a drawing left on an area, kept by the area in a form of its own so that it can be put down again.
class CanvasPicture {
public:
    virtual ~CanvasPicture() = default;
};

// Picture units: origin at the top-left corner of the area, x to the right, y downward; one unit is
// 0.751875 twips wide and 0.815625 twips high. Numbers arrive in single precision, as the area takes them.
class Canvas {
public:
    virtual ~Canvas() = default;
    virtual void clear() = 0;
    virtual void line(float x1, float y1, float x2, float y2, Colour colour) = 0;
    // Lines of one colour, drawn in order exactly as one line() each would draw them; an area that can take
    // them at once spares the calls between them (an arc is hundreds of lines).
    virtual void lines(std::span<const CanvasLine> lines, Colour colour)
    {
        for (const CanvasLine& each : lines)
            line(each.x1, each.y1, each.x2, each.y2, colour);
    }
    // A circular arc about (x, y) from one angle to another in radians, counter-clockwise on the screen
    // with 0 pointing right; the radius is counted in horizontal units, so the arc stays circular.
    virtual void arc(float x, float y, float radius, float startRadians, float endRadians, Colour colour) = 0;
    // Runs `draw` on a picture of this area instead of on the area itself, for place() to put down later.
    // Unless the area keeps pictures of its own, the picture is a recording of the calls.
    virtual std::unique_ptr<CanvasPicture> keep(const std::function<void(Canvas&)>& draw);
    // Puts down a picture that this area kept, over what the area holds, leaving what running its drawing
    // now would leave.
    virtual void place(const CanvasPicture& picture);
    // Whether place() would still leave what drawing again would: not for a picture of the area at
    // another size.
    virtual bool fits(const CanvasPicture&) const { return true; }
    // A short text in the area's own small font, the same size at every scale, its baseline starting at (x, y).
    virtual void text(float x, float y, const std::string& text, Colour colour) = 0;
};

} // namespace dxfcut
