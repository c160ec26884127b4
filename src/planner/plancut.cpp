// The cuts of a plan as typed values: a line or an arc in its cutting direction, or a circle.
#include "plancut.h"

namespace dxfcut {

std::optional<Cut> readCut(std::string_view record)
{
    switch (recordKind(record)) {
    case RecordKind::Line: return LineCut{readLine(record), isReversed(record)};
    case RecordKind::Arc: return ArcCut{readArc(record), isReversed(record)};
    case RecordKind::Circle: return CircleCut{readCircle(record)};
    default: return std::nullopt;
    }
}

Cut segmentCut(const Segment& segment, bool reversed)
{
    if (const ArcRecord* arc = std::get_if<ArcRecord>(&segment))
        return ArcCut{*arc, reversed};
    return LineCut{std::get<Line>(segment), reversed};
}

} // namespace dxfcut
