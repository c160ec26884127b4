// Record texts: the layer, the kind and the numbers, with the arc's end point before its start point.
#include "dxfrecord.h"

#include <gtest/gtest.h>

#include <vector>

namespace dxfcut {
namespace {

std::string record(std::int32_t layer, std::string_view kindName, std::array<double, kMaxValues> values)
{
    return recordText(layer, kindName, recordNumbers(*entityKind(kindName), values));
}

TEST(EntityRecord, IsTheLayerTheKindAndTheNumbers)
{
    const struct {
        const char* name;
        std::int32_t layer;
        std::string_view kind;
        std::array<double, kMaxValues> values;
        const char* text;
    } rows[] = {
        {"line", 2, "LINE", {150, 200, 1000, 225}, "2 LINE 150,200,1000,225"},
        {"circle", 3, "CIRCLE", {500, 500, 200}, "3 CIRCLE 500,500,200"},
        // End point at 90 degrees (0, 100) first, then the start point at 0 degrees (100, 0).
        {"arc", 1, "ARC", {0, 0, 100, 0, 90}, "1 ARC 0,0,100,0,90,0,100,100,0"},
        // -90 is brought to 270 before the point is placed: (0, -100), not (100, 0).
        {"arc from -90 to 0", 0, "ARC", {0, 0, 100, -90, 0}, "0 ARC 0,0,100,-90,0,100,0,0,-100"},
        {"arc from 180 to -180", 0, "ARC", {10, 20, 5, 180, -180}, "0 ARC 10,20,5,180,-180,5,20,5,20"},
        {"negative layer", -7, "LINE", {-1.5, 0, 0.25, -0.0}, "-7 LINE -1.5,0,0.25,0"},
        {"extreme layers", -2147483647 - 1, "CIRCLE", {0, 0, 1}, "-2147483648 CIRCLE 0,0,1"},
        {"exponent forms",
         0,
         "LINE",
         {1e-20, 1e15, 123456789012345, 0.0001},
         "0 LINE 1E-20,1E+15,123456789012345,0.0001"},
        {"fifteen digits",
         0,
         "LINE",
         {1.0 / 3, 2.0 / 3, 0.1 + 0.2, 1e-5},
         "0 LINE 0.333333333333333,0.666666666666667,0.3,1E-05"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(record(row.layer, row.kind, row.values), row.text);
    }
}

TEST(EntityRecord, AnArcHasNineNumbersInRecordOrder)
{
    const RecordNumbers numbers = recordNumbers(*entityKind("ARC"), {100, 200, 50, 90, 180});
    ASSERT_EQ(numbers.count, 9u);
    // cx, cy, r, a1, a2, then the point at a2 = 180 (cx - r, cy) and at a1 = 90 (cx, cy + r), exactly.
    const std::vector<double> expected = {100, 200, 50, 90, 180, 50, 200, 100, 250};
    EXPECT_EQ(std::vector<double>(numbers.numbers.begin(), numbers.numbers.begin() + 9), expected);
}

} // namespace
} // namespace dxfcut
