// A record's field texts as the reading rules take them, and records put together from field texts.
#pragma once

#include "planrecord.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace dxfcut {

// The record's field texts left to right, without the reversal mark, taken as the reading rules take them:
// from the right, the leftmost one after the blank that follows the kind word.
// The views point into `record`, which must outlive them. From a field `from` above the first on, the
// fields left of it stay empty: a record's end point needs only its last fields.
template <std::size_t Count>
std::array<std::string_view, Count> recordFields(std::string_view record, std::size_t from = 0)
{
    if (isReversed(record))
        record.remove_suffix(2);
    std::array<std::string_view, Count> fields;
    for (std::size_t field = Count; field-- > 1;) {
        const std::size_t comma = record.rfind(',');
        if (comma == std::string_view::npos)
            return fields;
        fields[field] = record.substr(comma + 1);
        if (field == from)
            return fields;
        record = record.substr(0, comma);
    }
    const std::size_t blank = record.find(' ');
    fields[0] = blank == std::string_view::npos ? std::string_view() : record.substr(blank + 1);
    return fields;
}

// Whether the record's fields are exactly its kind's (`line` for "LINE ", else any kind word): then a record
// formed from some of its field texts reads each of them as this one does, and the parts of a split are
// known without reading them back.
template <std::size_t Count>
bool plainRecordFields(std::string_view record, bool line)
{
    if (isReversed(record))
        record.remove_suffix(2);
    if (line && record.substr(0, 5) != "LINE ")
        return false;
    return static_cast<std::size_t>(std::count(record.begin(), record.end(), ',')) == Count - 1;
}

// Copies `part` to `at` and gives where it ends.
char* putField(char* at, std::string_view part);

// "KIND f1,f2,...", with ",B" when `reversed`: in one string of the length it needs.
std::string joinedRecord(std::string_view kind, std::initializer_list<std::string_view> fields, bool reversed);

} // namespace dxfcut
