// Entity assembly: the kinds table, layers, values converted as they are read, and the carried layer.
#include "dxfentities.h"

#include "dxferror.h"
#include "dxfsamples.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <vector>

namespace dxfcut {
namespace {

using testing::entitiesDrawing;
using testing::lines;

struct Assembled {
    std::string name;
    std::int32_t layer = 0;
    bool complete = false;
    std::vector<double> values; // the given values only, in record order
    bool operator==(const Assembled&) const = default;
};

struct Assembly {
    std::vector<Assembled> entities;
    std::string failure;
};

Assembly assemble(const std::string& body, DrawingScales scales = {})
{
    std::istringstream input(entitiesDrawing(body));
    DxfPairReader pairs(input);
    EntitiesSection section(pairs);
    EntityAssembler assembler(section, scales);
    Assembly assembly;
    DxfEntity entity;
    try {
        while (assembler.next(entity)) {
            Assembled seen{entity.name, entity.layer, entity.complete(), {}};
            for (std::size_t index = 0; entity.kind != nullptr && index < entity.kind->codeCount; ++index)
                if (entity.given & (1u << index))
                    seen.values.push_back(entity.values[index]);
            assembly.entities.push_back(seen);
        }
    } catch (const DxfError& error) {
        assembly.failure = error.what();
    }
    return assembly;
}

TEST(EntityKinds, OneTableNamesTheCodesOfEachKind)
{
    const struct {
        std::string_view name;
        std::vector<int> codes;
        bool endPoints;
    } rows[] = {
        {"LINE", {10, 20, 11, 21}, false},
        {"CIRCLE", {10, 20, 40}, false},
        {"ARC", {10, 20, 40, 50, 51}, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.name));
        const EntityKind* kind = entityKind(row.name);
        ASSERT_NE(kind, nullptr);
        std::vector<int> codes;
        for (std::size_t index = 0; index < kind->codeCount; ++index)
            codes.push_back(kind->codes[index].code);
        EXPECT_EQ(codes, row.codes);
        EXPECT_EQ(kind->endPoints, row.endPoints);
    }
    for (const std::string_view other : {"line", "LWPOLYLINE", "POLYLINE", "VERTEX", "ELLIPSE", "LINE ", ""})
        EXPECT_EQ(entityKind(other), nullptr) << other;
}

TEST(EntityKinds, TheRadiusScaleIsTheGeometricMeanOfTheAxisScales)
{
    EXPECT_EQ(drawingScales(100, 100).radius, 100);
    EXPECT_EQ(drawingScales(4, 1).radius, 2);        // (16 · 1)^(1/4)
    EXPECT_EQ(drawingScales(-100, 100).radius, 100); // a mirrored axis keeps the radius positive
    EXPECT_EQ(drawingScales(1, 0.0625).radius, 0.25);
}

TEST(LayerNumber, IsTheLeadingNumberRoundedHalfToEven)
{
    const struct {
        std::string_view name;
        std::int32_t layer;
    } rows[] = {
        {"A", 0},
        {"2.5", 2},
        {"3.5", 4},
        {"-2.5", -2},
        {"-3.5", -4},
        {"81", 81},
        {"05", 5},
        {"8999_8P", 8999},
        {"2916__ PARAMS", 2916},
        {"1.49", 1},
        {"1.51", 2},
        {"\t7", 0},
        {"LINE", 0},
        {"", 0},
        {"0.5", 0},
        {"1e3", 1000},
        {"-0.4", 0},
        {"2147483647", 2147483647},
        {"2147483647.4", 2147483647},
        {"-2147483648", -2147483648},
        {"-2147483648.5", -2147483648}, // the half goes to the even end
        {"1e-400", 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.name));
        EXPECT_EQ(layerNumber(row.name, 1), row.layer);
    }
}

TEST(LayerNumber, OutsideThirtyTwoBitsIsAFailureNamingItsLine)
{
    for (const std::string_view name : {"2147483647.5", "2147483648", "-2147483649", "1e10", "1e400", "-1e400"}) {
        SCOPED_TRACE(std::string(name));
        try {
            layerNumber(name, 42);
            ADD_FAILURE() << "read as a layer";
        } catch (const DxfError& error) {
            EXPECT_EQ(error.line(), 42);
            EXPECT_STREQ(error.what(), "第 42 行:圖層號碼超出 32 位元整數的範圍");
        }
    }
}

