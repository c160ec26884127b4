// Where the chords of an arc's outline meet the arc, as directions from its centre, kept for arcs of equal angles.
#include "arcchords.h"

#include <bit>
#include <cmath>
#include <numbers>

namespace dxfcut {
namespace {

double radians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

} // namespace

const ChordDirection* ArcChords::directions(double startAngle, double sweep, bool reversed, int chords)
{
    if (m_shapes.empty())
        m_shapes.resize(kShapes);
    const auto startBits = std::bit_cast<std::uint64_t>(startAngle);
    const auto sweepBits = std::bit_cast<std::uint64_t>(sweep);
    const std::uint64_t mixed =
        (startBits ^ std::rotl(sweepBits, 29) ^ static_cast<std::uint64_t>(reversed)) * 0x9E3779B97F4A7C15ULL;
    Shape& shape = m_shapes[static_cast<std::size_t>(mixed >> 58)]; // its top six bits
    if (shape.chords == chords && shape.startBits == startBits && shape.sweepBits == sweepBits &&
        shape.reversed == reversed)
        return shape.directions.data();
    shape.startBits = startBits;
    shape.sweepBits = sweepBits;
    shape.reversed = reversed;
    shape.chords = chords;
    for (int step = 1; step < chords; ++step) {
        const double fromStart = sweep * step / chords;
        const double angle = reversed ? startAngle + fromStart : startAngle + sweep - fromStart;
        shape.directions[static_cast<std::size_t>(step - 1)] = {std::cos(radians(angle)), std::sin(radians(angle))};
    }
    return shape.directions.data();
}

} // namespace dxfcut
