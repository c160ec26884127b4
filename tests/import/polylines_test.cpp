// Polylines read as LINE and ARC records: bulges, closed flags, LWPOLYLINE and POLYLINE with VERTEX.
#include "bulge.h"
#include "dxfreader.h"
#include "numbertext.h"

#include "dxfsamples.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>
#include <variant>

namespace dxfcut {
namespace {

using testing::entitiesDrawing;
using testing::lines;
using Records = std::vector<std::string>;
using Counts = std::map<std::string, int>;

using Read = testing::SampleRead;

Read readText(const std::string& bytes, ReadOptions options)
{
    return testing::readSample(bytes, options);
}

ReadOptions polylines()
{
    ReadOptions options;
    options.polylines = true;
    return options;
}

TEST(Bulge, GivesTheArcThroughBothVertices)
{
    // Quarter circle: b = tan(90° / 4) = tan(22.5°). Half circle: b = tan(45°) = 1.
    const double quarter = std::tan(std::atan(1.0) / 2);
    const struct {
        const char* name;
        Point from, to;
        double bulge;
        double centreX, centreY, radius, start, end;
    } rows[] = {
        // From (1,0) to (0,1) counter-clockwise about the origin: 0° to 90°.
        {"quarter, counter-clockwise", {1, 0}, {0, 1}, quarter, 0, 0, 1, 0, 90},
        // The same vertices clockwise: the centre moves to (1,1), the arc runs 180° to 270° from the end.
        {"quarter, clockwise", {1, 0}, {0, 1}, -quarter, 1, 1, 1, 180, 270},
        // From (0,0) to (2,0) counter-clockwise: below the chord, from 180° round to 0° (= 360°).
        {"half, counter-clockwise", {0, 0}, {2, 0}, 1, 1, 0, 1, 180, 0},
        // Clockwise: above the chord, a drawing's ARC from 0° (at the end vertex) to 180°.
        {"half, clockwise", {0, 0}, {2, 0}, -1, 1, 0, 1, 0, 180},
        {"half, vertical", {5, 1}, {5, 5}, 1, 5, 3, 2, 270, 90},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Shape shape = bulgeShape(row.from, row.to, row.bulge);
        ASSERT_TRUE(std::holds_alternative<Arc>(shape.geometry));
        const Arc& arc = std::get<Arc>(shape.geometry);
        EXPECT_NEAR(arc.centre.x, row.centreX, 1e-12);
        EXPECT_NEAR(arc.centre.y, row.centreY, 1e-12);
        EXPECT_NEAR(arc.radius, row.radius, 1e-12);
        EXPECT_NEAR(arc.startAngle, row.start, 1e-9);
        EXPECT_NEAR(arc.endAngle, row.end, 1e-9);
        EXPECT_TRUE(shape.fromBulge);
        EXPECT_EQ(shape.chordStart, row.from);
        EXPECT_EQ(shape.chordEnd, row.to);
    }
    EXPECT_TRUE(std::holds_alternative<Line>(bulgeShape({1, 2}, {3, 4}, 0).geometry));
}

TEST(Bulge, DirectionsAlongTheAxesAreExact)
{
    EXPECT_EQ(directionDegrees(3, 0), 0);
    EXPECT_EQ(directionDegrees(0, 3), 90);
    EXPECT_EQ(directionDegrees(-3, 0), 180);
    EXPECT_EQ(directionDegrees(0, -3), 270);
    EXPECT_NEAR(directionDegrees(-1, -1), 225, 1e-12);
}

// An LWPOLYLINE on layer 4 with the given vertices ("x", "y", bulge or "") and flags.
std::string lightweight(const std::vector<std::array<std::string, 3>>& vertices, const std::string& flags)
{
    std::string text = lines({"0", "LWPOLYLINE", "100", "AcDbEntity", "8", "4", "100", "AcDbPolyline", "90",
                              std::to_string(vertices.size()), "70", flags, "43", "0.5"});
    for (const auto& vertex : vertices) {
        text += lines({"10", vertex[0], "20", vertex[1]});
        if (!vertex[2].empty())
            text += lines({"42", vertex[2]});
    }
    return text;
}

// The same as a POLYLINE with VERTEX entities and SEQEND, R12 style.
std::string heavy(const std::vector<std::array<std::string, 3>>& vertices, const std::string& flags)
{
    std::string text = lines({"0", "POLYLINE", "8", "4", "66", "1", "10", "0", "20", "0", "30", "7", "70", flags});
    for (const auto& vertex : vertices) {
        text += lines({"0", "VERTEX", "8", "4", "10", vertex[0], "20", vertex[1], "30", "7", "40", "2"});
        if (!vertex[2].empty())
            text += lines({"42", vertex[2]});
    }
    return text + lines({"0", "SEQEND", "8", "4"});
}

TEST(Polylines, BecomeLineAndArcRecordsByteForByte)
{
    // Every expected record is worked from the vertices times 100. Half circles (bulge ±1) have their
    // centre in the chord's middle and radius half the chord; an arc's record lists the point at its
    // end angle first. A square from (0,0) to (1,1), and a slot of two lines and two half circles.
    const std::vector<std::array<std::string, 3>> square = {
        {"0", "0", ""}, {"1", "0", ""}, {"1", "1", ""}, {"0", "1", ""}};
    const Records squareRecords = {"4 LINE 0,0,100,0", "4 LINE 100,0,100,100", "4 LINE 100,100,0,100"};
    Records closedSquare = squareRecords;
    closedSquare.push_back("4 LINE 0,100,0,0");
    // (0,0)-(4,0) straight, (4,0)-(4,2) half circle counter-clockwise about (4,1): from 270° to 90°;
    // (4,2)-(0,2) straight, closing (0,2)-(0,0) counter-clockwise about (0,1): from 90° to 270°.
    const std::vector<std::array<std::string, 3>> slot = {
        {"0", "0", ""}, {"4", "0", "1"}, {"4", "2", ""}, {"0", "2", "1.0"}};
    const Records slotRecords = {"4 LINE 0,0,400,0", "4 ARC 400,100,100,270,90,400,200,400,0", "4 LINE 400,200,0,200",
                                 "4 ARC 0,100,100,90,270,0,0,0,200"};
    // Clockwise from (0,0) to (2,0): above the chord, ARC from 0° (at (2,0)) to 180° (at (0,0)).
    const std::vector<std::array<std::string, 3>> clockwise = {{"0", "0", "-1"}, {"2", "0", ""}};
    const struct {
        const char* name;
        std::vector<std::array<std::string, 3>> vertices;
        std::string flags;
        Records records;
    } rows[] = {
        {"open square", square, "0", squareRecords},
        {"closed square", square, "1", closedSquare},
        {"closed with plinegen bit", square, "129", closedSquare},
        {"closed slot with bulges", slot, "1", slotRecords},
        {"clockwise half circle", clockwise, "0", {"4 ARC 100,0,100,0,180,0,0,200,0"}},
        // A closing vertex on the first: no zero-length segment is added.
        {"closed, last vertex repeats the first",
         {{"0", "0", ""}, {"1", "0", ""}, {"1", "1", ""}, {"0", "0", ""}},
         "1",
         {"4 LINE 0,0,100,0", "4 LINE 100,0,100,100", "4 LINE 100,100,0,0"}},
    };
    for (const auto& row : rows) {
        for (const bool isHeavy : {false, true}) {
            SCOPED_TRACE(std::string(row.name) + (isHeavy ? " (POLYLINE)" : " (LWPOLYLINE)"));
            const std::string body = isHeavy ? heavy(row.vertices, row.flags) : lightweight(row.vertices, row.flags);
            const Read read = readText(entitiesDrawing(body), polylines());
            ASSERT_FALSE(read.report.failed) << read.report.failure;
            EXPECT_EQ(read.records, row.records);
            EXPECT_EQ(read.report.read, (Counts{{isHeavy ? "POLYLINE" : "LWPOLYLINE", 1}}));
            EXPECT_TRUE(read.report.passedOver.empty());
        }
    }
}

TEST(Polylines, KeepFileOrderAndTheLayerRules)
{
    // The POLYLINE ends at the LINE after its vertices (no SEQEND); the LINE without code 8 takes the
    // layer of the LINE before, not that of the polyline: polylines never change the carried layer.
    const std::string body =
        lines({"0",        "LINE", "8",          "2",  "10", "0",    "20",     "0",  "11", "1",  "21", "0", "0",
               "POLYLINE", "8",    "9",          "70", "0",  "0",    "VERTEX", "10", "1",  "20", "0",  "0", "VERTEX",
               "10",       "1",    "20",         "1",  "0",  "LINE", "10",     "1",  "20", "1",  "11", "0", "21",
               "1",        "0",    "LWPOLYLINE", "10", "0",  "20",   "1",      "10", "0",  "20", "0"});
    const Read read = readText(entitiesDrawing(body), polylines());
    ASSERT_FALSE(read.report.failed) << read.report.failure;
    EXPECT_EQ(read.records,
              (Records{"2 LINE 0,0,100,0", "9 LINE 100,0,100,100", "2 LINE 100,100,0,100", "2 LINE 0,100,0,0"}));
    EXPECT_EQ(read.report.read, (Counts{{"LINE", 2}, {"LWPOLYLINE", 1}, {"POLYLINE", 1}}));
    EXPECT_TRUE(read.report.passedOver.empty());
}

TEST(Polylines, WhatIsNotACuttingPathIsPassedOverOrIncomplete)
{
    const std::vector<std::array<std::string, 3>> two = {{"0", "0", ""}, {"1", "0", ""}};
    const struct {
        const char* name;
        std::string body;
        Counts passedOver;
        Counts incomplete;
    } rows[] = {
        {"3D polyline", heavy(two, "8"), {{"POLYLINE", 1}}, {}},
        {"polygon mesh", heavy(two, "16"), {{"POLYLINE", 1}}, {}},
        {"polyface mesh", heavy(two, "64"), {{"POLYLINE", 1}}, {}},
        {"one vertex", lightweight({{"1", "1", ""}}, "1"), {}, {{"LWPOLYLINE", 1}}},
        {"vertex without Y",
         lines({"0", "LWPOLYLINE", "10", "0", "20", "0", "10", "1", "10", "2", "20", "2"}),
         {},
         {{"LWPOLYLINE", 1}}},
        {"VERTEX without Y",
         lines({"0",  "POLYLINE", "0", "VERTEX", "10", "0", "20", "0", "0", "VERTEX",
                "10", "1",        "0", "VERTEX", "10", "2", "20", "2", "0", "SEQEND"}),
         {},
         {{"POLYLINE", 1}}},
        {"VERTEX with no POLYLINE", lines({"0", "VERTEX", "10", "0", "20", "0"}), {{"VERTEX", 1}}, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Read read = readText(entitiesDrawing(row.body), polylines());
        ASSERT_FALSE(read.report.failed) << read.report.failure;
        EXPECT_TRUE(read.records.empty());
        EXPECT_EQ(read.report.passedOver, row.passedOver);
        EXPECT_EQ(read.report.incomplete, row.incomplete);
    }
}

TEST(Polylines, SplineFrameControlPointsAreLeftOut)
{
    // A spline-fit POLYLINE (70 bit 4): vertex flag 16 marks frame points, flag 8 the fitted curve.
    const std::string body =
        lines({"0",  "POLYLINE", "70", "4", "0", "VERTEX", "10", "5", "20", "5", "70", "16", "0", "VERTEX", "10", "0",
               "20", "0",        "70", "8", "0", "VERTEX", "10", "1", "20", "0", "70", "8",  "0", "SEQEND"});
    EXPECT_EQ(readText(entitiesDrawing(body), polylines()).records, (Records{"0 LINE 0,0,100,0"}));
}

TEST(Polylines, AreOnlyReadWithTheOption)
{
    const std::string body =
        lightweight({{"0", "0", ""}, {"1", "0", ""}}, "0") + heavy({{"0", "0", ""}, {"1", "0", ""}}, "0");
    const Read read = readText(entitiesDrawing(body), ReadOptions{});
    EXPECT_TRUE(read.records.empty());
    EXPECT_EQ(read.report.passedOver, (Counts{{"LWPOLYLINE", 1}, {"POLYLINE", 1}, {"SEQEND", 1}, {"VERTEX", 2}}));
}

TEST(Polylines, AnUnreadableVertexFailsTheRead)
{
    const Read read = readText(entitiesDrawing(lines({"0", "LWPOLYLINE", "10", "0", "20", "1e400"})), polylines());
    EXPECT_TRUE(read.report.failed);
    // The body starts on line 5: 0, LWPOLYLINE, 10, 0, 20 and the value on line 10.
    EXPECT_EQ(read.report.failure, "第 10 行:數值太大,無法讀取");
}

TEST(Polylines, OneTooLongForTheListsIsRefusedBeforeItFillsTheMemory)
{
    // 70,000 vertices would make 69,999 lines: more than List1 holds. It fails as a list that is full,
    // and the polyline is never held whole.
    std::string drawing = "0\nSECTION\n2\nENTITIES\n0\nLWPOLYLINE\n";
    for (int vertex = 0; vertex < 70000; ++vertex)
        drawing += "10\n" + std::to_string(vertex) + "\n20\n0\n42\n0\n";
    drawing += "0\nENDSEC\n0\nEOF\n";
    const Read read = readText(drawing, polylines());
    EXPECT_TRUE(read.report.failed);
    EXPECT_TRUE(read.report.listFull);
    EXPECT_TRUE(read.records.empty());
    EXPECT_FALSE(readText(drawing, {}).report.failed); // without the option it is passed over, as always
}

double backFromText(const std::string& field)
{
    return textToNumber(field);
}

std::vector<double> recordNumbers(const std::string& record, std::string& kind)
{
    std::istringstream fields(record);
    std::string layer;
    std::string numbers;
    fields >> layer >> kind >> numbers;
    std::vector<double> values;
    std::istringstream list(numbers);
    for (std::string field; std::getline(list, field, ',');)
        values.push_back(backFromText(field));
    return values;
}

TEST(Polylines, EveryBulgeArcEndsOnItsVertices)
{
    // Random vertices and bulges of both signs, small to huge: each segment must come out as an ARC
    // whose end points (as the record gives them) lie within 0.01 of its vertices, with the sweep
    // 4·atan(|b|), starting at the first vertex for b > 0 and at the second for b < 0; or, where that
    // cannot be had, as the LINE between them.
    std::mt19937 random(20240611);
    std::uniform_real_distribution<double> coordinate(-5000, 5000);
    std::uniform_real_distribution<double> exponent(-9, 4);
    int lineCount = 0;
    for (int index = 0; index < 3000; ++index) {
        const double x1 = coordinate(random), y1 = coordinate(random);
        const double x2 = coordinate(random), y2 = coordinate(random);
        const double bulge = (index % 2 == 0 ? 1 : -1) * std::pow(10.0, exponent(random));
        const std::string body = lines({"0", "LWPOLYLINE", "10", numberText(x1), "20", numberText(y1), "42",
                                        numberText(bulge), "10", numberText(x2), "20", numberText(y2)});
        const Read read = readText(entitiesDrawing(body), polylines());
        ASSERT_EQ(read.records.size(), 1u);
        SCOPED_TRACE(read.records[0]);
        std::string kind;
        const std::vector<double> n = recordNumbers(read.records[0], kind);
        const double fromX = backFromText(numberText(x1)) * 100, fromY = backFromText(numberText(y1)) * 100;
        const double toX = backFromText(numberText(x2)) * 100, toY = backFromText(numberText(y2)) * 100;
        if (kind == "LINE") {
            ++lineCount;
            // Up to the 15 digits of the record text.
            ASSERT_EQ(n.size(), 4u);
            const double expected[] = {fromX, fromY, toX, toY};
            for (std::size_t at = 0; at < 4; ++at)
                EXPECT_NEAR(n[at], expected[at], 1e-8);
            continue;
        }
        ASSERT_EQ(kind, "ARC");
        const bool counterClockwise = bulge > 0;
        EXPECT_LT(std::fabs(n[7] - (counterClockwise ? fromX : toX)), 0.01);
        EXPECT_LT(std::fabs(n[8] - (counterClockwise ? fromY : toY)), 0.01);
        EXPECT_LT(std::fabs(n[5] - (counterClockwise ? toX : fromX)), 0.01);
        EXPECT_LT(std::fabs(n[6] - (counterClockwise ? toY : fromY)), 0.01);
        // The sweep as the planner takes it: from the start angle counter-clockwise to the end angle.
        const double sweep = n[4] >= n[3] ? n[4] - n[3] : n[4] + 360 - n[3];
        EXPECT_NEAR(sweep, 4 * std::atan(std::fabs(backFromText(numberText(bulge)))) * 45 / std::atan(1.0), 1e-6);
    }
    // Bulges near 0 give radii far too large for the ends to land: some segments must be lines, but
    // most must stay arcs.
    EXPECT_GT(lineCount, 0);
    EXPECT_LT(lineCount, 1500);
}

} // namespace
} // namespace dxfcut
