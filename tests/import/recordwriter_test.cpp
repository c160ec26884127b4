// Records of the drawing, of its polylines and of its placed blocks: one record for one geometry, one failure text.
#include "dxfreader.h"

#include "dxfsamples.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace dxfcut {
namespace {

using testing::entitiesDrawing;
using testing::lines;

ReadOptions polylinesAndBlocks()
{
    ReadOptions options;
    options.polylines = true;
    options.blocks = true;
    return options;
}

// `entity` alone in block G (base at the origin), placed once by an INSERT at the origin on layer 3.
std::string placedOnce(const std::string& entity)
{
    return lines({"0", "SECTION", "2", "BLOCKS", "0", "BLOCK", "8", "0", "2", "G", "10", "0", "20", "0"}) + entity +
           lines({"0", "ENDBLK", "0", "ENDSEC"}) +
           entitiesDrawing(lines({"0", "INSERT", "8", "3", "2", "G", "10", "0", "20", "0"}));
}

TEST(RecordWriter, TheSameGeometryGivesTheSameRecordFromTheDrawingAndFromABlock)
{
    // An entity of ENTITIES is scaled as it is read, a block's shape only where it is written: both
    // must come out byte for byte alike, with unequal and negative scales and angles outside [0, 360).
    const struct {
        const char* name;
        std::string entity;
    } shapes[] = {
        {"line", lines({"0", "LINE", "8", "5", "10", "1.23456789", "20", "-7.25", "11", "3.3333333333", "21", "0.1"})},
        {"circle", lines({"0", "CIRCLE", "8", "5", "10", "-4.4", "20", "12.0625", "40", "0.333333333"})},
        {"arc", lines({"0", "ARC", "8", "5", "10", "2.5", "20", "-1.75", "40", "1.1", "50", "-30.5", "51", "400.25"})},
        {"arc on quarters",
         lines({"0", "ARC", "8", "5", "10", "0.7", "20", "0.9", "40", "2.2", "50", "90", "51", "180"})},
    };
    const struct {
        double x, y;
    } scales[] = {{100, 100}, {100, 37.5}, {-2.5, 40}};
    for (const auto& shape : shapes) {
        for (const auto& scale : scales) {
            SCOPED_TRACE(std::string(shape.name) + " at " + std::to_string(scale.x) + " by " + std::to_string(scale.y));
            const auto direct = testing::readSample(entitiesDrawing(shape.entity), {}, scale.x, scale.y);
            const auto placed = testing::readSample(placedOnce(shape.entity), polylinesAndBlocks(), scale.x, scale.y);
            ASSERT_FALSE(placed.report.failed) << placed.report.failure;
            ASSERT_EQ(direct.records.size(), 1u);
            EXPECT_EQ(placed.records, direct.records);
        }
    }
}

TEST(RecordWriter, APolylineSegmentGivesTheRecordOfTheSameLineInTheDrawingAndInABlock)
{
    const std::string line = lines({"0", "LINE", "8", "5", "10", "1.5", "20", "-2.125", "11", "7.75", "21", "3.1"});
    const std::string polyline =
        lines({"0", "LWPOLYLINE", "8", "5", "10", "1.5", "20", "-2.125", "10", "7.75", "20", "3.1"});
    const auto direct = testing::readSample(entitiesDrawing(line), {}, 100, 37.5);
    ASSERT_EQ(direct.records.size(), 1u);
    EXPECT_EQ(testing::readSample(entitiesDrawing(polyline), polylinesAndBlocks(), 100, 37.5).records, direct.records);
    EXPECT_EQ(testing::readSample(placedOnce(polyline), polylinesAndBlocks(), 100, 37.5).records, direct.records);
}

// The 1-based line of the first line that reads `value`.
long lineOf(const std::string& text, const std::string& value)
{
    const std::size_t at = text.find("\n" + value + "\n");
    return 2 + static_cast<long>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

// An LWPOLYLINE along X through `vertices` vertices.
std::string longPolyline(int vertices)
{
    std::string text = lines({"0", "LWPOLYLINE", "8", "1"});
    for (int vertex = 0; vertex < vertices; ++vertex)
        text += lines({"10", std::to_string(vertex), "20", "0"});
    return text;
}

TEST(RecordWriter, ShapesOfPolylinesAndBlocksFailAtTheLineOfTheirEntity)
{
    // A shape has no value lines of its own: a number too large, or a list that is full, names the
    // polyline or the INSERT, and the full list by its own name.
    const std::string blockL =
        lines({"0", "SECTION", "2",  "BLOCKS", "0",  "BLOCK", "2",  "L", "10", "0", "20", "0",      "0", "LINE",
               "8", "0",       "10", "0",      "20", "0",     "11", "1", "21", "0", "0",  "ENDBLK", "0", "ENDSEC"});
    const struct {
        const char* name;
        std::string bytes;
        const char* entity; // the name the failure's line holds
        bool listFull;
        std::string text;
    } rows[] = {
        {"light polyline too large",
         entitiesDrawing(lines({"0", "LWPOLYLINE", "8", "1", "10", "0", "20", "0", "10", "1e299", "20", "0"})),
         "LWPOLYLINE", false, "數值的絕對值達到 1E+300 以上"},
        {"polyline vertex too large",
         entitiesDrawing(lines({"0",  "POLYLINE", "8", "1",      "66", "1", "0",  "VERTEX", "10", "0",
                                "20", "0",        "0", "VERTEX", "10", "0", "20", "-2e298", "0",  "SEQEND"})),
         "POLYLINE", false, "數值的絕對值達到 1E+300 以上"},
        // 32,769 vertices make 32,768 lines, one more than the list holds.
        {"polyline past the list", entitiesDrawing(longPolyline(32769)), "LWPOLYLINE", true,
         "圖元記錄超過 32767 筆,工作清單 List3 已滿"},
        // 200 columns of 164 rows: 32,800 copies of one line.
        {"block array past the list",
         blockL + entitiesDrawing(lines({"0", "INSERT", "8", "3", "2", "L", "10", "0", "20", "0", "70", "200", "71",
                                         "164", "44", "2", "45", "2"})),
         "INSERT", true, "圖元記錄超過 32767 筆,工作清單 List3 已滿"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::istringstream input(row.bytes);
        WorkingList records("List3");
        const ReadReport report = readDrawing(input, 100, 100, records, polylinesAndBlocks());
        const long line = lineOf(row.bytes, row.entity);
        EXPECT_TRUE(report.failed);
        EXPECT_EQ(report.listFull, row.listFull);
        EXPECT_EQ(report.failureLine, line);
        EXPECT_EQ(report.failure, "第 " + std::to_string(line) + " 行:" + row.text);
    }
}

} // namespace
} // namespace dxfcut
