// The memo of angles gives std::atan2's answer to the bit, whatever pairs share a slot or come back later.
#include "anglememo.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace dxfcut {
namespace {

std::uint64_t bitsOf(double value)
{
    return std::bit_cast<std::uint64_t>(value);
}

// Signed zeros and the axes, where the two arguments' signs decide the quadrant, swapped pairs of the same
// bits, and far more pairs than the memo has slots, so that many lose their slot before they are asked again.
std::vector<std::pair<double, double>> manyPairs()
{
    std::vector<std::pair<double, double>> pairs = {
        {0.0, 0.0},    {0.0, -0.0},    {-0.0, 0.0},       {-0.0, -0.0},      {1, 0},      {0, 1},
        {-1, 0},       {0, -1},        {1, 1e-300},       {1e-300, 1},       {-50, 0},    {0, -50},
        {INFINITY, 1}, {1, -INFINITY}, {std::nan(""), 1}, {1, std::nan("")}, {0.6, -0.8}, {-0.8, 0.6}};
    for (int k = 0; k < 2000; ++k)
        pairs.push_back({std::sin(0.37 * k) * (k % 7 + 1), std::cos(0.11 * k) * (k % 5 - 2)});
    return pairs;
}

TEST(AngleMemo, AnglesAreAtan2sToTheBitInEitherOrder)
{
    AngleMemo memo;
    const std::vector<std::pair<double, double>> pairs = manyPairs();
    for (int round = 0; round < 2; ++round) {
        for (std::size_t k = 0; k < pairs.size(); ++k) {
            const auto [y, x] = pairs[round == 0 ? k : pairs.size() - 1 - k];
            ASSERT_EQ(bitsOf(memo.atan2(y, x)), bitsOf(std::atan2(y, x))) << "atan2(" << y << ", " << x << ")";
        }
    }
}

TEST(AngleMemo, ARepeatedPairRightAfterAnotherIsStillItsOwn)
{
    AngleMemo memo;
    // Each pair asked straight after its mirror and after its signs flipped: a memo keyed on the values
    // compared as numbers, or on one argument only, answers the one before.
    const double values[] = {0.0, 1.0, -2.5, 1e-9};
    for (const double y : values) {
        for (const double x : values) {
            for (const auto& [a, b] : {std::pair{y, x}, std::pair{x, y}, std::pair{-y, x}, std::pair{y, -x}})
                ASSERT_EQ(bitsOf(memo.atan2(a, b)), bitsOf(std::atan2(a, b))) << "atan2(" << a << ", " << b << ")";
        }
    }
}

} // namespace
} // namespace dxfcut
