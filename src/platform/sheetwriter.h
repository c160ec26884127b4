// The printed job sheet as the logic hands it over: headed sections of rows and a picture of the plan,
// made into one page by an adapter (the bytes of a PDF, a printer).
#pragma once

#include "canvas.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace dxfcut {

// One label and its value; an empty label makes the value a line of its own.
struct SheetRow {
    std::string label;
    std::string value;
    friend bool operator==(const SheetRow&, const SheetRow&) = default;
};

struct SheetSection {
    std::string heading;
    std::vector<SheetRow> rows;
};

// A drawing in picture units (as the preview's canvas takes them), kept shape by shape so that an adapter
// can scale it into whatever room its page leaves.
class SheetPicture : public Canvas {
public:
    struct Shape {
        enum Kind { Line, Arc, Text } kind;
        float a = 0, b = 0, c = 0, d = 0, e = 0; // line: x1 y1 x2 y2; arc: x y radius start end; text: x y
        Colour colour;
        std::string text{};
    };

    SheetPicture(double width, double height) : m_width(width), m_height(height) {}

    void clear() override { m_shapes.clear(); }
    void line(float x1, float y1, float x2, float y2, Colour colour) override
    {
        m_shapes.push_back({Shape::Line, x1, y1, x2, y2, 0, colour});
    }
    void arc(float x, float y, float radius, float startRadians, float endRadians, Colour colour) override
    {
        m_shapes.push_back({Shape::Arc, x, y, radius, startRadians, endRadians, colour});
    }
    void text(float x, float y, const std::string& text, Colour colour) override
    {
        m_shapes.push_back({Shape::Text, x, y, 0, 0, 0, colour, text});
    }

    double width() const { return m_width; }
    double height() const { return m_height; }
    const std::vector<Shape>& shapes() const { return m_shapes; }

private:
    double m_width;
    double m_height;
    std::vector<Shape> m_shapes;
};

// Everything on the page, top to bottom: the title, the sections before the picture, the picture, the
// sections after it. Texts are UTF-8.
struct SheetContent {
    std::string title;
    std::vector<SheetSection> above;
    SheetPicture picture{8000, 8000};
    std::vector<SheetSection> below;
};

// Makes the PDF; the logic writes its bytes through the file system like every other file it writes.
class SheetWriter {
public:
    virtual ~SheetWriter() = default;
    // The sheet as the bytes of a PDF of one A4 page; nothing when it could not be made.
    virtual std::optional<std::string> pdf(const SheetContent& sheet) = 0;
};

} // namespace dxfcut
