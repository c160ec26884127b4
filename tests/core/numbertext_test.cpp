// Number texts: the default text, ROUND's fixed decimals, and reading texts as numbers.
#include "numbertext.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string_view>
#include <vector>

namespace dxfcut {
namespace {

TEST(NumberText, WritesWhatPrintfWritesWithFifteenDigits)
{
    const struct {
        double value;
        const char* text;
    } rows[] = {
        {0, "0"},
        {-0.0, "0"},
        {12.5, "12.5"},
        {-3, "-3"},
        {0.25, "0.25"},
        {1000, "1000"},
        {0.1 + 0.2, "0.3"},
        {1e-5, "1E-05"},
        {0.0001, "0.0001"},
        {1e15, "1E+15"},
        {123456789012345.0, "123456789012345"},
        {1e-20, "1E-20"},
        {-2.5e-300, "-2.5E-300"},
        {1.0 / 3, "0.333333333333333"},
        {1e300, "1E+300"},
        {9.09494701773e-14, "9.09494701773E-14"},
        {1.7976931348623157e308, "1.79769313486232E+308"}, // the largest double: its text reads back as infinity
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(numberText(row.value), row.text);
    }
}

TEST(NumberText, AgreesWithPrintfOnManyValues)
{
    // Values of every magnitude, with short and long digit strings, both signs.
    std::mt19937_64 random(20261224);
    std::uniform_int_distribution<int> exponent(-320, 308);
    std::uniform_int_distribution<int> digits(1, 17);
    std::uniform_real_distribution<double> unit(1, 10);
    for (int i = 0; i < 200000; ++i) {
        const double mantissa = unit(random);
        const double rounded = std::stod(ROUND(mantissa, digits(random) - 1));
        const double value = (i % 2 ? -1 : 1) * (i % 3 ? rounded : mantissa) * std::pow(10.0, exponent(random));
        if (!std::isfinite(value) || value == 0)
            continue;
        char expected[64];
        std::snprintf(expected, sizeof expected, "%.15G", value);
        ASSERT_EQ(numberText(value), expected) << std::hexfloat << value;
    }
}

TEST(NumberText, RoundsTheFifteenDigitDecimalHalfAwayFromZero)
{
    const struct {
        double value;
        int decimals;
        const char* text;
    } rows[] = {
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {1234.5678, 2, "1234.57"},
        {0.5, 2, "0.50"},
        {7, -1, "7"},
        {1.005, 2, "1.01"}, // 1.00499999999999989... as a double, 1.00500000000000 in 15 digits
        {2.675, 2, "2.68"},
        {999.996, 2, "1000.00"},
        {-0.001, 2, "0.00"},
        {-0.005, 2, "-0.01"},
        {-0.4, 0, "0"},
        {0.4, 0, "0"},
        {0, 2, "0.00"},
        {-0.0, 0, "0"},
        {9.5, 0, "10"},
        {0.0049, 2, "0.00"},
        {1e20, 0, "100000000000000000000"},
        {1e20, 2, "100000000000000000000.00"},
        {123456.785, 2, "123456.79"},
        {-707.29, 0, "-707"},
        {1234.5, 0, "1235"},
        {5, 2, "5.00"},
        {1e-300, 2, "0.00"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(ROUND(row.value, row.decimals), row.text);
    }
}

TEST(NumberText, ReadsTheLongestLeadingNumber)
{
    const struct {
        const char* text;
        double value;
    } rows[] = {
        {"5.", 5},
        {".5", 0.5},
        {"1e", 1},
        {"1e3", 1000},
        {"1E+3", 1000},
        {"1e-3x", 0.001},
        {"  42", 42},
        {"\t42", 0}, // tabs are not skipped
        {"+7", 7},
        {"-7.25abc", -7.25},
        {"-.5", -0.5},
        {"nan", 0},
        {"inf", 0},
        {"0x10", 0},
        {"", 0},
        {".", 0},
        {"-", 0},
        {"+.e5", 0},
        {"2.5", 2.5},
        {"1e-400", 0},
        {"12 34", 12},
        {"1,5", 1},
        {"0.000000000000000000000000000000000000000000000001e-300", 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(textToNumber(row.text), row.value);
    }
}

TEST(NumberText, ReadsDecimalsOfEveryLengthCorrectlyRounded)
{
    // Plain decimals are read by a quick road up to 19 digits, 2^53 and 22 decimals, the rest by the general
    // one: lengths on both sides of each limit, signs, blanks, leading zeros and a tail after the number.
    std::mt19937_64 random(20261225);
    for (int i = 0; i < 300000; ++i) {
        std::string text(random() % 3 == 0 ? " " : "");
        text += random() % 3 == 0 ? "-" : random() % 5 == 0 ? "+" : "";
        const int integerDigits = static_cast<int>(random() % 18);
        const int decimals = static_cast<int>(random() % 26);
        for (int digit = 0; digit < integerDigits; ++digit)
            text += static_cast<char>('0' + (digit == 0 && random() % 4 == 0 ? 0 : random() % 10));
        if (decimals > 0 || random() % 2 == 0)
            text += '.';
        for (int digit = 0; digit < decimals; ++digit)
            text += static_cast<char>('0' + random() % 10);
        const bool anyDigit = integerDigits > 0 || decimals > 0;
        const std::string tail = !anyDigit ? "" : random() % 4 == 0 ? " 7" : random() % 8 == 0 ? "e2" : "";
        const double expected = std::strtod(text.c_str(), nullptr); // a lone "." or sign reads as 0 here too
        const double read = textToNumber(text + tail);
        if (tail == "e2") {
            ASSERT_EQ(read, std::strtod((text + tail).c_str(), nullptr)) << text + tail;
            continue;
        }
        ASSERT_EQ(read, expected) << text + tail;
        ASSERT_EQ(std::signbit(read), std::signbit(expected)) << text + tail;
    }
}

TEST(NumberText, ReadsNumbersBeyondTheDoubleAsInfinite)
{
    EXPECT_EQ(textToNumber("1e400"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(textToNumber("-1e400"), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(textToNumber("100000e99999999999999999999"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(textToNumber("1e308"), 1e308);
    // The largest double written with 15 digits lies beyond it by more than half a step (found by fuzzing).
    EXPECT_EQ(textToNumber("1.79769313486232E+308"), std::numeric_limits<double>::infinity());
    EXPECT_GT(textToNumber("1e-320"), 0); // a subnormal still reads as itself
}

TEST(NumberText, DefaultTextReadsBackToTheSameText)
{
    for (double value : {1234.5678, -0.001, 1e-20, 3.14159265358979, 707.106781186548, 1e15, 6.02e23}) {
        const std::string text = numberText(value);
        SCOPED_TRACE(text);
        EXPECT_EQ(numberText(textToNumber(text)), text);
    }
}

TEST(NumberText, WrittenValueIsWhatTheTextReadsAs)
{
    // Values of every magnitude a record holds and beyond: both roads of the writer (15 digits from one
    // product, and the exact conversion), ties of the fifteenth digit, the step to 1E+15, subnormals, the
    // largest double, infinities and NaN. The value given must be the text's reading bit for bit.
    std::mt19937_64 random(20261226);
    std::vector<double> values = {0.0,
                                  -0.0,
                                  1e15,
                                  999999999999999.875,
                                  -999999999999999.875,
                                  99999999999999.99,
                                  9.999999999999997,
                                  1e-8,
                                  9.99999999999999e-9,
                                  1e-5,
                                  0.1,
                                  0.3,
                                  2.675,
                                  1e22,
                                  1e23,
                                  std::numeric_limits<double>::denorm_min(),
                                  std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity(),
                                  std::numeric_limits<double>::quiet_NaN()};
    for (int i = 0; i < 400000; ++i) {
        const double mantissa = std::ldexp(static_cast<double>(random() >> 11), -53);
        const double value = std::ldexp(mantissa, static_cast<int>(random() % 120) - 60);
        values.push_back(random() % 2 == 0 ? value : -value);
        values.push_back(std::round(value * 100) / 100); // hundredths, as most record numbers are
    }
    for (const double value : values) {
        char text[kNumberTextRoom];
        const WrittenNumber written = writeNumberTextAndValue(value, text);
        const std::string_view view(text, written.length);
        ASSERT_EQ(view, numberText(value)) << value;
        const double read = textToNumber(view);
        ASSERT_TRUE(std::bit_cast<std::uint64_t>(written.value) == std::bit_cast<std::uint64_t>(read))
            << view << ": " << written.value << " against " << read;
    }
}

} // namespace
} // namespace dxfcut
