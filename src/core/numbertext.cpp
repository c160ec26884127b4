// Number texts: the default text of a double, ROUND's fixed decimals, and reading a text as a number.
#include "numbertext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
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

// printf("%.15G") in one conversion into a buffer on the stack. Only ASCII letters come out of it (the E
// of an exponent, INF, NAN), so they are upper-cased by hand: no locale is asked.
std::size_t writeNumberText(double value, char* text)
{
    if (value == 0) { // -0.0 too: a record never says "-0"
        text[0] = '0';
        return 1;
    }
    const char* end = std::to_chars(text, text + kNumberTextRoom, value, std::chars_format::general, 15).ptr;
    for (char* at = text; at != end; ++at)
        if (*at >= 'a' && *at <= 'z')
            *at = static_cast<char>(*at - 'a' + 'A');
    return static_cast<std::size_t>(end - text);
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

double textToNumber(std::string_view text)
{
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
