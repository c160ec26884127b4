// The memo of number texts writes what writeNumberTextAndValue writes, whatever it was asked before.
#include "numbertextmemo.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <random>
#include <string_view>
#include <vector>

namespace dxfcut {
namespace {

void expectAsWritten(NumberTextMemo& memo, double value)
{
    char expected[kNumberTextRoom];
    char text[kNumberTextRoom];
    const WrittenNumber direct = writeNumberTextAndValue(value, expected);
    const WrittenNumber kept = memo.write(value, text);
    SCOPED_TRACE(std::string_view(expected, direct.length));
    EXPECT_EQ(std::string_view(text, kept.length), std::string_view(expected, direct.length));
    EXPECT_EQ(std::bit_cast<std::uint64_t>(kept.value), std::bit_cast<std::uint64_t>(direct.value));
}

TEST(NumberTextMemo, GivesTheWrittenTextAndValueOfEdgeValuesTheFirstTimeAndAgain)
{
    const double values[] = {0.0,
                             -0.0,
                             1,
                             -1,
                             12.5,
                             1e-5,
                             999999999999999.9,
                             1e15,
                             -123456.78901234567,
                             std::numeric_limits<double>::denorm_min(),
                             std::numeric_limits<double>::max(),
                             -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()};
    NumberTextMemo memo;
    for (int round = 0; round < 2; ++round) {
        for (const double value : values)
            expectAsWritten(memo, value);
    }
}

// Far more values than the memo has places, each asked many times in a random order: values that share a
// place take it from each other, and none is given another's text.
TEST(NumberTextMemo, ValuesThatShareAPlaceAreEachWrittenAsThemselves)
{
    std::mt19937 random(13);
    std::uniform_real_distribution<double> spread(-1e6, 1e6);
    std::vector<double> values;
    for (int k = 0; k < 5000; ++k)
        values.push_back(k % 2 == 0 ? spread(random) : std::round(spread(random)) / 100);
    std::uniform_int_distribution<std::size_t> pick(0, values.size() - 1);
    NumberTextMemo memo;
    for (int k = 0; k < 50000; ++k)
        expectAsWritten(memo, values[pick(random)]);
}

} // namespace
} // namespace dxfcut
