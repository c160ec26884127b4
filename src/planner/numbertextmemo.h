// Number texts kept by value while a layer's records are formed, so that a value they repeat is written once.
#pragma once

#include "numbertext.h"

#include <cstdint>
#include <cstring>
#include <memory>

namespace dxfcut {

// The parts of a drawing share their coordinates, radii and angles: plates in a row have the same heights,
// every rounded corner of a kerf the same radius. Each value has one place, chosen by its bits; a value
// that finds its place taken by another writes its text and takes the place. What it gives is always
// writeNumberTextAndValue's for that value, whatever was written before.
class NumberTextMemo {
public:
    NumberTextMemo() : m_entries(new Entry[kEntries]()) {}

    // Writes the value's number text into `text` (kNumberTextRoom characters): its length, and the double
    // that text reads as.
    WrittenNumber write(double value, char* text)
    {
        std::uint64_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        Entry& entry = m_entries[(bits * kSpread) >> (64 - kPlaceBits)];
        if (entry.length == 0 || entry.bits != bits) {
            const WrittenNumber written = writeNumberTextAndValue(value, entry.text);
            entry.bits = bits;
            entry.value = written.value;
            entry.length = static_cast<std::uint8_t>(written.length);
        }
        std::memcpy(text, entry.text, sizeof entry.text);
        return {entry.length, entry.value};
    }

private:
    static constexpr int kPlaceBits = 10;
    static constexpr std::size_t kEntries = std::size_t{1} << kPlaceBits;
    static constexpr std::uint64_t kSpread = 0x9E3779B97F4A7C15; // 2^64 over the golden ratio: mixes all bits up

    struct Entry {
        std::uint64_t bits;
        double value;
        std::uint8_t length; // 0 while the place is empty: no number text is empty
        char text[kNumberTextRoom];
    };
    std::unique_ptr<Entry[]> m_entries;
};

} // namespace dxfcut
