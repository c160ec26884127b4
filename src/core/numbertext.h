// Number texts: the default text of a double, ROUND's fixed decimals, and reading a text as a number.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace dxfcut {

// The default number text: what printf("%.15G") writes, but never "-0".
// 12.5 -> "12.5", 1e-5 -> "1E-05", 1e15 -> "1E+15", -0.0 -> "0".
std::string numberText(double value);

// Room enough for any default number text ("-1.79769313486232E+308" is 22 characters) and for the digits
// written 16 bytes at a time.
inline constexpr std::size_t kNumberTextRoom = 48;
// The default number text written into `text` (kNumberTextRoom characters); returns its length.
std::size_t writeNumberText(double value, char* text);
// A number text as written, and the double that textToNumber reads it as, known without reading it.
struct WrittenNumber {
    std::size_t length = 0;
    double value = 0;
};
// writeNumberText, together with the value its text reads as: a record's numbers can be carried on as the
// record's text gives them, without parsing the text just formed.
WrittenNumber writeNumberTextAndValue(double value, char* text);
// The default number text appended to `text`, with no string of its own on the way.
void appendNumberText(std::string& text, double value);

// Fixed decimals: the value is first written with 15 significant digits, then that decimal is rounded
// half away from zero to `decimals` places (none when decimals <= 0) and padded to exactly that many.
// A result of zero carries no "-". ROUND(2.675, 2) = "2.68", ROUND(-0.005, 2) = "-0.01".
std::string ROUND(double value, int decimals);

// Reads the longest leading number of a text, the way every field and value is read: leading blanks
// skipped (tabs are not), then [+-] (digits [. [digits]] | . digits) [(E|e) [+-] digits]. No such
// prefix reads as 0; a value too small for a double reads as 0, one too large as infinity.
double textToNumber(std::string_view text);

// How many characters of the text, from its first, make the number textToNumber reads: 0 when they make
// none (leading blanks are not skipped here).
std::size_t numberPrefixLength(std::string_view text);

} // namespace dxfcut
