// Number texts and the cosines and sines of angles, each worked out once for every value a layer repeats.
#pragma once

#include "numbertext.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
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
    MemoText text(double value) { return kept(value); }
    // The same, written into `text` (kNumberTextRoom characters), as writeNumberTextAndValue writes it.
    WrittenNumber write(double value, char* text)
    {
        const MemoText& number = kept(value);
        std::memcpy(text, number.text.data(), number.text.size()); // the whole room at once: quicker than its length
        return {number.length, number.value};
    }

    // The cosine and sine of `degrees`, as std::cos and std::sin give them for degrees * pi / 180.
    struct Turn {
        double cosine;
        double sine;
    };
    Turn turn(double degrees);

private:
    // The value's slot, its text formed first where the slot holds another value or none.
    const MemoText& kept(double value)
    {
        const auto bits = std::bit_cast<std::uint64_t>(value);
        TextSlot& slot = m_texts[static_cast<std::size_t>((bits * kSpread) >> (64 - kTextSlotBits))];
        if (!slot.filled || slot.bits != bits)
            fill(slot, value, bits);
        return slot.text;
    }
    struct TextSlot;
    static void fill(TextSlot& slot, double value, std::uint64_t bits);

    static constexpr unsigned kTextSlotBits = 10;
    static constexpr std::uint64_t kSpread = 0x9E3779B97F4A7C15ULL; // 2^64 over the golden ratio: mixes all bits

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
