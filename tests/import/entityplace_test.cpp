// Entities read where they lie: in a layout's paper space, mirrored by an extrusion along -Z, or tilted.
#include "dxfreader.h"
#include "extrusion.h"

#include "dxfsamples.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>

namespace dxfcut {
namespace {

using testing::entitiesDrawing;
using testing::lines;
using Records = std::vector<std::string>;
using Counts = std::map<std::string, int>;

testing::SampleRead readWith(const std::string& body, bool polylines = false, bool blocks = false)
{
    ReadOptions options;
    options.polylines = polylines;
    options.blocks = blocks;
    return testing::readSample(entitiesDrawing(body), options);
}

// A CIRCLE at (5, 5) of radius 2 with more codes after its own.
std::string circle(std::initializer_list<std::string_view> more)
{
    return lines({"0", "CIRCLE", "8", "1", "10", "5", "20", "5", "40", "2"}) + lines(more);
}

TEST(EntityPlace, ArcsAndCirclesReadAsTheyLieInTheDrawing)
{
    const struct {
        const char* name;
        std::string body;
        Records records;
        Counts passedOver;
    } rows[] = {
        {"along +Z as it stands", circle({"210", "0", "220", "0", "230", "1"}), {"1 CIRCLE 500,500,200"}, {}},
        {"mirrored circle", circle({"210", "0", "220", "0", "230", "-1"}), {"1 CIRCLE -500,500,200"}, {}},
        {"mirrored, any length", circle({"230", "-0.25"}), {"1 CIRCLE -500,500,200"}, {}},
        {"within 1e-6 of -Z", circle({"210", "1e-7", "220", "-1e-7", "230", "-1"}), {"1 CIRCLE -500,500,200"}, {}},
        {"last value wins", circle({"230", "-1", "230", "1"}), {"1 CIRCLE 500,500,200"}, {}},
        {"extrusion before the centre",
         lines({"0", "CIRCLE", "230", "-1", "10", "5", "20", "5", "40", "2"}),
         {"0 CIRCLE -500,500,200"},
         {}},
        // A value that is not finite is no read failure here: the direction is the default.
        {"not finite", circle({"210", "1e400", "230", "-1"}), {"1 CIRCLE 500,500,200"}, {}},
        {"zero vector", circle({"210", "0", "220", "0", "230", "0"}), {"1 CIRCLE 500,500,200"}, {}},
        {"tilted circle", circle({"210", "0.001", "230", "-1"}), {}, {{"CIRCLE (tilted)", 1}}},
        {"tilted arc",
         lines({"0", "ARC", "10", "0", "20", "0", "40", "1", "50", "0", "51", "90", "220", "1"}),
         {},
         {{"ARC (tilted)", 1}}},
        {"huge parts", circle({"210", "1e308", "220", "1e308", "230", "1e308"}), {}, {{"CIRCLE (tilted)", 1}}},
        // Centre (1, 2) radius 1 from 0 to 270 degrees in the mirrored plane: in the drawing it runs
        // counter-clockwise from 180 - 270 = -90, that is 270, to 180 - 0 = 180, through 0 and 90, about
        // (-1, 2): it starts at (-1, 1) and ends at (-2, 2).
        {"mirrored arc whose angles wrap",
         lines({"0", "ARC", "10", "1", "20", "2", "40", "1", "50", "0", "51", "270", "230", "-1"}),
         {"0 ARC -100,200,100,270,180,-200,200,-100,100"},
         {}},
        // From 90 to 180 mirrored: from 0 to 90 about (-1, 2).
        {"mirrored arc onto 0",
         lines({"0", "ARC", "10", "1", "20", "2", "40", "1", "50", "90", "51", "180", "230", "-1"}),
         {"0 ARC -100,200,100,0,90,-100,300,0,200"},
         {}},
        {"a line is left as it stands",
         lines({"0", "LINE", "10", "1", "20", "2", "11", "3", "21", "4", "230", "-1"}),
         {"0 LINE 100,200,300,400"},
         {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const testing::SampleRead read = readWith(row.body);
        ASSERT_FALSE(read.report.failed) << read.report.failure;
        EXPECT_EQ(read.records, row.records);
        EXPECT_EQ(read.report.passedOver, row.passedOver);
    }
}

TEST(EntityPlace, PaperSpaceIsPassedOverByKind)
{
    const std::string line = lines({"0", "LINE", "10", "0", "20", "0", "11", "1", "21", "0"});
    const std::string arc = lines({"0", "ARC", "10", "0", "20", "0", "40", "1", "50", "0", "51", "90"});
    const struct {
        const char* name;
        std::string body;
        std::size_t records;
        Counts passedOver;
    } rows[] = {
        {"line", line + lines({"67", "1"}), 0, {{"LINE (paper space)", 1}}},
        {"arc", arc + lines({"67", "1"}), 0, {{"ARC (paper space)", 1}}},
        {"circle", circle({"67", "1"}), 0, {{"CIRCLE (paper space)", 1}}},
        {"reads as the number 1", circle({"67", "1.0"}), 0, {{"CIRCLE (paper space)", 1}}},
        {"paper space before tilted", circle({"67", "1", "220", "1"}), 0, {{"CIRCLE (paper space)", 1}}},
        {"even when incomplete", lines({"0", "LINE", "67", "1", "10", "0"}), 0, {{"LINE (paper space)", 1}}},
        {"67 = 0 is the model", line + lines({"67", "0"}), 1, {}},
        {"67 = 2 is the model", line + lines({"67", "2"}), 1, {}},
        {"last value wins", line + lines({"67", "1", "67", "0"}), 1, {}},
        {"a passed-over kind keeps its name", lines({"0", "TEXT", "67", "1", "1", "x"}), 0, {{"TEXT", 1}}},
        // With the option off these are passed over anyway; where they lie says whether it would read them.
        {"polyline of a layout",
         lines({"0", "LWPOLYLINE", "67", "1", "90", "2", "10", "0", "20", "0"}),
         0,
         {{"LWPOLYLINE (paper space)", 1}}},
        {"polyline of the model", lines({"0", "LWPOLYLINE", "90", "2", "10", "0", "20", "0"}), 0, {{"LWPOLYLINE", 1}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const testing::SampleRead read = readWith(row.body);
        ASSERT_FALSE(read.report.failed) << read.report.failure;
        EXPECT_EQ(read.records.size(), row.records);
        EXPECT_EQ(read.report.passedOver, row.passedOver);
    }
}

TEST(EntityPlace, PolylinesOfTheOptionsLieAsArcsDo)
{
    // From (0, 0) to (2, 0) with bulge 1: a half circle about (1, 0) counter-clockwise, below the chord. Along
    // -Z the vertices are (0, 0) and (-2, 0) and the bulge is -1: the half circle about (-1, 0) clockwise from
    // (0, 0), which as a counter-clockwise arc runs from (-2, 0) at 180 to (0, 0) at 0, below the chord.
    const std::string light = lines({"0", "LWPOLYLINE", "8", "4",  "90", "3",  "70", "0",  "10", "0",  "20",
                                     "0", "42",         "1", "10", "2",  "20", "0",  "10", "2",  "20", "3"});
    const std::string heavy =
        lines({"0",  "POLYLINE", "8", "4",      "66", "1", "70", "0", "0", "VERTEX", "10", "0", "20", "0",
               "42", "1",        "0", "VERTEX", "10", "2", "20", "0", "0", "VERTEX", "10", "2", "20", "3"});
    const Records asGiven = {"4 ARC 100,0,100,180,0,200,0,0,0", "4 LINE 200,0,200,300"};
    const Records mirrored = {"4 ARC -100,0,100,180,0,0,0,-200,0", "4 LINE -200,0,-200,300"};
    const struct {
        const char* name;
        std::string body;
        Records records;
        Counts read;
        Counts passedOver;
    } rows[] = {
        {"light, along +Z", light, asGiven, {{"LWPOLYLINE", 1}}, {}},
        {"light, mirrored", light + lines({"230", "-1"}), mirrored, {{"LWPOLYLINE", 1}}, {}},
        {"light, tilted", light + lines({"210", "1"}), {}, {}, {{"LWPOLYLINE (tilted)", 1}}},
        {"light, paper space", light + lines({"67", "1"}), {}, {}, {{"LWPOLYLINE (paper space)", 1}}},
        {"heavy, along +Z", heavy + lines({"0", "SEQEND"}), asGiven, {{"POLYLINE", 1}}, {}},
        // The extrusion belongs to the POLYLINE: its vertices lie in its plane.
        {"heavy, mirrored",
         lines({"0", "POLYLINE", "8", "4", "230", "-1"}) + heavy.substr(heavy.find("66\n")) + lines({"0", "SEQEND"}),
         mirrored,
         {{"POLYLINE", 1}},
         {}},
        {"heavy, tilted, its vertices with it",
         lines({"0", "POLYLINE", "8", "4", "210", "1"}) + heavy.substr(heavy.find("66\n")) + lines({"0", "SEQEND"}),
         {},
         {},
         {{"POLYLINE (tilted)", 1}}},
        {"heavy, paper space",
         lines({"0", "POLYLINE", "8", "4", "67", "1"}) + heavy.substr(heavy.find("66\n")) + lines({"0", "SEQEND"}),
         {},
         {},
         {{"POLYLINE (paper space)", 1}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const testing::SampleRead read = readWith(row.body, true);
        ASSERT_FALSE(read.report.failed) << read.report.failure;
        EXPECT_EQ(read.records, row.records);
        EXPECT_EQ(read.report.read, row.read);
        EXPECT_EQ(read.report.passedOver, row.passedOver);
    }
}

// The numbers of a LINE record.
std::array<double, 4> lineNumbers(const std::string& record)
{
    std::array<double, 4> numbers{};
    const char* at = record.c_str() + record.find("LINE ") + 5;
    for (double& number : numbers) {
        char* end = nullptr;
        number = std::strtod(at, &end);
        at = end + 1;
    }
    return numbers;
}

TEST(EntityPlace, AMirroredInsertPlacesItsBlockMirrored)
{
    // Block L, base (1, 1): a line from (1, 1) to (3, 1), and a circle at (3, 1) of radius 1. Inserted at
    // (10, 20) in a plane along -Z, rotated by 30 degrees and scaled by 2, with two columns 5 apart.
    // In that plane the line of copy c runs from P = (10, 20) + 5c·(cos 30, sin 30) along 4·(cos 30, sin 30);
    // the drawing then negates every x. Worked out by hand with cos 30 = 0.8660254037844386, sin 30 = 0.5.
    const std::string blocks =
        lines({"0",    "SECTION", "2",  "BLOCKS", "0",  "BLOCK", "2",  "L",  "10", "1",      "20", "1",     "0",
               "LINE", "8",       "0",  "10",     "1",  "20",    "1",  "11", "3",  "21",     "1",  "0",     "CIRCLE",
               "8",    "0",       "10", "3",      "20", "1",     "40", "1",  "0",  "ENDBLK", "0",  "ENDSEC"});
    const std::string insert = lines({"0", "INSERT", "8", "3",  "2",  "L",  "10", "10", "20", "20",  "41",
                                      "2", "42",     "2", "50", "30", "70", "2",  "44", "5",  "230", "-1"});
    ReadOptions options;
    options.blocks = true;
    const testing::SampleRead read = testing::readSample(blocks + entitiesDrawing(insert), options);
    ASSERT_FALSE(read.report.failed) << read.report.failure;
    ASSERT_EQ(read.records.size(), 4u);
    const double cosine = 0.8660254037844386;
    const double sine = 0.5;
    for (int column = 0; column < 2; ++column) {
        SCOPED_TRACE(column);
        const double startX = 10 + 5 * column * cosine;
        const double startY = 20 + 5 * column * sine;
        const std::array<double, 4> expected = {-startX, startY, -(startX + 4 * cosine), startY + 4 * sine};
        const std::array<double, 4> got = lineNumbers(read.records[2 * column]);
        for (std::size_t index = 0; index < 4; ++index)
            EXPECT_NEAR(got[index], 100 * expected[index], 1e-9) << read.records[2 * column];
        EXPECT_EQ(read.records[2 * column + 1].substr(0, 9), "3 CIRCLE ");
    }
    EXPECT_EQ(read.report.read, (Counts{{"INSERT", 1}}));
}

TEST(EntityPlace, AMirroredArcInABlockAndATiltedInsert)
{
    // The arc of block A lies mirrored in the block: from 90 to 180 about (-1, 0). Placed at (0, 0) it stays so.
    const std::string blocks = lines(
        {"0",  "SECTION", "2",  "BLOCKS", "0",  "BLOCK", "2",  "A",  "10",  "0",   "20", "0",      "0",   "ARC",   "10",
         "1",  "20",      "0",  "40",     "1",  "50",    "0",  "51", "90",  "230", "-1", "0",      "ARC", "10",    "0",
         "20", "0",       "40", "1",      "50", "0",     "51", "90", "210", "1",   "0",  "ENDBLK", "0",   "ENDSEC"});
    ReadOptions options;
    options.blocks = true;
    const struct {
        const char* name;
        std::string insert;
        Records records;
        Counts passedOver;
    } rows[] = {
        {"placed",
         lines({"0", "INSERT", "2", "A", "10", "0", "20", "0"}),
         {"0 ARC -100,0,100,90,180,-200,0,-100,100"},
         {{"ARC (tilted)", 1}}},
        {"tilted insert",
         lines({"0", "INSERT", "2", "A", "10", "0", "20", "0", "220", "1"}),
         {},
         {{"INSERT (tilted)", 1}}},
        {"insert of a layout",
         lines({"0", "INSERT", "2", "A", "10", "0", "20", "0", "67", "1"}),
         {},
         {{"INSERT (paper space)", 1}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const testing::SampleRead read = testing::readSample(blocks + entitiesDrawing(row.insert), options);
        ASSERT_FALSE(read.report.failed) << read.report.failure;
        EXPECT_EQ(read.records, row.records);
        EXPECT_EQ(read.report.passedOver, row.passedOver);
    }
}

TEST(EntityPlace, FacingOfDirections)
{
    const double infinity = std::numeric_limits<double>::infinity();
    const struct {
        Extrusion direction;
        Facing facing;
    } rows[] = {
        {{0, 0, 1}, Facing::Up},          {{0, 0, -1}, Facing::Down},      {{0, 0, 1e-300}, Facing::Up},
        {{1e-6, 0, -1}, Facing::Down},    {{2e-6, 0, -1}, Facing::Tilted}, {{0, 1e-6, 1}, Facing::Up},
        {{1e-320, 0, 0}, Facing::Tilted}, {{0, 0, 0}, Facing::Up},         {{infinity, 0, -1}, Facing::Up},
        {{0, 0, -infinity}, Facing::Up},  {{1, 1, 1}, Facing::Tilted},     {{-1e308, 0, -1e308}, Facing::Tilted},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.direction.x);
        SCOPED_TRACE(row.direction.z);
        EXPECT_EQ(facingOf(row.direction), row.facing);
    }
    EXPECT_EQ(wholeTurnAngle(-1e-15), 0);
    EXPECT_EQ(wholeTurnAngle(-90), 270);
    EXPECT_EQ(wholeTurnAngle(720), 0);
    EXPECT_EQ(wholeTurnAngle(359.5), 359.5);
}

} // namespace
} // namespace dxfcut
