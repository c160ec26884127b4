// Reading plan records: their kind, the reversal mark ",B", and their numbers taken from the right.
#pragma once

#include "geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace dxfcut {

// The travel mark, without which no cut starts.
inline constexpr std::string_view kTravelMark = "UP";

enum class RecordKind { TravelMark, Line, Arc, Circle, Other };

// The kind as the collapse and the emission judge it: by the first two characters ("UP", "LI", "AR", "CI").
// Inline, by the first character and then the second: every pass asks it of every record more than once.
inline RecordKind recordKind(std::string_view record)
{
    if (record.size() < 2)
        return RecordKind::Other;
    const char second = record[1];
    switch (record[0]) {
    case 'U': return second == 'P' ? RecordKind::TravelMark : RecordKind::Other;
    case 'L': return second == 'I' ? RecordKind::Line : RecordKind::Other;
    case 'A': return second == 'R' ? RecordKind::Arc : RecordKind::Other;
    case 'C': return second == 'I' ? RecordKind::Circle : RecordKind::Other;
    default: return RecordKind::Other;
    }
}
// The kind as a group's records are selected and the record after a travel mark is judged: by the first
// three ("LIN", "ARC", "CIR"). Never TravelMark.
RecordKind selectionKind(std::string_view record);

// A record is cut reversed when the text after its last "," is exactly "B".
bool isReversed(std::string_view record);
// The record with ",B" appended: the only change the planner ever makes to a record.
inline std::string reversedRecord(std::string_view record)
{
    return std::string(record) + ",B";
}

// An arc "ARC cx,cy,r,a50,a51,xE,yE,xS,yS", cut clockwise from E to S; hundredths and degrees. The arc's
// startAngle is a50, the angle of S, and its endAngle a51, the angle of E. The two points are kept as written:
// the chaining and the emission use them, never ones worked out again from the angles.
struct ArcRecord : Arc {
    Point atEndAngle;   // E
    Point atStartAngle; // S

    // The box of the arc as drawn, between its written end points.
    std::optional<Bounds> drawnBounds() const { return boundsBetween(atStartAngle, atEndAngle); }
};

// Fields are taken from the right, after dropping a reversal mark; the leftmost one starts after
// "LINE " (the sixth character) or after the blank that follows "ARC" or "CIRCLE". A field that is
// missing or holds no number reads as 0. Hundredths of a drawing unit, angles in degrees.
// A line "LINE x1,y1,x2,y2" is cut from (x1, y1) to (x2, y2); a circle "CIRCLE cx,cy,r" clockwise from its top.
Line readLine(std::string_view record);
ArcRecord readArc(std::string_view record);
Circle readCircle(std::string_view record);

// A record of the chaining pool: any record that does not start with "ARC" is read as a line.
using Segment = std::variant<Line, ArcRecord>;
Segment readSegment(std::string_view record);

// What the chaining sees of a segment: its first and second point. An arc's first point is E, its second S.
struct SegmentEnds {
    Point first;
    Point second;
};
SegmentEnds endsOf(const Segment& segment);
inline SegmentEnds segmentEnds(std::string_view record)
{
    return endsOf(readSegment(record));
}

} // namespace dxfcut
