// Number texts and the cosines and sines of angles, each worked out once for every value a layer repeats.
#include "numbermemo.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <numbers>

namespace dxfcut {
namespace {

// Slots by the bits of the value: a layer repeats far fewer numbers than this, and a value whose slot
// another has taken is formed again, never read wrong.
constexpr unsigned kTurnSlotBits = 6;

std::size_t slotOf(std::uint64_t bits, unsigned slotBits)
{
    return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ULL) >> (64 - slotBits));
}

} // namespace

NumberMemo::NumberMemo() : m_texts(std::size_t{1} << kTextSlotBits), m_turns(std::size_t{1} << kTurnSlotBits) {}

void NumberMemo::fill(TextSlot& slot, double value, std::uint64_t bits)
{
    char written[kNumberTextRoom];
    const WrittenNumber number = writeNumberTextAndValue(value, written);
    slot.bits = bits;
    slot.filled = true;
    std::memcpy(slot.text.text.data(), written, number.length);
    slot.text.length = static_cast<std::uint8_t>(number.length);
    slot.text.value = number.value;
}

NumberMemo::Turn NumberMemo::turn(double degrees)
{
    const auto bits = std::bit_cast<std::uint64_t>(degrees);
    TurnSlot& slot = m_turns[slotOf(bits, kTurnSlotBits)];
    if (slot.filled && slot.bits == bits)
        return slot.turn;
    const double angle = degrees * std::numbers::pi / 180;
    slot.bits = bits;
    slot.filled = true;
    slot.turn = {std::cos(angle), std::sin(angle)};
    return slot.turn;
}

} // namespace dxfcut
