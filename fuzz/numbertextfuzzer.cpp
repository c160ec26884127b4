// Fuzzes the number texts: default text, ROUND's rounding of the 15-digit decimal, and text to number.
#include "fuzzcheck.h"
#include "numbertext.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

using dxfcut::fuzz::require;
using dxfcut::fuzz::visible;

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::size_t digitsFrom(std::string_view text, std::size_t at)
{
    while (at < text.size() && isDigit(text[at]))
        ++at;
    return at;
}

// The grammar of a number, written again here: [+-] (digits [. [digits]] | . digits) [(E|e) [+-] digits].
std::size_t grammarLength(std::string_view text)
{
    std::size_t at = (!text.empty() && (text[0] == '+' || text[0] == '-')) ? 1 : 0;
    const std::size_t integerEnd = digitsFrom(text, at);
    std::size_t end = integerEnd;
    if (end < text.size() && text[end] == '.') {
        const std::size_t fractionEnd = digitsFrom(text, end + 1);
        if (integerEnd > at || fractionEnd > end + 1)
            end = fractionEnd;
    }
    if (end == at)
        return 0;
    if (end < text.size() && (text[end] == 'E' || text[end] == 'e')) {
        std::size_t exponent = end + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-'))
            ++exponent;
        const std::size_t exponentEnd = digitsFrom(text, exponent);
        if (exponentEnd > exponent)
            end = exponentEnd;
    }
    return end;
}

bool sameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Any text: the prefix is the grammar's, and its value is the correctly rounded one (glibc's strtod is,
// and on a text of decimal digits only it reads what the grammar matched and nothing else).
void checkReading(std::string_view text)
{
    const double number = dxfcut::textToNumber(text);
    std::size_t start = 0;
    while (start < text.size() && text[start] == ' ')
        ++start;
    const std::string_view rest = text.substr(start);
    const std::size_t length = grammarLength(rest);
    require(dxfcut::numberPrefixLength(rest) == length, "numberPrefixLength is the grammar's prefix", visible(text));
    const double expected = length == 0 ? 0.0 : std::strtod(std::string(rest.substr(0, length)).c_str(), nullptr);
    require(sameBits(number, expected), "textToNumber reads the prefix correctly rounded",
            visible(text) + " read as " + std::to_string(number));
}

std::string printfText(double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15G", value);
    const std::string text = buffer;
    return text == "-0" ? "0" : text;
}

// A decimal as digits and the place of its point: value = digits * 10^(pointAt - digits.size()).
struct Decimal {
    bool negative = false;
    std::string digits;
    long pointAt = 0; // how many of `digits` stand before the point (may be negative or past the end)
};

// The default text ("-1.5E-07", "123.25") as a decimal, read character by character.
Decimal decimalOf(const std::string& text)
{
    Decimal decimal;
    std::size_t at = 0;
    decimal.negative = text[0] == '-';
    if (decimal.negative)
        ++at;
    bool seenPoint = false;
    for (; at < text.size() && text[at] != 'E'; ++at) {
        if (text[at] == '.') {
            seenPoint = true;
            continue;
        }
        decimal.digits.push_back(text[at]);
        if (!seenPoint)
            ++decimal.pointAt;
    }
    if (at < text.size())
        decimal.pointAt += std::atol(text.c_str() + at + 1);
    return decimal;
}

// ROUND worked out by hand on the 15-digit decimal: keep `places` decimals, add one to the last kept
// digit when the first dropped one is 5 or more (half away from zero), pad, no "-" on zero.
std::string roundedByHand(const Decimal& decimal, int places)
{
    const long keep = decimal.pointAt + places;
    std::string digits;
    for (long index = 0; index < keep; ++index)
        digits.push_back(index >= 0 && index < static_cast<long>(decimal.digits.size())
                             ? decimal.digits[static_cast<std::size_t>(index)]
                             : '0');
    const bool roundUp = keep >= 0 && keep < static_cast<long>(decimal.digits.size()) &&
                         decimal.digits[static_cast<std::size_t>(keep)] >= '5';
    if (roundUp) {
        std::size_t index = digits.size();
        while (index > 0 && digits[index - 1] == '9')
            digits[--index] = '0';
        if (index == 0)
            digits.insert(digits.begin(), '1');
        else
            ++digits[index - 1];
    }
    while (digits.size() < static_cast<std::size_t>(places) + 1)
        digits.insert(digits.begin(), '0');
    const std::size_t integerDigits = digits.size() - static_cast<std::size_t>(places);
    std::size_t first = 0;
    while (first + 1 < integerDigits && digits[first] == '0')
        ++first;
    std::string text = digits.substr(first, integerDigits - first);
    if (places > 0)
        text += "." + digits.substr(integerDigits);
    const bool zero = digits.find_first_not_of('0') == std::string::npos;
    return (decimal.negative && !zero) ? "-" + text : text;
}

void checkDefaultText(double value, const std::string& text)
{
    const std::string shown = std::to_string(value) + " (" + printfText(value) + ")";
    require(text != "-0", "the default text is never -0", shown);
    require(text == printfText(value), "the default text is printf %.15G", shown + " gave " + text);
    // Within 5E-15 of the largest double, 15 digits round up past it and read back as infinite; records
    // stay below 1E+300, so the read-back is asked of those values only.
    if (std::fabs(value) < 1e300)
        require(dxfcut::numberText(dxfcut::textToNumber(text)) == text, "the default text reads back to itself", text);
}

void checkRounding(double value, const std::string& text)
{
    const Decimal decimal = decimalOf(text);
    for (int places = 0; places <= 6; ++places) {
        const std::string rounded = dxfcut::ROUND(value, places);
        const std::string shown = text + " to " + std::to_string(places) + " decimals gave " + rounded;
        const std::size_t point = rounded.find('.');
        const std::size_t decimals = point == std::string::npos ? 0 : rounded.size() - point - 1;
        require(decimals == static_cast<std::size_t>(places), "ROUND writes exactly d decimals", shown);
        const bool allZero = rounded.find_first_of("123456789") == std::string::npos;
        require(!(allZero && rounded[0] == '-'), "ROUND writes no - on zero", shown);
        require(rounded == roundedByHand(decimal, places), "ROUND rounds the 15-digit decimal half away from zero",
                shown + ", by hand " + roundedByHand(decimal, places));
    }
    // No decimals at all, whether asked for 0 or fewer.
    require(dxfcut::ROUND(value, -1) == dxfcut::ROUND(value, 0), "ROUND with d < 0 is ROUND with d = 0", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkReading(text);

    // The first eight bytes (zeros where the input is shorter) are the double under test.
    double value = 0;
    std::memcpy(&value, data, size < sizeof value ? size : sizeof value);
    const std::string defaultText = dxfcut::numberText(value);
    if (!std::isfinite(value)) {
        (void)dxfcut::ROUND(value, 2); // no record holds one; it must only come back without harm
        return 0;
    }
    checkDefaultText(value, defaultText);
    checkRounding(value, defaultText);
    return 0;
}
