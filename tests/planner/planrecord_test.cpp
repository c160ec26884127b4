// Reading plan records: kinds by two or three characters, the ",B" mark, and fields from the right.
#include "planrecord.h"

#include <gtest/gtest.h>

namespace dxfcut {
namespace {

TEST(PlanRecord, KindsByTwoAndByThreeCharacters)
{
    const struct {
        const char* record;
        RecordKind byTwo;
        RecordKind byThree;
    } rows[] = {
        {"UP", RecordKind::TravelMark, RecordKind::Other},
        {"UPPER", RecordKind::TravelMark, RecordKind::Other},
        {"LINE 0,0,1,1", RecordKind::Line, RecordKind::Line},
        {"LINE 0,0,1,1,B", RecordKind::Line, RecordKind::Line},
        {"ARC 0,0,1,0,90,0,1,1,0", RecordKind::Arc, RecordKind::Arc},
        {"CIRCLE 0,0,1", RecordKind::Circle, RecordKind::Circle},
        {"LIMIT", RecordKind::Line, RecordKind::Other}, // "LI" but not "LIN"
        {"AREA", RecordKind::Arc, RecordKind::Other},
        {"CITY", RecordKind::Circle, RecordKind::Other},
        {"U", RecordKind::Other, RecordKind::Other},
        {"LI", RecordKind::Line, RecordKind::Other},  // two characters are enough by two
        {"UQ", RecordKind::Other, RecordKind::Other}, // a kind's first letter alone is none
        {"AZ", RecordKind::Other, RecordKind::Other},
        {"CA", RecordKind::Other, RecordKind::Other},
        {"", RecordKind::Other, RecordKind::Other},
        {"CALL $UP", RecordKind::Other, RecordKind::Other},
        {"line 0,0,1,1", RecordKind::Other, RecordKind::Other},   // kinds are case-sensitive
        {"2 LINE 0,0,1,1", RecordKind::Other, RecordKind::Other}, // a record still carrying its layer
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.record);
        EXPECT_EQ(recordKind(row.record), row.byTwo);
        EXPECT_EQ(selectionKind(row.record), row.byThree);
    }
}

TEST(PlanRecord, ReversedOnlyWhenTheLastFieldIsExactlyB)
{
    const struct {
        const char* record;
        bool reversed;
    } rows[] = {
        {"LINE 0,0,10,5,B", true},
        {"ARC 0,0,1000,0,90,0,1000,1000,0,B", true},
        {"LINE 0,0,10,5", false},
        {"LINE 0,0,10,5,b", false},
        {"LINE 0,0,10,5,BB", false},
        {"LINE 0,0,10,5, B", false},
        {"LINE 0,0,10,5,B ", false},
        {"LINE 0,0,10,B5", false},
        {"B", false}, // no comma, no field after one
        {"UP", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.record);
        EXPECT_EQ(isReversed(row.record), row.reversed);
    }
    EXPECT_EQ(reversedRecord("LINE 0,0,10,5"), "LINE 0,0,10,5,B");
}

void expectPoint(Point actual, double x, double y)
{
    EXPECT_EQ(actual.x, x);
    EXPECT_EQ(actual.y, y);
}

TEST(PlanRecord, LineFieldsFromTheRightAlsoWhenReversed)
{
    for (const char* record : {"LINE 150,200,1000,225", "LINE 150,200,1000,225,B"}) {
        SCOPED_TRACE(record);
        const Line line = readLine(record);
        expectPoint(line.start, 150, 200);
        expectPoint(line.end, 1000, 225);
    }
    // The leftmost field is the text from the sixth character on, whatever the kind word is.
    expectPoint(readLine("LINX -1.5,2,3,4").start, -1.5, 2);
    expectPoint(readLine("LIN 77,2,3,4").start, 7, 2);
    // Both number forms of the default text read back, and leading blanks are skipped.
    const Line exponents = readLine("LINE 1E-20,-2.5E+20, 3,4x");
    expectPoint(exponents.start, 1e-20, -2.5e20);
    expectPoint(exponents.end, 3, 4);
}

TEST(PlanRecord, ArcAndCircleFieldsFollowTheBlankAfterTheKindWord)
{
    for (const char* record : {"ARC 1,2,1000,0,270,0.5,-1000,1000,0", "ARC 1,2,1000,0,270,0.5,-1000,1000,0,B"}) {
        SCOPED_TRACE(record);
        const ArcRecord arc = readArc(record);
        expectPoint(arc.centre, 1, 2);
        EXPECT_EQ(arc.radius, 1000);
        EXPECT_EQ(arc.startAngle, 0);
        EXPECT_EQ(arc.endAngle, 270);
        expectPoint(arc.atEndAngle, 0.5, -1000);
        expectPoint(arc.atStartAngle, 1000, 0);
    }
    const Circle circle = readCircle("CIRCLE 500,-500.25,200");
    expectPoint(circle.centre, 500, -500.25);
    EXPECT_EQ(circle.radius, 200);
}

TEST(PlanRecord, SegmentEndsAreWhatTheChainingSees)
{
    const struct {
        const char* record;
        Point first;
        Point second;
    } rows[] = {
        {"LINE 0,0,1000,0", {0, 0}, {1000, 0}},
        {"ARC 0,0,1000,0,90,0,1000,1000,0", {0, 1000}, {1000, 0}}, // E first, then S
        {"ARCH 9,9,9,9,9,1,2,3,4", {1, 2}, {3, 4}},                // "ARC" is all that decides
        {"XYZ 1,2,3,4", {0, 2}, {3, 4}},                           // read as a line: "XYZ 1" has no sixth character
        {"", {0, 0}, {0, 0}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.record);
        const SegmentEnds ends = segmentEnds(row.record);
        expectPoint(ends.first, row.first.x, row.first.y);
        expectPoint(ends.second, row.second.x, row.second.y);
    }
}

} // namespace
} // namespace dxfcut
