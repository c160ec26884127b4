// A record's field texts as the reading rules take them, and records put together from field texts.
#include "recordfields.h"

namespace dxfcut {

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
