// The drawing's units: the table of unit codes, the HEADER read before the entities, and the scaling to mm.
#include "drawingunits.h"

#include "dxfsamples.h"

#include <gtest/gtest.h>

namespace dxfcut {
namespace {

using testing::entitiesDrawing;
using testing::lines;
using Records = std::vector<std::string>;

TEST(DrawingUnits, EachUnitCodeHasItsFactorToMillimetresAndItsName)
{
    const struct {
        int code;
        double millimetres;
        std::string_view name;
    } rows[] = {
        {1, 25.4, "英吋"},
        {2, 304.8, "英呎"},
        {3, 1609344, "英里"},
        {4, 1, "公釐"},
        {5, 10, "公分"},
        {6, 1000, "公尺"},
        {8, 25.4e-6, "微英吋"},
        {9, 0.0254, "密爾"},
        {10, 914.4, "碼"},
        {13, 0.001, "微米"},
        {14, 100, "公寸"},
        // No unit, and codes no writer uses: nothing to convert, and the reports say so.
        {0, 1, "未指定"},
        {22, 1, "未指定"},
        {-1, 1, "未指定"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.code);
        EXPECT_DOUBLE_EQ(millimetresPerUnit(row.code), row.millimetres);
        EXPECT_EQ(unitName(row.code), row.name);
    }
}

TEST(DrawingUnits, HeaderValuesAreWholeNumbersOrNothing)
{
    const struct {
        std::string_view text;
        std::optional<int> number;
    } rows[] = {
        {"1", 1},
        {"04", 4},
        {"-1", -1},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"1.5", std::nullopt},
        {"+1", std::nullopt},
        {"1e0", std::nullopt},
        {"99999999999", std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.text));
        EXPECT_EQ(headerWholeNumber(row.text), row.number);
    }
}

// A HEADER section of the variables given, each "$NAME" followed by its code 70 value.
std::string header(std::initializer_list<std::string_view> variables)
{
    return lines({"0", "SECTION", "2", "HEADER"}) + lines(variables) + lines({"0", "ENDSEC"});
}

const std::string kOneLine = lines({"0", "LINE", "8", "0", "10", "1", "20", "2", "11", "3", "21", "4"});

TEST(DrawingUnits, TheHeaderNamesTheUnitAndMeasurementStandsInWhereItNamesNone)
{
    const DrawingUnit none{};
    const DrawingUnit inches{kInches, false};
    const struct {
        const char* name;
        std::string header;
        DrawingUnit unit;
    } rows[] = {
        {"no header", "", none},
        {"header without units", header({"9", "$ACADVER", "1", "AC1015"}), none},
        {"inches", header({"9", "$INSUNITS", "70", "1"}), inches},
        {"centimetres", header({"9", "$INSUNITS", "70", "5"}), {5, false}},
        {"metres among other variables",
         header({"9", "$ACADVER", "1", "AC1015", "9", "$INSUNITS", "70", "6", "9", "$ORTHOMODE", "70", "0"}),
         {6, false}},
        {"unitless, metric",
         header({"9", "$INSUNITS", "70", "0", "9", "$MEASUREMENT", "70", "1"}),
         {kMillimetres, true}},
        {"measurement before units",
         header({"9", "$MEASUREMENT", "70", "0", "9", "$INSUNITS", "70", "0"}),
         {kInches, true}},
        {"imperial without units", header({"9", "$MEASUREMENT", "70", "0"}), {kInches, true}},
        {"units win over measurement",
         header({"9", "$INSUNITS", "70", "4", "9", "$MEASUREMENT", "70", "0"}),
         {kMillimetres, false}},
        {"a code no writer uses",
         header({"9", "$INSUNITS", "70", "99", "9", "$MEASUREMENT", "70", "1"}),
         {kMillimetres, true}},
        {"units that are no number", header({"9", "$INSUNITS", "70", "inch"}), none},
        {"units that are no number, metric",
         header({"9", "$INSUNITS", "70", "1.0", "9", "$MEASUREMENT", "70", "1"}),
         {kMillimetres, true}},
        {"measurement that is no number", header({"9", "$MEASUREMENT", "70", "x"}), none},
        {"last value wins", header({"9", "$INSUNITS", "70", "1", "70", "2"}), {2, false}},
        {"another variable's 70", header({"9", "$INSUNITS", "9", "$LUNITS", "70", "2"}), none},
        {"comments", header({"999", "units", "9", "$INSUNITS", "999", "x", "70", "1"}), inches},
        // Padded as writers pad group values.
        {"padded", header({"  9", "$INSUNITS", " 70", "     1"}), inches},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const testing::SampleRead read = testing::readSample(row.header + entitiesDrawing(kOneLine));
        EXPECT_FALSE(read.report.failed) << read.report.failure;
        EXPECT_EQ(read.report.units, row.unit);
        EXPECT_FALSE(read.report.toMillimetres);
        // Without the option the records are those of a drawing without a header.
        EXPECT_EQ(read.records, Records{"0 LINE 100,200,300,400"});
    }
}

TEST(DrawingUnits, AHeaderAfterTheEntitiesDoesNotScaleThem)
{
    ReadOptions options;
    options.toMillimetres = true;
    const std::string bytes = lines({"0", "SECTION", "2", "ENTITIES"}) + kOneLine + lines({"0", "ENDSEC"}) +
                              header({"9", "$INSUNITS", "70", "1"}) + lines({"0", "EOF"});
    const testing::SampleRead read = testing::readSample(bytes, options);
    EXPECT_EQ(read.records, Records{"0 LINE 100,200,300,400"});
    EXPECT_FALSE(read.report.units.known());
    EXPECT_FALSE(read.report.toMillimetres);
}

