// Number texts: the default text of a double, ROUND's fixed decimals, and reading a text as a number.
#include "numbertext.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace dxfcut {
namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::size_t skipDigits(std::string_view text, std::size_t at)
{
    while (at < text.size() && isDigit(text[at]))
        ++at;
    return at;
}

} // namespace

std::size_t numberPrefixLength(std::string_view text)
{
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        ++at;
    const std::size_t integerEnd = skipDigits(text, at);
    const bool hasInteger = integerEnd > at;
    at = integerEnd;
    bool hasFraction = false;
    if (at < text.size() && text[at] == '.') {
        const std::size_t fractionEnd = skipDigits(text, at + 1);
        hasFraction = fractionEnd > at + 1;
        if (hasInteger || hasFraction)
            at = fractionEnd;
    }
    if (!hasInteger && !hasFraction)
        return 0;
    if (at < text.size() && (text[at] == 'E' || text[at] == 'e')) {
        std::size_t exponentAt = at + 1;
        if (exponentAt < text.size() && (text[exponentAt] == '+' || text[exponentAt] == '-'))
            ++exponentAt;
        const std::size_t exponentEnd = skipDigits(text, exponentAt);
        if (exponentEnd > exponentAt)
            at = exponentEnd;
    }
    return at;
}

namespace {

// Decides whether a number that from_chars found out of range overflows (true) or underflows:
// the decimal exponent of its first significant digit is above or below zero.
bool overflows(std::string_view number)
{
    std::size_t at = (number[0] == '+' || number[0] == '-') ? 1 : 0;
    std::int64_t leadingExponent = 0; // exponent of the first significant digit, before the E part
    bool seenPoint = false;
    bool seenSignificant = false;
    std::int64_t digitsBeforePoint = 0;
    std::int64_t zerosAfterPoint = 0;
    for (; at < number.size() && number[at] != 'e' && number[at] != 'E'; ++at) {
        const char c = number[at];
        if (c == '.') {
            seenPoint = true;
        } else if (!seenSignificant && c == '0') {
            if (seenPoint)
                ++zerosAfterPoint;
        } else {
            seenSignificant = true;
            if (!seenPoint)
                ++digitsBeforePoint;
        }
    }
    leadingExponent = digitsBeforePoint > 0 ? digitsBeforePoint - 1 : -(zerosAfterPoint + 1);
    std::int64_t exponent = 0;
    if (at < number.size()) {
        ++at;
        const bool negative = at < number.size() && number[at] == '-';
        if (at < number.size() && (number[at] == '+' || number[at] == '-'))
            ++at;
        for (; at < number.size(); ++at)
            exponent = std::min<std::int64_t>(exponent * 10 + (number[at] - '0'), 1'000'000'000'000);
        if (negative)
            exponent = -exponent;
    }
    return leadingExponent + exponent > 0;
}

// Adds one to a string of decimal digits, growing it by a digit when every digit carries.
void incrementDigits(std::string& digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

} // namespace

namespace {

// printf("%.15G") by one conversion with 15 digits. Only ASCII letters come out of it (the E of an exponent,
// INF, NAN), so they are upper-cased by hand: no locale is asked.
std::size_t writeRoundedToFifteen(double value, char* text)
{
    const char* end = std::to_chars(text, text + kNumberTextRoom, value, std::chars_format::general, 15).ptr;
    for (char* at = text; at != end; ++at)
        if (*at >= 'a' && *at <= 'z')
            *at = static_cast<char>(*at - 'a' + 'A');
    return static_cast<std::size_t>(end - text);
}

// The significant digits of a decimal, without a sign or trailing zeros, and the exponent of the first one.
struct Digits {
    char digits[32]; // 15 digits, and room for a copy of 16 bytes from any of them
    std::size_t count = 0;
    int exponent = 0;
    std::uint64_t whole = 0; // the 15 digits as one whole number, trailing zeros and all
};

// Powers of ten up to 10^22, each exact in a double: 5^22 still fits its 53-bit significand.
constexpr int kLargestExactPower = 22;
constexpr auto kPowersOfTen = [] {
    std::array<double, kLargestExactPower + 1> powers{};
    double power = 1;
    for (double& entry : powers) {
        entry = power;
        power *= 10;
    }
    return powers;
}();

// "00" to "99": two digits at a time.
constexpr auto kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (std::size_t pair = 0; pair < 100; ++pair) {
        pairs[2 * pair] = static_cast<char>('0' + pair / 10);
        pairs[2 * pair + 1] = static_cast<char>('0' + pair % 10);
    }
    return pairs;
}();

// A number below 100,000 as exactly five digits, leading zeros and all.
void writeFiveDigits(std::uint32_t number, char* text)
{
    const std::uint32_t lastFour = number % 10'000;
    text[0] = static_cast<char>('0' + number / 10'000);
    std::memcpy(text + 1, kDigitPairs.data() + 2 * (lastFour / 100), 2);
    std::memcpy(text + 3, kDigitPairs.data() + 2 * (lastFour % 100), 2);
}

// A double as the sum of two halves of 26 bits each, whose products with each other are exact.
struct SplitDouble {
    double high;
    double low;
};
constexpr SplitDouble split(double value)
{
    const double scaled = value * 134217729.0; // 2^27 + 1
    const double high = scaled - (scaled - value);
    return {high, value - high};
}

// The powers of ten in halves, split once.
constexpr auto kSplitPowersOfTen = [] {
    std::array<SplitDouble, kLargestExactPower + 1> powers{};
    for (std::size_t exponent = 0; exponent < powers.size(); ++exponent)
        powers[exponent] = split(kPowersOfTen[exponent]);
    return powers;
}();

// The product of two doubles as its rounded value and the exact error of that rounding (Dekker's product:
// plain multiplications and additions, nothing fused, so every processor and emulator gives the same).
struct ExactProduct {
    double rounded;
    double error;
};

// The product of a double and 10^exponent (0 to 22), whose halves are known beforehand.
ExactProduct exactProduct(double a, std::size_t exponent)
{
    const double rounded = a * kPowersOfTen[exponent];
    const SplitDouble x = split(a);
    const SplitDouble& y = kSplitPowersOfTen[exponent];
    const double error = ((x.high * y.high - rounded) + x.high * y.low + x.low * y.high) + x.low * y.low;
    return {rounded, error};
}

// The value's 15 significant digits rounded as "%.15G" rounds them, from the exact product of the value and a
// power of ten. False where that is not sure or not quick: a magnitude below 1E-8 or from 1E+15 (no exact power
// of ten scales it to 15 digits), or a product within 1E-9 of a half step of the fifteenth digit, exact halves
// among them: those are left to the exact conversion.
bool fifteenDigits(double value, Digits& digits)
{
    // The decimal exponent of the first digit is this or one more: 2^binary <= |value| < 2^(binary + 1).
    const int binary = static_cast<int>((std::bit_cast<std::uint64_t>(value) >> 52) & 0x7FF) - 1023;
    int exponent = (binary * 78913) >> 18; // floor(binary * log10(2)) for every binary exponent of a double
    if (exponent < 14 - kLargestExactPower || exponent > 14)
        return false;
    const double magnitude = std::fabs(value);
    ExactProduct scaled = exactProduct(magnitude, static_cast<std::size_t>(14 - exponent));
    if (scaled.rounded >= 1e15) { // rounding never carries a product across a power of ten it can hold
        if (++exponent > 14)
            return false;
        scaled = exactProduct(magnitude, static_cast<std::size_t>(14 - exponent));
    }
    // Below 2^52 the addition rounds to the nearest whole number; what is left of the product is then exact to
    // far better than 1E-9.
    const double nearest = (scaled.rounded + 0x1p52) - 0x1p52;
    const double left = (scaled.rounded - nearest) + scaled.error;
    if (std::fabs(std::fabs(left) - 0.5) < 1e-9)
        return false;
    auto number = static_cast<std::uint64_t>(nearest);
    if (left > 0.5)
        ++number;
    else if (left < -0.5)
        --number;
    if (number == 1'000'000'000'000'000) { // 9.999999999999997 and the like round up to one digit more
        number /= 10;
        ++exponent;
    }
    digits.exponent = exponent;
    digits.whole = number;
    digits.count = 15;
    // Three groups of five, independent of each other: one division per digit in a row would be slower.
    const std::uint64_t lastTen = number % 10'000'000'000;
    const auto middle = static_cast<std::uint32_t>(lastTen / 100'000);
    const auto last = static_cast<std::uint32_t>(lastTen % 100'000);
    writeFiveDigits(static_cast<std::uint32_t>(number / 10'000'000'000), digits.digits);
    writeFiveDigits(middle, digits.digits + 5);
    writeFiveDigits(last, digits.digits + 10);
    // Whole groups of zeros at the end go at once, the zeros before them one by one.
    if (last == 0)
        digits.count = middle == 0 ? 5 : 10;
    while (digits.count > 1 && digits.digits[digits.count - 1] == '0')
        --digits.count;
    return true;
}

// Up to 15 digits, copied as 16 bytes at once: both the digits and the text have room beyond their ends.
char* writeDigits(char* text, const char* digits, std::size_t count)
{
    std::memcpy(text, digits, 16);
    return text + count;
}

// The digits as "%.15G" places them: the exponent form below 1E-4 and from 1E+15, the plain decimal between.
std::size_t writeDecimal(bool negative, const Digits& digits, char* text)
{
    char* at = text;
    if (negative)
        *at++ = '-';
    const int exponent = digits.exponent;
    const std::size_t count = digits.count;
    if (exponent < -4 || exponent >= 15) {
        *at++ = digits.digits[0];
        if (count > 1) {
            *at++ = '.';
            at = writeDigits(at, digits.digits + 1, count - 1);
        }
        *at++ = 'E';
        *at++ = exponent < 0 ? '-' : '+';
        const int magnitude = exponent < 0 ? -exponent : exponent;
        if (magnitude >= 100)
            *at++ = static_cast<char>('0' + magnitude / 100);
        *at++ = static_cast<char>('0' + magnitude / 10 % 10);
        *at++ = static_cast<char>('0' + magnitude % 10);
    } else if (exponent < 0) {
        *at++ = '0';
        *at++ = '.';
        for (int zero = 0; zero < -exponent - 1; ++zero)
            *at++ = '0';
        at = writeDigits(at, digits.digits, count);
    } else if (static_cast<std::size_t>(exponent) + 1 >= count) {
        at = writeDigits(at, digits.digits, count);
        for (std::size_t zero = count; zero < static_cast<std::size_t>(exponent) + 1; ++zero)
            *at++ = '0';
    } else {
        const std::size_t integerDigits = static_cast<std::size_t>(exponent) + 1;
        at = writeDigits(at, digits.digits, integerDigits);
        *at++ = '.';
        at = writeDigits(at, digits.digits + integerDigits, count - integerDigits);
    }
    return static_cast<std::size_t>(at - text);
}

} // namespace

// printf("%.15G"): the digits from one exact multiplication where they are sure, else the exact conversion
// (subnormal values, infinities and NaN among them).
std::size_t writeNumberText(double value, char* text)
{
    if (value == 0) { // -0.0 too: a record never says "-0"
        text[0] = '0';
        return 1;
    }
    Digits digits;
    if (!std::isnormal(value) || !fifteenDigits(value, digits))
        return writeRoundedToFifteen(value, text);
    return writeDecimal(value < 0, digits, text);
}

namespace {

// The double the written digits read as: the whole number of 15 digits (below 2^53) over a power of ten up to
// 10^22, both exact, so one division rounds as the correct reading of the text rounds; the same real number
// written without its trailing zeros or with an exponent reads as the same double.
double valueOfDigits(bool negative, const Digits& digits)
{
    const double magnitude =
        static_cast<double>(digits.whole) / kPowersOfTen[static_cast<std::size_t>(14 - digits.exponent)];
    return negative ? -magnitude : magnitude;
}

} // namespace

WrittenNumber writeNumberTextAndValue(double value, char* text)
{
    if (value == 0) {
        text[0] = '0';
        return {1, 0.0};
    }
    Digits digits;
    // fifteenDigits keeps the first digit's exponent from 14 - 22 on: the division's power is exact.
    if (!std::isnormal(value) || !fifteenDigits(value, digits)) {
        const std::size_t length = writeRoundedToFifteen(value, text);
        return {length, textToNumber(std::string_view(text, length))};
    }
    const std::size_t length = writeDecimal(value < 0, digits, text);
    // A value just below 1E+15 that rounds up to it has its first digit one place higher: read its text.
    if (digits.exponent > 14)
        return {length, textToNumber(std::string_view(text, length))};
    return {length, valueOfDigits(value < 0, digits)};
}

void appendNumberText(std::string& text, double value)
{
    char buffer[kNumberTextRoom];
    text.append(buffer, writeNumberText(value, buffer));
}

std::string numberText(double value)
{
    char buffer[kNumberTextRoom];
    return std::string(buffer, writeNumberText(value, buffer));
}

std::string ROUND(double value, int decimals)
{
    if (!std::isfinite(value))
        return numberText(value);
    const int places = std::max(decimals, 0);

    // 15 significant digits d.dddddddddddddde±x: the decimal that gets rounded.
    char buffer[64];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, 14);
    const std::string_view scientific(buffer, static_cast<std::size_t>(written.ptr - buffer));
    const std::size_t exponentAt = scientific.find('e');
    std::string significand;
    for (char c : scientific.substr(0, exponentAt))
        if (c != '.')
            significand.push_back(c);
    int exponent = 0;
    std::from_chars(scientific.data() + exponentAt + 1 + (scientific[exponentAt + 1] == '+' ? 1 : 0),
                    scientific.data() + scientific.size(), exponent);

    // Keep the digits down to the last wanted decimal; the one after it decides the rounding.
    const long keep = static_cast<long>(exponent) + 1 + places;
    std::string scaled; // |value| * 10^places, rounded, as decimal digits
    if (keep < 0) {
        scaled = "0";
    } else if (keep >= static_cast<long>(significand.size())) {
        scaled = significand + std::string(static_cast<std::size_t>(keep) - significand.size(), '0');
    } else {
        scaled = significand.substr(0, static_cast<std::size_t>(keep));
        if (scaled.empty())
            scaled.push_back('0'); // not `= "0"`: GCC 12 at -O3 takes that for an overlapping copy (-Wrestrict)
        if (significand[static_cast<std::size_t>(keep)] >= '5')
            incrementDigits(scaled);
    }

    const bool isZero = scaled.find_first_not_of('0') == std::string::npos;
    if (scaled.size() <= static_cast<std::size_t>(places))
        scaled.insert(0, static_cast<std::size_t>(places) + 1 - scaled.size(), '0');
    std::string text = (value < 0 && !isZero) ? "-" : "";
    const std::size_t integerDigits = scaled.size() - static_cast<std::size_t>(places);
    const std::size_t firstDigit = std::min(scaled.find_first_not_of('0'), integerDigits - 1);
    text.append(scaled, firstDigit, integerDigits - firstDigit);
    if (places > 0) {
        text.push_back('.');
        text.append(scaled, integerDigits, std::string::npos);
    }
    return text;
}

namespace {

// The plain decimal most values of a drawing are, [+-] digits [. digits] of at most 19 digits and no exponent,
// read in one pass: its digits as a whole number below 2^53 and a power of ten up to 10^22 are both exact, so
// one division gives the correctly rounded value, as the general reading would. False for every other text,
// which takes the general reading.
bool readPlainDecimal(std::string_view text, double& value)
{
    std::size_t at = 0;
    while (at < text.size() && text[at] == ' ')
        ++at;
    const bool negative = at < text.size() && text[at] == '-';
    if (at < text.size() && (text[at] == '-' || text[at] == '+'))
        ++at;
    std::uint64_t digits = 0;
    const std::size_t integerStart = at;
    for (; at < text.size() && isDigit(text[at]); ++at)
        digits = digits * 10 + static_cast<std::uint64_t>(text[at] - '0');
    std::size_t digitCount = at - integerStart;
    std::size_t decimals = 0;
    if (at < text.size() && text[at] == '.') {
        const std::size_t fractionStart = ++at;
        for (; at < text.size() && isDigit(text[at]); ++at)
            digits = digits * 10 + static_cast<std::uint64_t>(text[at] - '0');
        decimals = at - fractionStart;
        digitCount += decimals;
    }
    // Beyond 19 digits the whole number may have wrapped: the general reading takes it.
    if (digitCount == 0 || digitCount > 19 || digits > (std::uint64_t{1} << 53) || decimals > kLargestExactPower)
        return false;
    if (at < text.size() && (text[at] == 'E' || text[at] == 'e'))
        return false;
    const double magnitude = static_cast<double>(digits) / kPowersOfTen[decimals];
    value = negative ? -magnitude : magnitude;
    return true;
}

} // namespace

double textToNumber(std::string_view text)
{
    double plain = 0;
    if (readPlainDecimal(text, plain))
        return plain;
    const std::size_t start = std::min(text.find_first_not_of(' '), text.size());
    std::string_view number = text.substr(start);
    number = number.substr(0, numberPrefixLength(number));
    if (number.empty())
        return 0;
    const bool negative = number[0] == '-';
    const std::string_view unsignedNumber = (number[0] == '+' || number[0] == '-') ? number.substr(1) : number;
    double value = 0;
    const auto result = std::from_chars(unsignedNumber.data(), unsignedNumber.data() + unsignedNumber.size(), value);
    if (result.ec == std::errc::result_out_of_range)
        value = overflows(unsignedNumber) ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -value : value;
}

} // namespace dxfcut
