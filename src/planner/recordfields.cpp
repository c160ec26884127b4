// A record's field texts as the reading rules take them, and records put together from field texts.
#include "recordfields.h"

#include <cstring>

namespace dxfcut {
namespace {

// Copies a field of up to 32 characters as two fixed-size copies from its two ends, which overlap in the
// middle: a few moves, without a call for each of the many short fields of a record.
template <std::size_t Size>
void copyEnds(char* at, const char* from, std::size_t length)
{
    std::memcpy(at, from, Size);
    std::memcpy(at + length - Size, from + length - Size, Size);
}

} // namespace

char* putField(char* at, std::string_view part)
{
    const std::size_t length = part.size();
    const char* from = part.data();
    if (length >= 16 && length <= 32)
        copyEnds<16>(at, from, length);
    else if (length >= 8 && length < 16)
        copyEnds<8>(at, from, length);
    else if (length >= 4 && length < 8)
        copyEnds<4>(at, from, length);
    else if (length > 0 && length < 4) {
        at[0] = from[0];
        at[length / 2] = from[length / 2];
        at[length - 1] = from[length - 1];
    } else if (length > 32) {
        std::memcpy(at, from, length);
    }
    return at + length;
}

std::string joinedRecord(std::string_view kind, std::initializer_list<std::string_view> fields, bool reversed)
{
    std::size_t length = kind.size() + (reversed ? 2 : 0);
    for (const std::string_view field : fields)
        length += field.size() + 1;
    // Sized once and written in place: the record's bytes, copied field by field.
    std::string text(length, ' ');
    char* at = putField(text.data(), kind);
    char separator = ' ';
    for (const std::string_view field : fields) {
        *at++ = separator;
        at = putField(at, field);
        separator = ',';
    }
    if (reversed)
        putField(at, ",B");
    return text;
}

} // namespace dxfcut