TEST(DrawingUnits, AFaultInTheHeaderFailsTheReadAtItsLine)
{
    const std::string bytes = lines({"0", "SECTION", "2", "HEADER", "9", "$INSUNITS", "x", "1"});
    const testing::SampleRead read = testing::readSample(bytes);
    EXPECT_TRUE(read.report.failed);
    EXPECT_EQ(read.report.failureLine, 7);
}

// A one-unit square of four lines, an arc and a circle about its centre.
const std::string kSquare =
    lines({"0",  "LINE", "8",  "1",      "10",  "0",  "20", "0",    "11",  "1",   "21",   "0",    "0",    "LINE", "8",
           "1",  "10",   "1",  "20",     "0",   "11", "1",  "21",   "1",   "0",   "LINE", "8",    "1",    "10",   "1",
           "20", "1",    "11", "0",      "21",  "1",  "0",  "LINE", "8",   "1",   "10",   "0",    "20",   "1",    "11",
           "0",  "21",   "0",  "0",      "ARC", "8",  "2",  "10",   "0.5", "20",  "0.5",  "40",   "0.25", "50",   "0",
           "51", "90",   "0",  "CIRCLE", "8",   "3",  "10", "0.5",  "20",  "0.5", "40",   "0.125"});

TEST(DrawingUnits, TheOptionScalesCoordinatesAndRadiiToMillimetresAndLeavesAnglesAlone)
{
    const struct {
        const char* name;
        std::string_view unitCode;
        bool scaled;
        Records records;
    } rows[] = {
        {"inches",
         "1",
         true,
         {"1 LINE 0,0,2540,0", "1 LINE 2540,0,2540,2540", "1 LINE 2540,2540,0,2540", "1 LINE 0,2540,0,0",
          "2 ARC 1270,1270,635,0,90,1270,1905,1905,1270", "3 CIRCLE 1270,1270,317.5"}},
        {"centimetres",
         "5",
         true,
         {"1 LINE 0,0,1000,0", "1 LINE 1000,0,1000,1000", "1 LINE 1000,1000,0,1000", "1 LINE 0,1000,0,0",
          "2 ARC 500,500,250,0,90,500,750,750,500", "3 CIRCLE 500,500,125"}},
        {"millimetres: nothing to scale",
         "4",
         false,
         {"1 LINE 0,0,100,0", "1 LINE 100,0,100,100", "1 LINE 100,100,0,100", "1 LINE 0,100,0,0",
          "2 ARC 50,50,25,0,90,50,75,75,50", "3 CIRCLE 50,50,12.5"}},
        {"no unit: nothing to scale",
         "0",
         false,
         {"1 LINE 0,0,100,0", "1 LINE 100,0,100,100", "1 LINE 100,100,0,100", "1 LINE 0,100,0,0",
          "2 ARC 50,50,25,0,90,50,75,75,50", "3 CIRCLE 50,50,12.5"}},
    };
    ReadOptions options;
    options.toMillimetres = true;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string bytes = header({"9", "$INSUNITS", "70", row.unitCode}) + entitiesDrawing(kSquare);
        const testing::SampleRead read = testing::readSample(bytes, options);
        EXPECT_EQ(read.records, row.records);
        EXPECT_EQ(read.report.toMillimetres, row.scaled);
    }
}

TEST(DrawingUnits, PolylinesAndPlacedBlocksScaleAlike)
{
    ReadOptions options;
    options.toMillimetres = true;
    options.polylines = true;
    options.blocks = true;
    // A block of one line from its base (1, 1) one unit along X, placed at (2, 0) twice the size and
    // turned by 90 degrees; and an LWPOLYLINE of one straight and one half-circle segment (bulge 1).
    const std::string blocks =
        lines({"0",  "SECTION", "2",  "BLOCKS", "0",  "BLOCK", "8",    "0",      "2", "B",     "70",
               "0",  "10",      "1",  "20",     "1",  "0",     "LINE", "8",      "0", "10",    "1",
               "20", "1",       "11", "2",      "21", "1",     "0",    "ENDBLK", "0", "ENDSEC"});
    const std::string entities =
        lines({"0",  "INSERT", "8",  "5", "2",          "B", "10", "2",  "20", "0",  "41", "2",  "42",
               "2",  "50",     "90", "0", "LWPOLYLINE", "8", "6",  "90", "3",  "70", "0",  "10", "0",
               "20", "0",      "10", "1", "20",         "0", "42", "1",  "10", "3",  "20", "0"});
    const std::string bytes = header({"9", "$INSUNITS", "70", "1"}) + blocks + entitiesDrawing(entities);
    const testing::SampleRead read = testing::readSample(bytes, options);
    ASSERT_FALSE(read.report.failed) << read.report.failure;
    const Records expected = {"5 LINE 5080,0,5080,5080", "6 LINE 0,0,2540,0", "6 ARC 5080,0,2540,180,0,7620,0,2540,0"};
    EXPECT_EQ(read.records, expected);
    // Without the option the same drawing reads in its own units.
    options.toMillimetres = false;
    const Records plain = {"5 LINE 200,0,200,200", "6 LINE 0,0,100,0", "6 ARC 200,0,100,180,0,300,0,100,0"};
    EXPECT_EQ(testing::readSample(bytes, options).records, plain);
}

} // namespace
} // namespace dxfcut
