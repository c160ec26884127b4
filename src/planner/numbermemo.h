// Number texts and the cosines and sines of angles, each worked out once for every value a layer repeats.
#pragma once

#include "numbertext.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dxfcut {

// A number's default text and the value that text reads as, held in place.
struct MemoText {
    std::array<char, 24> text{}; // the longest default number text has 22 characters
    std::uint8_t length = 0;
    double value = 0;

    std::string_view view() const { return {text.data(), length}; }
    std::string string() const { return {text.data(), length}; }
};

// The contours of a plate of holes repeat a few numbers over and over (the rows of holes share their
// heights, a row's columns recur in every row), and most corners turn through the same right angles: each
// text and each cosine is formed the first time and looked up after. The answers are those of
// writeNumberTextAndValue and of std::cos and std::sin, to the bit; only the work is saved. One memo per
// layer, so that a layer's planning never leans on another's.
class NumberMemo {
public:
    NumberMemo();

    // The default number text of `value` and what it reads as.
    MemoText text(double value);

    // The cosine and sine of `degrees`, as std::cos and std::sin give them for degrees * pi / 180.
    struct Turn {
        double cosine;
        double sine;
    };
    Turn turn(double degrees);

private:
    struct TextSlot {
        std::uint64_t bits = 0;
        bool filled = false;
        MemoText text;
    };
    struct TurnSlot {
        std::uint64_t bits = 0;
        bool filled = false;
        Turn turn{};
    };
    std::vector<TextSlot> m_texts;
    std::vector<TurnSlot> m_turns;
};

} // namespace dxfcut
