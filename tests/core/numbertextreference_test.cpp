// The default number text against the road it took before: the shortest digits where they are 15 or fewer.
#include "numbertext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <string_view>

namespace dxfcut {
namespace {

// The earlier numberText, kept word for word as the judge of sameness: the shortest digits that read back as
// the value when they are 15 or fewer, else to_chars with 15 digits and locale toupper.
// printf("%.15G") by way of the shortest digits that read back as the value: when those are 15 or fewer,
// they are exactly the digits "%.15G" keeps (the value lies far closer to them than half a step of the
// fifteenth digit), and finding them is several times quicker than rounding to 15 digits. Not so for
// subnormal values, whose steps are coarse: they take the slow road.
std::string referenceNumberText(double value)
{
    if (value == 0)
        return "0";
    char buffer[64];
    const auto shortest = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string_view scientific(buffer, static_cast<std::size_t>(shortest.ptr - buffer));
    const std::size_t exponentAt = scientific.find('e');
    std::string digits;
    for (char c : scientific.substr(value < 0 ? 1 : 0, exponentAt - (value < 0 ? 1 : 0)))
        if (c != '.')
            digits.push_back(c);
    if (exponentAt == std::string_view::npos || digits.size() > 15 || !std::isnormal(value)) {
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
        std::string text(buffer, result.ptr);
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        return text;
    }
    int exponent = 0;
    const char* exponentText = scientific.data() + exponentAt + 1;
    std::from_chars(exponentText + (*exponentText == '+' ? 1 : 0), scientific.data() + scientific.size(), exponent);

    std::string text = value < 0 ? "-" : "";
    if (exponent < -4 || exponent >= 15) {
        text.push_back(digits[0]);
        if (digits.size() > 1)
            text.append(".").append(digits, 1, std::string::npos);
        const int magnitude = exponent < 0 ? -exponent : exponent;
        text.append(exponent < 0 ? "E-" : "E+").append(magnitude < 10 ? "0" : "").append(std::to_string(magnitude));
    } else if (exponent < 0) {
        text.append("0.").append(static_cast<std::size_t>(-exponent - 1), '0').append(digits);
    } else if (static_cast<std::size_t>(exponent) + 1 >= digits.size()) {
        text.append(digits).append(static_cast<std::size_t>(exponent) + 1 - digits.size(), '0');
    } else {
        text.append(digits, 0, static_cast<std::size_t>(exponent) + 1)
            .append(".")
            .append(digits, static_cast<std::size_t>(exponent) + 1, std::string::npos);
    }
    return text;
}

// Each family of doubles a record can meet, or that lies at an edge of the text's rules.
struct Family {
    const char* name;
    double (*draw)(std::mt19937_64& random);
};

double anyBits(std::mt19937_64& random)
{
    return std::bit_cast<double>(random());
}

double subnormal(std::mt19937_64& random)
{
    const double value = std::bit_cast<double>(random() & ((std::uint64_t{1} << 52) - 1));
    return random() & 1 ? -value : value;
}

double wholeNumber(std::mt19937_64& random)
{
    const int digits = static_cast<int>(random() % 18) + 1;
    const double value = std::trunc(std::uniform_real_distribution<double>(0, 1)(random) * std::pow(10.0, digits));
    return random() & 1 ? -value : value;
}

// A random decimal of `digits` significant digits at any magnitude: the shortest text of most of these has
// exactly that many digits.
double decimalOfDigits(std::mt19937_64& random, int digits)
{
    const std::uint64_t low = static_cast<std::uint64_t>(std::pow(10.0, digits - 1));
    const std::uint64_t significand = low + random() % (9 * low);
    const int exponent = static_cast<int>(random() % 600) - 300;
    char text[64];
    std::snprintf(text, sizeof text, "%s%llue%d", random() & 1 ? "-" : "", static_cast<unsigned long long>(significand),
                  exponent);
    return std::strtod(text, nullptr);
}

double fifteenDigits(std::mt19937_64& random)
{
    return decimalOfDigits(random, 15);
}

double sixteenDigits(std::mt19937_64& random)
{
    return decimalOfDigits(random, 16);
}

double seventeenDigits(std::mt19937_64& random)
{
    return decimalOfDigits(random, 17);
}

double fewDigits(std::mt19937_64& random)
{
    return decimalOfDigits(random, static_cast<int>(random() % 14) + 1);
}

// Drawing coordinates of six decimals times a scale of 100, as a read forms them.
double scaledCoordinate(std::mt19937_64& random)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", std::uniform_real_distribution<double>(-5000, 5000)(random));
    return std::strtod(text, nullptr) * 100;
}

// Within a few steps of a half step of the fifteenth digit, where rounding the shortest digits to 15 could go
// the other way than rounding the value: a 15-digit decimal with a 5 after it, nudged by up to 40 steps.
double nearFifteenDigitHalf(std::mt19937_64& random)
{
    const std::uint64_t significand = 100000000000000 + random() % 900000000000000;
    char text[64];
    std::snprintf(text, sizeof text, "%llu5e%d", static_cast<unsigned long long>(significand),
                  static_cast<int>(random() % 600) - 300);
    const double half = std::strtod(text, nullptr);
    const auto steps = static_cast<std::int64_t>(random() % 81) - 40;
    const double value = std::bit_cast<double>(std::bit_cast<std::uint64_t>(half) + static_cast<std::uint64_t>(steps));
    return random() & 1 ? -value : value;
}

std::string printfText(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.15G", value);
    return text;
}

// Within a few steps of 1E+300, where the record check looks, and of the other powers of ten, where the text
// switches between the fixed and the exponent form or rounds up to one digit more.
double nearPowerOfTen(std::mt19937_64& random)
{
    const int exponent = random() % 4 == 0 ? 300 : static_cast<int>(random() % 40) - 20;
    const double power = std::pow(10.0, exponent);
    const auto steps = static_cast<std::int64_t>(random() % 2001) - 1000;
    const double value = std::bit_cast<double>(std::bit_cast<std::uint64_t>(power) + static_cast<std::uint64_t>(steps));
    return random() & 1 ? -value : value;
}

TEST(NumberTextReference, WritesWhatTheEarlierRoadAndPrintfWrite)
{
    const Family families[] = {
        {"any bit pattern", anyBits},
        {"subnormal", subnormal},
        {"whole number", wholeNumber},
        {"15 significant digits", fifteenDigits},
        {"16 significant digits", sixteenDigits},
        {"17 significant digits", seventeenDigits},
        {"1 to 14 significant digits", fewDigits},
        {"scaled coordinate", scaledCoordinate},
        {"near a power of ten", nearPowerOfTen},
        {"near a half step of the fifteenth digit", nearFifteenDigitHalf},
    };
    std::mt19937_64 random(20261225);
    for (const Family& family : families) {
        SCOPED_TRACE(family.name);
        for (int i = 0; i < 400000; ++i) {
            const double value = family.draw(random);
            const std::string expected = referenceNumberText(value);
            ASSERT_EQ(numberText(value), expected) << std::hexfloat << value;
            if (std::isfinite(value) && value != 0) {
                ASSERT_EQ(expected, printfText(value)) << std::hexfloat << value;
            }
            std::string appended = "x";
            appendNumberText(appended, value);
            ASSERT_EQ(appended, "x" + expected) << std::hexfloat << value;
        }
    }
}

TEST(NumberTextReference, EdgeValuesWriteAsBefore)
{
    const double rows[] = {
        0.0,
        -0.0,
        std::numeric_limits<double>::denorm_min(),
        -std::numeric_limits<double>::denorm_min(),
        std::numeric_limits<double>::min(),
        std::nextafter(std::numeric_limits<double>::min(), 0.0),
        std::numeric_limits<double>::max(),
        -std::numeric_limits<double>::max(),
        std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN(),
        1e300,
        std::nextafter(1e300, 0.0),
        9.999999999999999e299,
        9.99999999999999e299,
        1e15,
        999999999999999.0,
        999999999999999.5,
        1e-4,
        9.99999999999999e-5,
        0.1 + 0.2,
        123456789012345678.0,
    };
    for (const double value : rows) {
        SCOPED_TRACE(testing::Message() << std::hexfloat << value);
        EXPECT_EQ(numberText(value), referenceNumberText(value));
    }
}

} // namespace
} // namespace dxfcut
