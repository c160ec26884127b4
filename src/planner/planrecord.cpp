// Reading plan records: their kind, the reversal mark ",B", and their numbers taken from the right.
#include "planrecord.h"

#include "numbertext.h"

#include <array>
#include <cstddef>
#include <string>

namespace dxfcut {
namespace {

constexpr std::size_t kLineFieldsStart = 5; // after "LINE "

// Character by character: the prefixes are two or three letters, and a comparison of views would call
// memcmp for each of the several tests every record of every pass goes through.
bool startsWith(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (std::size_t at = 0; at < prefix.size(); ++at) {
        if (text[at] != prefix[at])
            return false;
    }
    return true;
}

std::string_view withoutMark(std::string_view record)
{
    return isReversed(record) ? record.substr(0, record.size() - 2) : record;
}

// The record's last `Count` numbers, left to right. Each field is the text after the last "," of what
// is left; the leftmost is what remains from `leftStart` on.
template <std::size_t Count>
std::array<double, Count> numbersFromRight(std::string_view record, std::size_t leftStart)
{
    std::array<double, Count> numbers{};
    std::string_view rest = withoutMark(record);
    for (std::size_t field = Count; field-- > 1;) {
        const std::size_t comma = rest.rfind(',');
        if (comma == std::string_view::npos)
            return numbers; // a record cut short: its missing fields read as 0
        numbers[field] = textToNumber(rest.substr(comma + 1));
        rest = rest.substr(0, comma);
    }
    numbers[0] = leftStart < rest.size() ? textToNumber(rest.substr(leftStart)) : 0;
    return numbers;
}

std::size_t afterKindWord(std::string_view record)
{
    const std::size_t blank = record.find(' ');
    return blank == std::string_view::npos ? record.size() : blank + 1;
}

} // namespace

RecordKind selectionKind(std::string_view record)
{
    if (startsWith(record, "LIN"))
        return RecordKind::Line;
    if (startsWith(record, "ARC"))
        return RecordKind::Arc;
    if (startsWith(record, "CIR"))
        return RecordKind::Circle;
    return RecordKind::Other;
}

bool isReversed(std::string_view record)
{
    const std::size_t comma = record.rfind(',');
    return comma != std::string_view::npos && record.substr(comma + 1) == "B";
}

Line readLine(std::string_view record)
{
    const auto n = numbersFromRight<4>(record, kLineFieldsStart);
    return {{n[0], n[1]}, {n[2], n[3]}};
}

ArcRecord readArc(std::string_view record)
{
    const auto n = numbersFromRight<9>(record, afterKindWord(record));
    return {{{n[0], n[1]}, n[2], n[3], n[4]}, {n[5], n[6]}, {n[7], n[8]}};
}

Circle readCircle(std::string_view record)
{
    const auto n = numbersFromRight<3>(record, afterKindWord(record));
    return {{n[0], n[1]}, n[2]};
}

Segment readSegment(std::string_view record)
{
    if (selectionKind(record) == RecordKind::Arc)
        return readArc(record);
    return readLine(record);
}

SegmentEnds endsOf(const Segment& segment)
{
    if (const ArcRecord* arc = std::get_if<ArcRecord>(&segment))
        return {arc->atEndAngle, arc->atStartAngle};
    const Line& line = std::get<Line>(segment);
    return {line.start, line.end};
}

} // namespace dxfcut
