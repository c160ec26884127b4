// A record's field texts as the reading rules take them, and records put together from field texts.
#pragma once

#include "planrecord.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>

namespace dxfcut {

// Whether the record ends in the reversal mark, as isReversed tells it: its last comma is followed by "B"
// alone exactly where the record ends in ",B". Inline, for the many records taken apart one after another.
inline bool endsReversed(std::string_view record)
{
    return record.size() >= 2 && record[record.size() - 2] == ',' && record.back() == 'B';
}

// The record's field texts left to right, without the reversal mark, taken as the reading rules take them:
// from the right, the leftmost one after the blank that follows the kind word.
// The views point into `record`, which must outlive them. From a field `from` above the first on, the
// fields left of it stay empty: a record's end point needs only its last fields.
template <std::size_t Count>
std::array<std::string_view, Count> recordFields(std::string_view record, std::size_t from = 0)
{
    if (endsReversed(record))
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

// Two neighbouring fields counted from the right, as recordFields gives them: `fromRight` is where the second
// of them stands (0 for the last field). A point's texts stand among a record's last fields, so one pass from
// the right finds them without taking the others apart. A field the record is short of stays empty.
inline std::array<std::string_view, 2> fieldPairFromRight(std::string_view record, std::size_t fromRight)
{
    if (endsReversed(record))
        record.remove_suffix(2);
    std::array<std::string_view, 2> fields;
    std::size_t end = record.size();
    std::size_t field = 0;
    for (std::size_t at = record.size(); at-- > 0;) {
        if (record[at] != ',')
            continue;
        if (field == fromRight) {
            fields[1] = record.substr(at + 1, end - at - 1);
        } else if (field == fromRight + 1) {
            fields[0] = record.substr(at + 1, end - at - 1);
            return fields;
        }
        ++field;
        end = at;
    }
    return fields;
}

// Whether the record's fields are exactly its kind's (`line` for "LINE ", else any kind word): then a record
// formed from some of its field texts reads each of them as this one does, and the parts of a split are
// known without reading them back.
template <std::size_t Count>
bool plainRecordFields(std::string_view record, bool line)
{
    if (endsReversed(record))
        record.remove_suffix(2);
    if (line && record.substr(0, 5) != "LINE ")
        return false;
    return static_cast<std::size_t>(std::count(record.begin(), record.end(), ',')) == Count - 1;
}

// Copies a field of up to 32 characters as two fixed-size copies from its two ends, which overlap in the
// middle: a few moves, without a call for each of the many short fields of a record.
template <std::size_t Size>
void copyFieldEnds(char* at, const char* from, std::size_t length)
{
    std::memcpy(at, from, Size);
    std::memcpy(at + length - Size, from + length - Size, Size);
}

// Copies `part` to `at` and gives where it ends.
inline char* putField(char* at, std::string_view part)
{
    const std::size_t length = part.size();
    const char* from = part.data();
    if (length >= 16 && length <= 32)
        copyFieldEnds<16>(at, from, length);
    else if (length >= 8 && length < 16)
        copyFieldEnds<8>(at, from, length);
    else if (length >= 4 && length < 8)
        copyFieldEnds<4>(at, from, length);
    else if (length > 0 && length < 4) {
        at[0] = from[0];
        at[length / 2] = from[length / 2];
        at[length - 1] = from[length - 1];
    } else if (length > 32) {
        std::memcpy(at, from, length);
    }
    return at + length;
}

// "KIND f1,f2,...", with ",B" when `reversed`: in one string of the length it needs.
std::string joinedRecord(std::string_view kind, std::initializer_list<std::string_view> fields, bool reversed);

} // namespace dxfcut
