// What a drawing put on a canvas, kept in picture units so that it can be put on a canvas again.
#pragma once

#include "canvas.h"

#include <span>
#include <string>
#include <vector>

namespace dxfcut {

// Records every call in order and replays them the same, lines of one colour in a row as one batch.
class CanvasRecording : public Canvas {
public:
    void clear() override;
    void line(float x1, float y1, float x2, float y2, Colour colour) override;
    void lines(std::span<const CanvasLine> lines, Colour colour) override;
    void arc(float x, float y, float radius, float startRadians, float endRadians, Colour colour) override;
    void text(float x, float y, const std::string& text, Colour colour) override;

    void replay(Canvas& canvas) const;

private:
    enum class Kind { Clear, Lines, Arc, Text };
    // One call, or a run of lines: lines [first, first + count) of m_lines.
    struct Call {
        Kind kind;
        Colour colour;
        std::size_t first = 0;
        std::size_t count = 0;
        float x = 0, y = 0, radius = 0, startRadians = 0, endRadians = 0; // an arc; a text's x and y
    };

    std::vector<Call> m_calls;
    std::vector<CanvasLine> m_lines;
    std::vector<std::string> m_texts; // in the order of the Text calls
};

} // namespace dxfcut
