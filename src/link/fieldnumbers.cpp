// Recognising numbers in the upload window's fields, by the same grammar textToNumber reads them with.
#include "fieldnumbers.h"

#include <cstddef>

namespace dxfcut {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t skipDigits(std::string_view text, std::size_t at)
{
    while (at < text.size() && isDigit(text[at]))
        ++at;
    return at;
}

std::size_t skipSpaces(std::string_view text, std::size_t at)
{
    while (at < text.size() && text[at] == ' ')
        ++at;
    return at;
}

// Where the number that starts at `at` ends: [+-] (digits [. [digits]] | . digits) [(E|e) [+-] digits].
// `at` itself when there is none.
std::size_t numberEnd(std::string_view text, std::size_t start)
{
    std::size_t at = start;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        ++at;
    const std::size_t integerEnd = skipDigits(text, at);
    bool hasDigits = integerEnd > at;
    at = integerEnd;
    if (at < text.size() && text[at] == '.') {
        const std::size_t fractionEnd = skipDigits(text, at + 1);
        hasDigits = hasDigits || fractionEnd > at + 1;
        if (hasDigits)
            at = fractionEnd;
    }
    if (!hasDigits)
        return start;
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

} // namespace

bool hasLeadingNumber(std::string_view text)
{
    const std::size_t start = skipSpaces(text, 0);
    return numberEnd(text, start) > start;
}

bool isWholeNumber(std::string_view text)
{
    const std::size_t start = skipSpaces(text, 0);
    const std::size_t end = numberEnd(text, start);
    return end > start && skipSpaces(text, end) == text.size();
}

} // namespace dxfcut
