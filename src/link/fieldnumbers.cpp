// Recognising numbers in the upload window's fields, by the same grammar textToNumber reads them with.
#include "fieldnumbers.h"

#include "numbertext.h"

#include <cstddef>

namespace dxfcut {
namespace {

std::size_t skipSpaces(std::string_view text, std::size_t at)
{
    while (at < text.size() && text[at] == ' ')
        ++at;
    return at;
}

// Where the number that starts at `start` ends; `start` itself when there is none.
std::size_t numberEnd(std::string_view text, std::size_t start)
{
    return start + numberPrefixLength(text.substr(start));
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
