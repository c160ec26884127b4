// A canvas for tests: records every clear, line, arc and text in picture units, in the order drawn.
#pragma once

#include "canvas.h"

#include <string>
#include <vector>

namespace dxfcut::testing {

struct DrawnShape {
    enum Kind { Clear, Line, Arc, Text } kind;
    float a = 0, b = 0, c = 0, d = 0, e = 0; // line: x1 y1 x2 y2; arc: x y radius start end; text: x y
    Colour colour;
    std::string text{}; // the text of a Text
};

class RecordingCanvas : public Canvas {
public:
    std::vector<DrawnShape> shapes;

    void clear() override { shapes.push_back({DrawnShape::Clear, 0, 0, 0, 0, 0, {}}); }
    void line(float x1, float y1, float x2, float y2, Colour colour) override
    {
        shapes.push_back({DrawnShape::Line, x1, y1, x2, y2, 0, colour});
    }
    void arc(float x, float y, float radius, float startRadians, float endRadians, Colour colour) override
    {
        shapes.push_back({DrawnShape::Arc, x, y, radius, startRadians, endRadians, colour});
    }
    void text(float x, float y, const std::string& text, Colour colour) override
    {
        shapes.push_back({DrawnShape::Text, x, y, 0, 0, 0, colour, text});
    }
};

} // namespace dxfcut::testing
