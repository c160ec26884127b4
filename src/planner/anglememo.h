// The directions of the vectors a layer's offset meets again and again, each worked out once.
#pragma once

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace dxfcut {

// Equal parts turn the same corners: the same unit directions meet at every corner of every plate, and the
// corner arcs start at the same offsets from their corners. The angle of each such vector is worked out the
// first time and looked up after, the answer std::atan2's to the bit. A pair whose slot another has taken is
// worked out again, never read wrong.
class AngleMemo {
public:
    // std::atan2(y, x).
    double atan2(double y, double x)
    {
        const auto yBits = std::bit_cast<std::uint64_t>(y);
        const auto xBits = std::bit_cast<std::uint64_t>(x);
        if (m_slots.empty())
            m_slots.resize(std::size_t{1} << kSlotBits);
        const std::uint64_t mixed = (yBits ^ std::rotl(xBits, 31)) * 0x9E3779B97F4A7C15ULL;
        Slot& slot = m_slots[static_cast<std::size_t>(mixed >> (64 - kSlotBits))];
        if (!slot.filled || slot.yBits != yBits || slot.xBits != xBits) {
            slot.yBits = yBits;
            slot.xBits = xBits;
            slot.filled = true;
            slot.angle = std::atan2(y, x);
        }
        return slot.angle;
    }

private:
    static constexpr unsigned kSlotBits = 8;
    struct Slot {
        std::uint64_t yBits = 0;
        std::uint64_t xBits = 0;
        bool filled = false;
        double angle = 0;
    };
    std::vector<Slot> m_slots; // made with the first angle
};

} // namespace dxfcut
