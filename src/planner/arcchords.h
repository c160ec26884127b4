// Where the chords of an arc's outline meet the arc, as directions from its centre, kept for arcs of equal angles.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace dxfcut {

// The cosine and sine of the angle at which a chord point lies, seen from the arc's centre.
struct ChordDirection {
    double cosine = 0;
    double sine = 0;
};

// A layer's arcs come in few shapes: the corners of many equal parts, a kerf's corner joints, which share
// their angles and differ only in centre and radius. The directions of one such shape are worked out once
// and handed out again for the next arc of exactly the same angles (bit for bit), which gives exactly the
// points working them out again would.
class ArcChords {
public:
    static constexpr int kMostChords = 36;

    // The directions of the `chords - 1` points between the arc's ends, in cutting order: from the end at
    // startAngle + sweep towards startAngle, or the other way when reversed. The step is sweep / chords; the
    // angle of point k is startAngle + sweep - sweep * k / chords, or startAngle + sweep * k / chords
    // reversed. Valid until the next call. `chords` is 1 to kMostChords.
    const ChordDirection* directions(double startAngle, double sweep, bool reversed, int chords);

private:
    struct Shape {
        std::uint64_t startBits = 0;
        std::uint64_t sweepBits = 0;
        bool reversed = false;
        int chords = 0; // 0: never filled
        std::array<ChordDirection, kMostChords - 1> directions;
    };
    static constexpr std::size_t kShapes = 64; // as many as six bits of a hash tell apart

    std::vector<Shape> m_shapes; // one place per hash of the angles; made with the first arc
};

} // namespace dxfcut
