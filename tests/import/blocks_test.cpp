// Blocks placed by INSERT: scale, rotation, mirror, arrays, nesting, layers and what is passed over.
#include "dxfreader.h"
#include "numbertext.h"

#include "dxfsamples.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>

namespace dxfcut {
namespace {

using testing::entitiesDrawing;
using testing::lines;
using Records = std::vector<std::string>;
using Counts = std::map<std::string, int>;

using Read = testing::SampleRead;

Read readText(const std::string& bytes, bool polylines = false)
{
    ReadOptions options;
    options.blocks = true;
    options.polylines = polylines;
    return testing::readSample(bytes, options);
}

std::string block(const std::string& name, const std::string& baseX, const std::string& baseY, const std::string& body)
{
    return lines({"0", "BLOCK", "8", "0", "2", name, "70", "0", "10", baseX, "20", baseY, "30", "0", "3", name}) +
           body + lines({"0", "ENDBLK", "8", "0"});
}

std::string drawing(const std::string& blocks, const std::string& entities)
{
    return lines({"0", "SECTION", "2", "BLOCKS"}) + blocks + lines({"0", "ENDSEC"}) + entitiesDrawing(entities);
}

// An INSERT of `name` at (10, 20) on layer 3, with further codes and values.
std::string insert(const std::string& name, std::initializer_list<std::string_view> more = {})
{
    std::string text = lines({"0", "INSERT", "8", "3", "2", name, "10", "10", "20", "20", "30", "0"});
    return text + lines(more);
}

// Block B, base (1,1): a LINE on layer 0 from the base one unit along X, an ARC on layer 0 about the
// base of radius 1 from 0° to 90°, and a CIRCLE on layer 7 of radius 0.5 at the line's end.
const std::string kBlockB =
    block("B", "1", "1", lines({"0",  "LINE", "8", "0",      "10", "1", "20", "1", "11", "2", "21", "1",
                                "0",  "ARC",  "8", "0",      "10", "1", "20", "1", "40", "1", "50", "0",
                                "51", "90",   "0", "CIRCLE", "8",  "7", "10", "2", "20", "1", "40", "0.5"}));

TEST(Blocks, AnInsertPlacesItsBlockByteForByte)
{
    // The base lands on (10, 20); each record is worked from the placed geometry times 100. An arc's
    // record lists the point at its end angle first.
    const struct {
        const char* name;
        std::initializer_list<std::string_view> codes;
        Records records;
        Counts passedOver;
    } rows[] = {
        {"as it stands",
         {},
         {"3 LINE 1000,2000,1100,2000", "3 ARC 1000,2000,100,0,90,1000,2100,1100,2000", "7 CIRCLE 1100,2000,50"},
         {}},
        {"scale 2",
         {"41", "2", "42", "2"},
         {"3 LINE 1000,2000,1200,2000", "3 ARC 1000,2000,200,0,90,1000,2200,1200,2000", "7 CIRCLE 1200,2000,100"},
         {}},
        // Turned a quarter: the line points up, the arc runs from 90° to 180°.
        {"rotation 90",
         {"50", "90"},
         {"3 LINE 1000,2000,1000,2100", "3 ARC 1000,2000,100,90,180,900,2000,1000,2100", "7 CIRCLE 1000,2100,50"},
         {}},
        // Mirrored in X: the line points left; the arc's ends (0° -> 180°, 90° -> 90°) swap, so that it
        // still runs counter-clockwise, from 90° to 180°.
        {"mirror in X",
         {"41", "-1"},
         {"3 LINE 1000,2000,900,2000", "3 ARC 1000,2000,100,90,180,900,2000,1000,2100", "7 CIRCLE 900,2000,50"},
         {}},
        // Mirrored in Y: 0° stays, 90° goes to 270°: the arc runs from 270° to 0° (= 360°).
        {"mirror in Y",
         {"42", "-1"},
         {"3 LINE 1000,2000,1100,2000", "3 ARC 1000,2000,100,270,0,1100,2000,1000,1900", "7 CIRCLE 1100,2000,50"},
         {}},
        // Both scales -1 is a half turn: 0°..90° becomes 180°..270°.
        {"both scales -1",
         {"41", "-1", "42", "-1"},
         {"3 LINE 1000,2000,900,2000", "3 ARC 1000,2000,100,180,270,1000,1900,900,2000", "7 CIRCLE 900,2000,50"},
         {}},
        // Unequal scales: the line stretches, the arc and the circle would be ellipses.
        {"unequal scales", {"41", "2", "42", "1"}, {"3 LINE 1000,2000,1200,2000"}, {{"INSERT (unequal scale)", 2}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Read read = readText(drawing(kBlockB, insert("B", row.codes)));
        ASSERT_FALSE(read.report.failed) << read.report.failure;
        EXPECT_EQ(read.records, row.records);
        EXPECT_EQ(read.report.read, (Counts{{"INSERT", 1}}));
        EXPECT_EQ(read.report.passedOver, row.passedOver);
    }
}

// Block L, base (0,0): one LINE on layer 0 from (0,0) to (1,0).
const std::string kBlockL =
    block("L", "0", "0", lines({"0", "LINE", "8", "0", "10", "0", "20", "0", "11", "1", "21", "0"}));

TEST(Blocks, ArraysPlaceACopyPerColumnAndRow)
{
    const struct {
        const char* name;
        std::initializer_list<std::string_view> codes;
        Records records;
    } rows[] = {
        // Two columns 5 apart, two rows 3 apart, row by row.
        {"2 by 2",
         {"70", "2", "71", "2", "44", "5", "45", "3"},
         {"3 LINE 1000,2000,1100,2000", "3 LINE 1500,2000,1600,2000", "3 LINE 1000,2300,1100,2300",
          "3 LINE 1500,2300,1600,2300"}},
        // Turned a quarter: columns step along the turned X axis (up), rows along the turned Y (left);
        // the spacing is not scaled, the block is.
        {"turned and scaled",
         {"41", "2", "42", "2", "50", "90", "70", "2", "71", "2", "44", "5", "45", "3"},
         {"3 LINE 1000,2000,1000,2200", "3 LINE 1000,2500,1000,2700", "3 LINE 700,2000,700,2200",
          "3 LINE 700,2500,700,2700"}},
        {"counts of 0 are one copy", {"70", "0", "71", "0", "44", "5"}, {"3 LINE 1000,2000,1100,2000"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Read read = readText(drawing(kBlockL, insert("L", row.codes)));
        ASSERT_FALSE(read.report.failed) << read.report.failure;
        EXPECT_EQ(read.records, row.records);
    }
}

TEST(Blocks, NestedBlocksComposeTheirPlacementsAndLayers)
{
    // N holds L inserted at (1,0) turned 90° on layer 0, then a LINE of its own on layer 5. N placed
    // at (10,20) turned 90°: L's line (0,0)-(1,0) is (1,0)-(1,1) in N, then (10,21)-(9,21); on layer
    // "0" twice over it takes the drawing INSERT's layer 3. N's own line (0,0)-(0,1) turns to (0,0)-(-1,0).
    const std::string blockN =
        block("N", "0", "0", lines({"0", "INSERT", "8", "0", "2",  "L", "10", "1", "20", "0", "50", "90",
                                    "0", "LINE",   "8", "5", "10", "0", "20", "0", "11", "0", "21", "1"}));
    const Read read = readText(drawing(kBlockL + blockN, insert("N", {"50", "90"})));
    ASSERT_FALSE(read.report.failed) << read.report.failure;
    EXPECT_EQ(read.records, (Records{"3 LINE 1000,2100,900,2100", "5 LINE 1000,2000,900,2000"}));
    EXPECT_EQ(read.report.read, (Counts{{"INSERT", 1}}));
}

// A chain of `depth` blocks C1 ... Cn, each inserting the next; the last holds one line.
std::string chain(int depth)
{
    std::string blocks;
    for (int level = 1; level <= depth; ++level) {
        const std::string body =
            level < depth ? lines({"0", "INSERT", "2", "C" + std::to_string(level + 1), "10", "0", "20", "0"})
                          : lines({"0", "LINE", "10", "0", "20", "0", "11", "1", "21", "0"});
        blocks += block("C" + std::to_string(level), "0", "0", body);
    }
    return blocks;
}

TEST(Blocks, WhatCannotBePlacedIsPassedOverAndCounted)
{
    const std::string selfInsert = block("S", "0", "0",
                                         lines({"0", "LINE", "10", "0", "20", "0", "11", "1", "21", "0", "0", "INSERT",
                                                "2", "S", "10", "5", "20", "0"}));
    const struct {
        const char* name;
        std::string bytes;
        std::size_t records;
        Counts read;
        Counts passedOver;
    } rows[] = {
        {"16 levels deep", drawing(chain(16), insert("C1")), 1, {{"INSERT", 1}}, {}},
        {"17 levels deep", drawing(chain(17), insert("C1")), 0, {{"INSERT", 1}}, {{"INSERT (too deep)", 1}}},
        {"a block that inserts itself",
         drawing(selfInsert, insert("S")),
         1,
         {{"INSERT", 1}},
         {{"INSERT (inserts itself)", 1}}},
        {"unknown block", drawing(kBlockL, insert("M")), 0, {}, {{"INSERT (unknown block)", 1}}},
        // The block is defined after the ENTITIES that insert it: the read goes through once.
        {"blocks after entities",
         entitiesDrawing(insert("L")) + lines({"0", "SECTION", "2", "BLOCKS"}) + kBlockL +
             lines({"0", "ENDSEC", "0", "EOF"}),
         0,
         {},
         {{"INSERT (unknown block)", 1}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Read read = readText(row.bytes);
        ASSERT_FALSE(read.report.failed) << read.report.failure;
        EXPECT_EQ(read.records.size(), row.records);
        EXPECT_EQ(read.report.read, row.read);
        EXPECT_EQ(read.report.passedOver, row.passedOver);
    }
}

TEST(Blocks, LayersOfABlockAndOfTheDrawingStayApart)
{
    // The block's LINE on layer 7 must not become the carried layer of the drawing's first LINE, which
    // names none; a block entity naming no layer takes the INSERT's.
    const std::string blocks =
        block("K", "0", "0", lines({"0",  "LINE", "8", "7",      "10", "0", "20", "0", "11", "1",
                                    "21", "0",    "0", "CIRCLE", "10", "0", "20", "0", "40", "1"}));
    const std::string entities = lines({"0", "LINE", "10", "0", "20", "0", "11", "0", "21", "1"}) + insert("K");
    const Read read = readText(drawing(blocks, entities));
    ASSERT_FALSE(read.report.failed) << read.report.failure;
    EXPECT_EQ(read.records, (Records{"0 LINE 0,0,0,100", "7 LINE 1000,2000,1100,2000", "3 CIRCLE 1000,2000,100"}));
}

TEST(Blocks, PolylinesInABlockArePlacedWithTheirOption)
{
    // A closed two-vertex LWPOLYLINE of half circles: a circle of radius 1 about (1,0) in two arcs.
    const std::string blocks = block("P", "0", "0",
                                     lines({"0", "LWPOLYLINE", "8", "0", "70", "1", "10", "0", "20", "0", "42", "1",
                                            "10", "2", "20", "0", "42", "1"}));
    // Placed at (10,20): about (11,20), the first half from 180° to 0°, the second from 0° to 180°.
    const Records expected = {"3 ARC 1100,2000,100,180,0,1200,2000,1000,2000",
                              "3 ARC 1100,2000,100,0,180,1000,2000,1200,2000"};
    EXPECT_EQ(readText(drawing(blocks, insert("P")), true).records, expected);
    EXPECT_TRUE(readText(drawing(blocks, insert("P")), false).records.empty());
}

// One of each kind the reader places nothing of: a SPLINE and a TEXT, as a drawing gives them (short).
const std::string kSplineAndText =
    lines({"0",  "SPLINE", "8", "0",    "70", "8", "71", "3", "10", "0", "20", "0",   "10", "1",
           "20", "1",      "0", "TEXT", "8",  "0", "10", "0", "20", "0", "40", "2.5", "1",  "PLATE"});
const std::string kLine = lines({"0", "LINE", "8", "0", "10", "0", "20", "0", "11", "1", "21", "0"});
// A closed square LWPOLYLINE of side 1.
const std::string kSquare = lines({"0", "LWPOLYLINE", "8", "0",  "70", "1",  "10", "0",  "20", "0",  "10",
                                   "1", "20",         "0", "10", "1",  "20", "1",  "10", "0",  "20", "1"});
// A heavy POLYLINE of two vertices and its SEQEND; `flags` 8 makes it a 3D polyline.
std::string heavyPolyline(const std::string& flags)
{
    return lines({"0",  "POLYLINE", "8", "0",      "66", "1", "70", flags, "0",  "VERTEX", "8", "0",      "10", "0",
                  "20", "0",        "0", "VERTEX", "8",  "0", "10", "1",   "20", "0",      "0", "SEQEND", "8",  "0"});
}

TEST(Blocks, EverythingAPlacementPassesOverIsCountedByKindOncePerCopy)
{
    const std::string blockS = block("S", "0", "0", kSplineAndText + kLine);
    const struct {
        const char* name;
        std::string bytes;
        bool polylines;
        std::size_t records;
        Counts passedOver;
    } rows[] = {
        {"one copy", drawing(blockS, insert("S")), false, 1, {{"SPLINE", 1}, {"TEXT", 1}}},
        {"an array of 3 by 2",
         drawing(blockS, insert("S", {"70", "3", "71", "2"})),
         false,
         6,
         {{"SPLINE", 6}, {"TEXT", 6}}},
        // The drawing's own SPLINE and the placed one count together.
        {"with the drawing's own",
         drawing(blockS, kSplineAndText + insert("S")),
         false,
         1,
         {{"SPLINE", 2}, {"TEXT", 2}}},
        {"nested twice",
         drawing(blockS + block("T", "0", "0",
                                lines({"0", "INSERT", "8", "0", "2",  "S", "10", "0", "20", "0",       "0", "INSERT",
                                       "8", "0",      "2", "S", "10", "5", "20", "0", "0",  "ELLIPSE", "8", "0"})),
                 insert("T")),
         false,
         2,
         {{"SPLINE", 2}, {"TEXT", 2}, {"ELLIPSE", 1}}},
        // Placed, then defined again with other kinds: each copy counts what its block held then.
        {"a block defined again after it was placed",
         lines({"0", "SECTION", "2", "BLOCKS"}) + blockS + lines({"0", "ENDSEC", "0", "SECTION", "2", "ENTITIES"}) +
             insert("S") + lines({"0", "ENDSEC"}) +
             drawing(block("S", "0", "0", lines({"0", "ELLIPSE", "8", "0", "0", "ELLIPSE", "8", "0"})), insert("S")),
         false,
         1,
         {{"SPLINE", 1}, {"TEXT", 1}, {"ELLIPSE", 2}}},
        {"a block never placed", drawing(blockS + kBlockL, insert("L")), false, 1, {}},
        // Without their option, polylines in a block are passed over as the drawing's own are.
        {"LWPOLYLINE without its option",
         drawing(block("Q", "0", "0", kSquare), insert("Q")),
         false,
         0,
         {{"LWPOLYLINE", 1}}},
        {"POLYLINE without its option",
         drawing(block("H", "0", "0", heavyPolyline("0")), insert("H")),
         false,
         0,
         {{"POLYLINE", 1}, {"VERTEX", 2}, {"SEQEND", 1}}},
        {"tilted LWPOLYLINE without its option",
         drawing(block("Q", "0", "0", kSquare + lines({"210", "1", "220", "0", "230", "0"})), insert("Q")),
         false,
         0,
         {{"LWPOLYLINE (tilted)", 1}}},
        {"LWPOLYLINE with its option", drawing(block("Q", "0", "0", kSquare), insert("Q")), true, 4, {}},
        {"3D POLYLINE with the option",
         drawing(block("H", "0", "0", heavyPolyline("8")), insert("H", {"70", "2"})),
         true,
         0,
         {{"POLYLINE", 2}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Read read = readText(row.bytes, row.polylines);
        ASSERT_FALSE(read.report.failed) << read.report.failure;
        EXPECT_EQ(read.records.size(), row.records);
        EXPECT_EQ(read.report.passedOver, row.passedOver);
    }
}

// An entity of a block that lacks what it needs is left out of every copy and counted as incomplete once per
// copy, as the drawing's own incomplete entities are: never dropped without a word.
TEST(Blocks, IncompleteEntitiesOfABlockAreCountedOncePerCopy)
{
    const std::string lineWithoutEnd = lines({"0", "LINE", "8", "0", "10", "0", "20", "0", "11", "5"});
    const std::string lonePoint = lines({"0", "LWPOLYLINE", "8", "0", "90", "1", "70", "0", "10", "1", "20", "1"});
    const struct {
        const char* name;
        std::string bytes;
        bool polylines;
        std::size_t records;
        Counts incomplete;
    } rows[] = {
        {"a LINE without its end Y, one copy",
         drawing(block("I", "0", "0", lineWithoutEnd + kLine), insert("I")),
         false,
         1,
         {{"LINE", 1}}},
        {"the same in an array of 2 by 2",
         drawing(block("I", "0", "0", lineWithoutEnd + kLine), insert("I", {"70", "2", "71", "2"})),
         false,
         4,
         {{"LINE", 4}}},
        {"with the drawing's own incomplete LINE",
         drawing(block("I", "0", "0", lineWithoutEnd), lineWithoutEnd + insert("I")),
         false,
         0,
         {{"LINE", 2}}},
        {"an LWPOLYLINE of one vertex",
         drawing(block("P", "0", "0", lonePoint), insert("P")),
         true,
         0,
         {{"LWPOLYLINE", 1}}},
        {"a block never placed", drawing(block("I", "0", "0", lineWithoutEnd) + kBlockL, insert("L")), false, 1, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Read read = readText(row.bytes, row.polylines);
        ASSERT_FALSE(read.report.failed) << read.report.failure;
        EXPECT_EQ(read.records.size(), row.records);
        EXPECT_EQ(read.report.incomplete, row.incomplete);
    }
}

TEST(Blocks, PlacedKindsJoinTheCountedKindsInTheOrderTheyArePlaced)
{
    // 256 kinds of the drawing's own come first: a kind placed from a block after them is counted with the
    // other kinds, as a 257th kind of the drawing's own would be.
    ASSERT_EQ(kMostKindsCounted, 256u);
    std::string entities;
    for (int kind = 0; kind < 256; ++kind)
        entities += lines({"0", "KIND" + std::to_string(kind), "8", "1"});
    const Read read = readText(drawing(block("S", "0", "0", kSplineAndText), entities + insert("S")));
    ASSERT_FALSE(read.report.failed) << read.report.failure;
    EXPECT_EQ(read.report.passedOver.size(), 257u);
    EXPECT_EQ(read.report.passedOver.count("SPLINE"), 0u);
    EXPECT_EQ(read.report.passedOver.at(kOtherKinds), 2);
}

TEST(Blocks, CountsOfHugeArraysStopAtTheirTop)
{
    // 3,000 texts in a million copies (the most placed) pass over 3e9 texts, more than an int holds.
    std::string texts;
    for (int text = 0; text < 3000; ++text)
        texts += lines({"0", "TEXT", "8", "0", "10", "0", "20", "0", "40", "1", "1", "X"});
    const Read textsOnly = readText(drawing(block("T", "0", "0", texts), insert("T", {"70", "1000", "71", "1000"})));
    ASSERT_FALSE(textsOnly.report.failed) << textsOnly.report.failure;
    EXPECT_EQ(textsOnly.report.passedOver, (Counts{{"TEXT", std::numeric_limits<int>::max()}}));
}

TEST(Blocks, BlockNamesMatchWhateverTheCaseOfTheirLetters)
{
    const std::string flange = block("FLANGE", "0", "0", kLine);
    const struct {
        const char* name;
        std::string bytes;
        std::size_t records;
        Counts passedOver;
    } rows[] = {
        {"same case", drawing(flange, insert("FLANGE")), 1, {}},
        {"lower case", drawing(flange, insert("flange")), 1, {}},
        {"mixed case, nested",
         drawing(flange +
                     block("Outer", "0", "0", lines({"0", "INSERT", "8", "0", "2", "Flange", "10", "0", "20", "0"})),
                 insert("OUTER")),
         1,
         {}},
        {"a block that inserts itself in another case",
         drawing(block("Self", "0", "0", kLine + lines({"0", "INSERT", "2", "SELF", "10", "5", "20", "0"})),
                 insert("self")),
         1,
         {{"INSERT (inserts itself)", 1}}},
        // Only ASCII letters have a case: other bytes must match as they are.
        {"letters beyond ASCII",
         drawing(block("\xc3\x89T", "0", "0", kLine), insert("\xc3\xa9T")),
         0,
         {{"INSERT (unknown block)", 1}}},
        {"a different name", drawing(flange, insert("FLANGES")), 0, {{"INSERT (unknown block)", 1}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Read read = readText(row.bytes);
        ASSERT_FALSE(read.report.failed) << read.report.failure;
        EXPECT_EQ(read.records.size(), row.records);
        EXPECT_EQ(read.report.passedOver, row.passedOver);
    }
}

TEST(Blocks, AreOnlyReadWithTheOption)
{
    std::istringstream input(drawing(kBlockB, insert("B")));
    WorkingList records("List1");
    const ReadReport report = readDrawing(input, 100, 100, records);
    EXPECT_EQ(records.count(), 0);
    EXPECT_EQ(report.passedOver, (Counts{{"INSERT", 1}}));
}

TEST(Blocks, ABlocksSectionLeftOpenDoesNotHideTheEntities)
{
    // No 0 ENDSEC after the blocks: the next 0 SECTION ends them.
    const std::string bytes = lines({"0", "SECTION", "2", "BLOCKS"}) + kBlockL + entitiesDrawing(insert("L"));
    const Read read = readText(bytes);
    ASSERT_FALSE(read.report.failed) << read.report.failure;
    EXPECT_EQ(read.records, (Records{"3 LINE 1000,2000,1100,2000"}));
}

TEST(Blocks, APlacementTooLargeFailsTheRead)
{
    // Scale 1e299 puts the line's end at 1e299 drawing units, 1e301 in the record: the INSERT's line.
    const Read read = readText(drawing(kBlockL, insert("L", {"41", "1e299", "42", "1e299"})));
    EXPECT_TRUE(read.report.failed);
    // BLOCKS opens on lines 1-4, L takes 5-36 (16 lines of BLOCK, 12 of LINE, 4 of ENDBLK), ENDSEC
    // 37-38, ENTITIES opens on 39-42: the INSERT names itself on line 44.
    EXPECT_EQ(read.report.failure, "第 44 行:數值的絕對值達到 1E+300 以上");
}

TEST(Blocks, ACurveOfABlockLiesWhereItsInsertPutsIt)
{
    // The ellipse about the block's base, placed at (10, 20) on layer 3, against the same ellipse drawn there.
    const auto ellipse = [](const char* layer, const char* x, const char* y) {
        return lines({"0", "ELLIPSE", "8", layer, "10", x, "20", y, "11", "4", "21", "3", "40", "0.5", "41", "0", "42",
                      "6.283185307179586"});
    };
    ReadOptions options;
    options.blocks = true;
    options.curves = true;
    const Read placed =
        testing::readSample(drawing(block("E", "0", "0", ellipse("0", "0", "0")), insert("E")), options);
    const Read drawn = testing::readSample(entitiesDrawing(ellipse("3", "10", "20")), options);
    ASSERT_FALSE(drawn.records.empty());
    ASSERT_EQ(placed.records.size(), drawn.records.size());
    for (std::size_t index = 0; index < drawn.records.size(); ++index) {
        SCOPED_TRACE(drawn.records[index]);
        EXPECT_EQ(placed.records[index].substr(0, 6), drawn.records[index].substr(0, 6));
        std::istringstream placedNumbers(placed.records[index].substr(6));
        std::istringstream drawnNumbers(drawn.records[index].substr(6));
        std::string placedText;
        std::string drawnText;
        while (std::getline(drawnNumbers, drawnText, ',')) {
            ASSERT_TRUE(std::getline(placedNumbers, placedText, ','));
            const double expected = textToNumber(drawnText);
            EXPECT_NEAR(textToNumber(placedText), expected, 1e-9 * (1 + std::fabs(expected)));
        }
    }
    // Without the curves option the block's ellipse is passed over each time it is placed.
    const Read without = readText(drawing(block("E", "0", "0", ellipse("0", "0", "0")), insert("E")));
    EXPECT_TRUE(without.records.empty());
    EXPECT_EQ(without.report.passedOver, (Counts{{"ELLIPSE", 1}}));
}

} // namespace
} // namespace dxfcut
