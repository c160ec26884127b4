// The command lines and their numbers: fixed texts, builders, and how record values become numbers.
#include "commandlines.h"
#include "commandnumbers.h"
#include "numbertext.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace dxfcut {
namespace {

TEST(CommandLines, FixedTextsAreTheControllersOwn)
{
    EXPECT_EQ(kToolUp, "CALL $UP");
    EXPECT_EQ(kToolDown, "CALL $DOWN");
    EXPECT_EQ(kWait, "CALL $WAIT");
    EXPECT_EQ(kMotionEnd, "DN");
    // The label goes out in Big5 (鑽 is C6 70 there); its UTF-8 form would be six bytes long.
    EXPECT_EQ(kDrillLabel, std::string_view("$\xC6\x70:"));
    EXPECT_NE(kDrillLabel, std::string_view("$鑽:"));
}

TEST(CommandLines, BuildersJoinKeywordAndNumbersWithoutBlanks)
{
    const struct {
        const char* name;
        std::string line;
        const char* expected;
    } rows[] = {
        {"X position", positionXLine(12.5), "XMA 12.5"},
        {"negative Y position", positionYLine(-3), "YMA -3"},
        {"zero is one digit", positionXLine(0), "XMA 0"},
        {"negative zero is zero", positionYLine(-0.0), "YMA 0"},
        {"straight move", straightMoveLine(10, 0.25), "MA 10,0.25"},
        {"clockwise arc", arcLine(ArcDirection::Clockwise, -7.07, 7.07, "10"), "AAR -7.07,7.07,10"},
        {"counter-clockwise arc", arcLine(ArcDirection::CounterClockwise, 0, 10, "10"), "AAL 0,10,10"},
        {"radius text passes as given", arcLine(ArcDirection::Clockwise, 5, 0, "5.00"), "AAR 5,0,5.00"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.line, row.expected);
    }
}

// The move lines against their plain joins of the word and the number texts, over values of every text
// shape: whole, decimal, negative, negative zero, tiny and huge with exponents, the longest texts.
TEST(CommandLines, MoveLinesAreTheJoinOfWordAndNumberTexts)
{
    const double values[] = {0,
                             -0.0,
                             1,
                             -7.07,
                             0.25,
                             12.345678901234567,
                             -1e-5,
                             1e15,
                             -1e300,
                             1.5e-308,
                             -1.7976931348623157e308,
                             123456789012345.6,
                             0.1 + 0.2};
    for (const double x : values) {
        for (const double y : values) {
            SCOPED_TRACE(testing::Message() << x << " " << y);
            EXPECT_EQ(straightMoveLine(x, y), "MA " + numberText(x) + "," + numberText(y));
            EXPECT_EQ(arcLine(ArcDirection::Clockwise, x, y, "12.50"),
                      "AAR " + numberText(x) + "," + numberText(y) + ",12.50");
            EXPECT_EQ(arcLine(ArcDirection::CounterClockwise, x, y, ""),
                      "AAL " + numberText(x) + "," + numberText(y) + ",");
        }
    }
}

// Whole hundredths, the command coordinates' own values, are written from their digits: every text must be the
// default number text, over every count of digits up to the largest such value, and for the doubles just
// beside them, which are no whole hundredths and take the general conversion.
TEST(CommandLines, WholeHundredthsAreWrittenAsTheirDefaultTexts)
{
    std::vector<double> hundredths = {0,   1,   5,     9,    10,       50,   99,       100,
                                      101, 110, 12345, 1e12, 1e13 - 1, 1e13, 1e13 + 1, 1e15};
    std::mt19937_64 random(11);
    for (int index = 0; index < 20000; ++index) {
        const std::uint64_t limit = std::uint64_t{1} << (random() % 45 + 1);
        hundredths.push_back(static_cast<double>(random() % limit));
    }
    for (const double whole : hundredths) {
        for (const double sign : {1.0, -1.0}) {
            const double value = sign * whole / 100;
            for (const double x : {value, std::nextafter(value, 1e300), std::nextafter(value, -1e300)}) {
                SCOPED_TRACE(testing::Message() << whole << " hundredths, " << x);
                ASSERT_EQ(positionXLine(x), "XMA " + numberText(x));
                ASSERT_EQ(positionYLine(-x), "YMA " + numberText(-x));
                ASSERT_EQ(straightMoveLine(x, value), "MA " + numberText(x) + "," + numberText(value));
            }
        }
    }
}

// Expected texts: the value rounded as ROUND does (15 digits, then half away from zero), divided by 100.
TEST(CommandNumbers, CoordinatesAreRoundedToWholeHundredthsThenScaled)
{
    const struct {
        double hundredths;
        int axisFactor;
        const char* expected;
    } rows[] = {
        {1234.5, 1, "12.35"}, // the tie goes away from zero
        {1234.49, 1, "12.34"},
        {-1234.5, 1, "-12.35"},
        {1250, -1, "-12.5"}, // a target at 12.5 with the X axis reversed
        {-1250, -1, "12.5"},
        {1000, 1, "10"}, // whole values take no point
        {0, -1, "0"},    // never "-0"
        {-0.4, 1, "0"},  // rounds to zero: no sign left
        {-0.5, 1, "-0.01"},
        {707.2856635, 1, "7.07"},
        {100.00000000000001, 1, "1"},
        {1e17, 1, "1E+15"}, // far out the default text takes the exponent form
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.hundredths) + " x " + std::to_string(row.axisFactor));
        EXPECT_EQ(numberText(commandCoordinate(row.hundredths, row.axisFactor)), row.expected);
    }
}

