// The memo of number texts and of cosines gives what forming them afresh gives, whatever values share a slot.
#include "numbermemo.h"
#include "numbertext.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace dxfcut {
namespace {

// Far more values than the memo has slots, each asked for twice in two different orders: a value that
// lost its slot to another, or one that shares a slot's hash, must still come back as its own.
std::vector<double> manyValues()
{
    std::vector<double> values = {0.0, -0.0, 1e-5, -1e15,   1e15,         999999999999999.9, 0.1 + 0.2, 123456.789,
                                  -90, 90,   270,  1.0 / 3, std::nan(""), INFINITY,          -INFINITY};
    for (int k = 0; k < 3000; ++k)
        values.push_back(8500.0 * (k % 40) + 350.5 * (k / 40) - 0.25 * k);
    return values;
}

TEST(NumberMemo, TextsAreTheDefaultNumberTextsAndTheValuesTheyReadAs)
{
    NumberMemo memo;
    const std::vector<double> values = manyValues();
    for (int round = 0; round < 2; ++round) {
        for (std::size_t k = 0; k < values.size(); ++k) {
            const double value = values[round == 0 ? k : values.size() - 1 - k];
            const MemoText text = memo.text(value);
            const std::string expected = numberText(value);
            ASSERT_EQ(std::string(text.view()), expected) << value;
            const double read = textToNumber(expected);
            EXPECT_EQ(std::bit_cast<std::uint64_t>(text.value), std::bit_cast<std::uint64_t>(read)) << expected;
        }
    }
}

TEST(NumberMemo, TurnsAreTheCosineAndSineOfTheDegreesToTheBit)
{
    NumberMemo memo;
    const std::vector<double> values = manyValues();
    for (int round = 0; round < 2; ++round) {
        for (const double degrees : values) {
            const double angle = degrees * std::numbers::pi / 180;
            const NumberMemo::Turn turn = memo.turn(degrees);
            if (std::isnan(angle) || std::isinf(angle)) {
                EXPECT_TRUE(std::isnan(turn.cosine) && std::isnan(turn.sine)) << degrees;
                continue;
            }
            EXPECT_EQ(std::bit_cast<std::uint64_t>(turn.cosine), std::bit_cast<std::uint64_t>(std::cos(angle)));
            EXPECT_EQ(std::bit_cast<std::uint64_t>(turn.sine), std::bit_cast<std::uint64_t>(std::sin(angle)));
        }
    }
}

void expectAsWritten(NumberMemo& memo, double value)
{
    char expected[kNumberTextRoom];
    char text[kNumberTextRoom];
    const WrittenNumber direct = writeNumberTextAndValue(value, expected);
    const WrittenNumber kept = memo.write(value, text);
    SCOPED_TRACE(std::string_view(expected, direct.length));
    EXPECT_EQ(std::string_view(text, kept.length), std::string_view(expected, direct.length));
    EXPECT_EQ(std::bit_cast<std::uint64_t>(kept.value), std::bit_cast<std::uint64_t>(direct.value));
}

TEST(NumberMemo, WritesTheTextAndValueOfEdgeValuesTheFirstTimeAndAgain)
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
    NumberMemo memo;
    for (int round = 0; round < 2; ++round) {
        for (const double value : values)
            expectAsWritten(memo, value);
    }
}

// Far more values than the memo has places, each asked many times in a random order: values that share a
// place take it from each other, and none is given another's text.
TEST(NumberMemo, ValuesThatShareAPlaceAreEachWrittenAsThemselves)
{
    std::mt19937 random(13);
    std::uniform_real_distribution<double> spread(-1e6, 1e6);
    std::vector<double> values;
    for (int k = 0; k < 5000; ++k)
        values.push_back(k % 2 == 0 ? spread(random) : std::round(spread(random)) / 100);
    std::uniform_int_distribution<std::size_t> pick(0, values.size() - 1);
    NumberMemo memo;
    for (int k = 0; k < 50000; ++k)
        expectAsWritten(memo, values[pick(random)]);
}

} // namespace
} // namespace dxfcut