TEST(EntityAssembler, GathersEachEntityFromItsPairs)
{
    using Entities = std::vector<Assembled>;
    const struct {
        const char* name;
        std::string body;
        Entities entities;
    } rows[] = {
        {"a line with subclass markers",
         lines({"0",   "LINE", "5", "2F", "100", "AcDbEntity", "8",  "2",  "100",  "AcDbLine", "10",
                "1.5", "20",   "2", "30", "0",   "11",         "10", "21", "2.25", "31",       "0"}),
         {{"LINE", 2, true, {1.5, 2, 10, 2.25}}}},
        {"R12: no markers, values in any order",
         lines({"0", "ARC", "8", "1", "51", "90", "40", "1", "50", "0", "20", "0", "10", "0"}),
         {{"ARC", 1, true, {0, 0, 1, 0, 90}}}},
        {"the last of a repeated code wins",
         lines({"0", "CIRCLE", "10", "1", "20", "2", "40", "3", "10", "7", "8", "4", "8", "6"}),
         {{"CIRCLE", 6, true, {7, 2, 3}}}},
        {"a value equal to a code is a value",
         lines({"0", "LINE", "10", "21", "20", "10", "11", "40", "21", "11"}),
         {{"LINE", 0, true, {21, 10, 40, 11}}}},
        {"a missing value leaves it incomplete",
         lines({"0", "LINE", "10", "1", "20", "2", "11", "3", "0", "CIRCLE", "10", "1", "20", "1"}),
         {{"LINE", 0, false, {1, 2, 3}}, {"CIRCLE", 0, false, {1, 1}}}},
        {"values do not carry over to the next entity",
         lines({"0", "CIRCLE", "10", "1", "20", "2", "40", "3", "0", "CIRCLE", "40", "5"}),
         {{"CIRCLE", 0, true, {1, 2, 3}}, {"CIRCLE", 0, false, {5}}}},
        {"other kinds only have a name",
         lines(
             {"0", "POLYLINE", "8", "9", "0", "VERTEX", "10", "1", "20", "2", "0", "SEQEND", "0", "TEXT", "1", "LINE"}),
         {{"POLYLINE", 0, false, {}}, {"VERTEX", 0, false, {}}, {"SEQEND", 0, false, {}}, {"TEXT", 0, false, {}}}},
        {"pairs before the first entity belong to none",
         lines({"8", "5", "10", "1", "0", "CIRCLE", "10", "1", "20", "2", "40", "3"}),
         {{"CIRCLE", 0, true, {1, 2, 3}}}},
        {"tabs stay: a tabbed value reads as 0",
         lines({"0", "CIRCLE", "8", "\t3", "10", "\t5", "20", " 6 ", "40", "1"}),
         {{"CIRCLE", 0, true, {0, 6, 1}}}},
        {"an empty section", "", {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Assembly assembly = assemble(row.body);
        EXPECT_EQ(assembly.failure, "");
        EXPECT_EQ(assembly.entities, row.entities);
    }
}

TEST(EntityAssembler, EndsTheLastEntityAtEndsecAndStartsNoneThere)
{
    // The pairs after the second 2 ENTITIES and before its first code 0 must not reach the arc.
    const std::string bytes = lines({"0", "SECTION", "2", "ENTITIES", "0", "ARC", "10", "1", "0", "ENDSEC", "0",
                                     "SECTION", "2", "ENTITIES", "20", "2", "0", "ENDSEC"});
    std::istringstream input(bytes);
    DxfPairReader pairs(input);
    EntitiesSection section(pairs);
    EntityAssembler assembler(section, {});
    DxfEntity entity;
    ASSERT_TRUE(assembler.next(entity));
    EXPECT_EQ(entity.name, "ARC");
    EXPECT_EQ(entity.given, 1u);
    EXPECT_FALSE(assembler.next(entity));
}

TEST(EntityAssembler, ScalesCoordinatesAndRadiiButNotAngles)
{
    const DrawingScales scales{10, -100, 1000};
    const Assembly assembly = assemble(lines({"0",   "ARC", "10",   "1.5", "20", "2",  "40", "3",  "50", "45", "51",
                                              "-90", "0",   "LINE", "10",  "1",  "20", "1",  "11", "2",  "21", "2"}),
                                       scales);
    const std::vector<Assembled> expected = {
        {"ARC", 0, true, {15, -200, 3000, 45, -90}},
        {"LINE", 0, true, {10, -100, 20, -200}},
    };
    EXPECT_EQ(assembly.entities, expected);
}

TEST(EntityAssembler, TheLayerCarriesOverFromTheLastLineCircleOrArcThatHadOne)
{
    const Assembly assembly = assemble(lines({
        "0", "CIRCLE", "10", "0",   "20", "0",   "40", "1", // no layer yet: 0
        "0", "LINE",   "8",  "5",   "10", "0",              // incomplete, but its layer counts
        "0", "TEXT",   "8",  "7",                           // other kinds never change it
        "0", "INSERT", "8",  "-3",  "0",  "ARC", "10", "0", "20", "0", "40", "1", "50", "0", "51", "90", // takes 5
        "0", "CIRCLE", "8",  "2.5", "10", "0",   "20", "0", "40", "1",                                   // 2
        "0", "CIRCLE", "10", "0",   "20", "0",   "40", "1",                                              // takes 2
    }));
    ASSERT_EQ(assembly.failure, "");
    std::vector<std::int32_t> layers;
    for (const Assembled& entity : assembly.entities)
        layers.push_back(entity.layer);
    EXPECT_EQ(layers, (std::vector<std::int32_t>{0, 5, 5, 5, 5, 2, 2}));
}

TEST(EntityAssembler, ConvertsOnlyTheCodesItUsesAndFailsOnAnInfiniteOne)
{
    const struct {
        const char* name;
        std::string body;
        const char* failure;
    } rows[] = {
        // Line numbers: the body starts on line 5 of the drawing.
        {"Z of a line is never read", lines({"0", "LINE", "30", "1e400", "31", "-1e999"}), ""},
        {"coordinates of another kind are never read", lines({"0", "POINT", "10", "1e400", "8", "1e400"}), ""},
        {"a huge finite value is read", lines({"0", "LINE", "10", "1e300"}), ""},
        {"X of a line", lines({"0", "LINE", "10", "1e400"}), "第 8 行:數值太大,無法讀取"},
        {"an angle", lines({"0", "ARC", "50", "-1e400"}), "第 8 行:數值太大,無法讀取"},
        {"even if the code comes again", lines({"0", "CIRCLE", "40", "1e999", "40", "1"}), "第 8 行:數值太大,無法讀取"},
        {"even in an entity left incomplete", lines({"0", "LINE", "8", "1", "21", "2e308"}),
         "第 10 行:數值太大,無法讀取"},
        {"a layer outside 32 bits", lines({"0", "CIRCLE", "8", "4294967296", "8", "1"}),
         "第 8 行:圖層號碼超出 32 位元整數的範圍"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(assemble(row.body).failure, row.failure);
    }
}

} // namespace
} // namespace dxfcut