TEST(CommandNumbers, ArcRadiusKeepsFourDecimalsCircleRadiusTextTwo)
{
    const struct {
        double hundredths;
        const char* arc;
        const char* circle;
    } rows[] = {
        {1234.5678, "12.3457", "12.35"}, {500, "5", "5.00"}, // five drawing units: "5" on an arc, "5.00" on a circle
        {1000, "10", "10.00"},           {0.004, "0", "0.00"},
        {99999.996, "1000", "1000.00"}, // the carry runs through every digit
        {2.675, "0.0268", "0.03"},      // the double lies just below 2.675; its 15-digit text is the tie
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.hundredths);
        EXPECT_EQ(numberText(arcRadius(row.hundredths)), row.arc);
        EXPECT_EQ(circleRadiusText(row.hundredths), row.circle);
    }
}

TEST(CommandNumbers, CircleCentreIsRoundedBeforeAnyAxisFactor)
{
    EXPECT_EQ(numberText(circleCentreCoordinate(1234.5)), "12.35");
    EXPECT_EQ(numberText(circleCentreCoordinate(-1234.5)), "-12.35");
    EXPECT_EQ(numberText(circleCentreCoordinate(-0.3)), "0");
}

// Whole values skip the rounded text; every value must still give the very double the text gives, sign of
// zero included, for both axis directions and for a circle's centre.
TEST(CommandNumbers, CoordinatesMatchTheRoundTripThroughTextBitForBit)
{
    std::vector<double> values = {0.0,
                                  -0.0,
                                  1,
                                  -1,
                                  3,
                                  1e15 - 1,
                                  -(1e15 - 1),
                                  1e15,
                                  -1e15,
                                  1e15 + 2,
                                  9e15,
                                  1e17,
                                  0.5,
                                  -0.5,
                                  2.5,
                                  -2.5,
                                  1234.5,
                                  1234.49,
                                  -0.4,
                                  1e-300,
                                  4e-320,
                                  std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity(),
                                  std::nan("")};
    std::mt19937_64 random(3);
    for (int index = 0; index < 2000; ++index) {
        const double whole = static_cast<double>(static_cast<std::int64_t>(random() % 2000000000001) - 1000000000000);
        values.push_back(whole);
        values.push_back(whole + std::ldexp(static_cast<double>(random() % 1024), -10));
        values.push_back(std::ldexp(whole, static_cast<int>(random() % 40)));
    }
    // Fractions on both sides of a half and near the largest values whose rounding skips the text: the
    // nearest doubles to k + 0.5 +- 0.01, to k + 0.5, and random fractions at every magnitude up to 1e14.
    for (const double whole : {0.0, 1.0, 7.0, 1234.0, 99999.0, 123456789.0, 9999999999999.0, 1e13, 1e13 - 2}) {
        for (const double offset : {0.49, 0.5, 0.51, 0.99, 0.01, 0.495, 0.505}) {
            for (const double sign : {1.0, -1.0}) {
                const double value = sign * (whole + offset);
                values.push_back(value);
                values.push_back(std::nextafter(value, 0.0));
                values.push_back(std::nextafter(value, sign * 1e300));
            }
        }
    }
    for (int index = 0; index < 20000; ++index) {
        const double magnitude = std::ldexp(1.0, static_cast<int>(random() % 100) - 54);
        const double fraction = static_cast<double>(random() % 1000003) / 1000003.0;
        values.push_back((random() % 2 == 0 ? 1 : -1) * magnitude * (1 + fraction));
    }
    const auto bits = [](double value) { return std::bit_cast<std::uint64_t>(value); };
    for (const double value : values) {
        SCOPED_TRACE(value);
        const double literal = textToNumber(ROUND(value, 0));
        for (const int axisFactor : {1, -1})
            EXPECT_EQ(bits(commandCoordinate(value, axisFactor)), bits(axisFactor * literal / 100));
        EXPECT_EQ(bits(circleCentreCoordinate(value)), bits(literal / 100));
    }
}

} // namespace
} // namespace dxfcut
