// Reading plan records: their kind, the reversal mark ",B", and their numbers taken from the right.
#pragma once

#include "angles.h"

#include <string>
#include <string_view>

namespace dxfcut {

// The travel mark, without which no cut starts.
inline constexpr std::string_view kTravelMark = "UP";

enum class RecordKind { TravelMark, Line, Arc, Circle, Other };

// The kind as the collapse and the emission judge it: by the first two characters ("UP", "LI", "AR", "CI").
RecordKind recordKind(std::string_view record);
// The kind as a group's records are selected and the record after a travel mark is judged: by the first
// three ("LIN", "ARC", "CIR"). Never TravelMark.
RecordKind selectionKind(std::string_view record);

// A record is cut reversed when the text after its last "," is exactly "B".
bool isReversed(std::string_view record);
// The record with ",B" appended: the only change the planner ever makes to a record.
inline std::string reversedRecord(std::string_view record) { return std::string(record) + ",B"; }

// A line "LINE x1,y1,x2,y2", cut from start to end; hundredths of a drawing unit.
struct LineRecord {
    Point start; // (x1, y1)
    Point end;   // (x2, y2)
};

// An arc "ARC cx,cy,r,a50,a51,xE,yE,xS,yS", cut clockwise from E to S; hundredths and degrees.
struct ArcRecord {
    Point centre;
    double radius = 0;
    double startAngle = 0; // a50, the angle of S
    double endAngle = 0;   // a51, the angle of E
    Point atEndAngle;      // E
    Point atStartAngle;    // S
};

// A circle "CIRCLE cx,cy,r", cut clockwise from its top point; hundredths.
struct CircleRecord {
    Point centre;
    double radius = 0;
};

// Fields are taken from the right, after dropping a reversal mark; the leftmost one starts after
// "LINE " (the sixth character) or after the blank that follows "ARC" or "CIRCLE". A field that is
// missing or holds no number reads as 0.
LineRecord readLine(std::string_view record);
ArcRecord readArc(std::string_view record);
CircleRecord readCircle(std::string_view record);

// What the chaining sees of a segment: its first and second point. An arc's first point is E, its second S;
// any record that does not start with "ARC" is read as a line.
struct SegmentEnds {
    Point first;
    Point second;
};
SegmentEnds segmentEnds(std::string_view record);

} // namespace dxfcut
