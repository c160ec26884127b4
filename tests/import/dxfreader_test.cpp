// The whole reader: drawings in, records and the report out, every failure with its line.
#include "dxfreader.h"

#include "dxfsamples.h"

#include <gtest/gtest.h>

#include <sstream>

namespace dxfcut {
namespace {

using testing::entitiesDrawing;
using testing::lines;
using Records = std::vector<std::string>;
using Counts = std::map<std::string, int>;

using Read = testing::SampleRead;

Read readText(const std::string& bytes, double xScale = 100, double yScale = 100)
{
    return testing::readSample(bytes, {}, xScale, yScale);
}

// The drawings of the worked examples, R2000 style with subclass markers.
const std::string kLineOnLayer2 =
    lines({"0",   "LINE", "5", "2A", "100", "AcDbEntity", "8",  "2",  "100",  "AcDbLine", "10",
           "1.5", "20",   "2", "30", "0.0", "11",         "10", "21", "2.25", "31",       "0.0"});
const std::string kArcOnLayer1 =
    lines({"0", "ARC", "100", "AcDbEntity", "8", "1",   "100",     "AcDbCircle", "10", "0",  "20",
           "0", "30",  "0",   "40",         "1", "100", "AcDbArc", "50",         "0",  "51", "90"});
const std::string kCircleOnLayer3 = lines(
    {"0", "CIRCLE", "100", "AcDbEntity", "8", "3", "100", "AcDbCircle", "10", "5", "20", "5", "30", "0", "40", "2"});

TEST(DxfReader, WritesOneRecordPerLineCircleAndArcInFileOrder)
{
    const struct {
        const char* name;
        std::string bytes;
        Records records;
    } rows[] = {
        {"line", entitiesDrawing(kLineOnLayer2), {"2 LINE 150,200,1000,225"}},
        {"arc", entitiesDrawing(kArcOnLayer1), {"1 ARC 0,0,100,0,90,0,100,100,0"}},
        {"circle", entitiesDrawing(kCircleOnLayer3), {"3 CIRCLE 500,500,200"}},
        {"file order",
         entitiesDrawing(kCircleOnLayer3 + kLineOnLayer2 + kArcOnLayer1),
         {"3 CIRCLE 500,500,200", "2 LINE 150,200,1000,225", "1 ARC 0,0,100,0,90,0,100,100,0"}},
        {"R12 without subclass markers",
         entitiesDrawing(lines({"0",    "LINE", "8",      "2", "10", "1.5", "20", "2",  "11", "10", "21",
                                "2.25", "0",    "CIRCLE", "8", "3",  "10",  "5",  "20", "5",  "40", "2"})),
         {"2 LINE 150,200,1000,225", "3 CIRCLE 500,500,200"}},
        {"layer A",
         entitiesDrawing(lines({"0", "CIRCLE", "8", "A", "10", "0", "20", "0", "40", "1"})),
         {"0 CIRCLE 0,0,100"}},
        {"layer 2.5",
         entitiesDrawing(lines({"0", "CIRCLE", "8", "2.5", "10", "0", "20", "0", "40", "1"})),
         {"2 CIRCLE 0,0,100"}},
        {"layer 3.5",
         entitiesDrawing(lines({"0", "CIRCLE", "8", "3.5", "10", "0", "20", "0", "40", "1"})),
         {"4 CIRCLE 0,0,100"}},
        {"negative layer",
         entitiesDrawing(lines({"0", "CIRCLE", "8", "-12", "10", "0", "20", "0", "40", "1"})),
         {"-12 CIRCLE 0,0,100"}},
        // The end-point X written "21" stays the X; the Y that follows is the Y.
        {"a value 21 is a value",
         entitiesDrawing(lines({"0", "LINE", "10", "0", "20", "0", "11", "21", "21", "5"})),
         {"0 LINE 0,0,2100,500"}},
        // -90 degrees is 270: the start point lies below the centre, not at (cx + r, cy).
        {"arc from -90 to 0",
         entitiesDrawing(lines({"0", "ARC", "10", "1", "20", "1", "40", "1", "50", "-90", "51", "0"})),
         {"0 ARC 100,100,100,-90,0,200,100,100,0"}},
        {"tabs are not trimmed",
         entitiesDrawing(lines({"0", "CIRCLE", "8", "\t7", "10", "\t5", "20", "5 ", "40", "1"})),
         {"0 CIRCLE 0,500,100"}},
        {"blanks are trimmed",
         entitiesDrawing(lines({"  0", "CIRCLE ", "  8", " 7 ", " 10", " 5", " 20", "5 ", " 40", " 1 "})),
         {"7 CIRCLE 500,500,100"}},
        {"kind words are case-sensitive", entitiesDrawing(lines({"0", "circle", "10", "0", "20", "0", "40", "1"})), {}},
        {"no entities section",
         lines({"0", "SECTION", "2", "HEADER", "9", "$ACADVER", "1", "AC1015", "0", "ENDSEC", "0", "EOF"}),
         {}},
        {"empty file", "", {}},
        {"byte-order mark", "\xEF\xBB\xBF" + entitiesDrawing(kCircleOnLayer3), {"3 CIRCLE 500,500,200"}},
        {"byte-order mark alone", "\xEF\xBB\xBF", {}},
        {"trash after EOF", entitiesDrawing(kCircleOnLayer3) + "ignore\ninvalid\ndata\n", {"3 CIRCLE 500,500,200"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Read read = readText(row.bytes);
        EXPECT_FALSE(read.report.failed) << read.report.failure;
        EXPECT_EQ(read.records, row.records);
    }
}

TEST(DxfReader, EveryLineEndReadsTheSame)
{
    const std::string drawing = entitiesDrawing(kLineOnLayer2 + kArcOnLayer1 + kCircleOnLayer3);
    const Records expected = readText(drawing).records;
    ASSERT_EQ(expected.size(), 3u);
    const struct {
        const char* name;
        const char* lineEnd;
    } rows[] = {{"CR LF", "\r\n"}, {"CR", "\r"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::string converted;
        for (const char c : drawing)
            converted += c == '\n' ? std::string(row.lineEnd) : std::string(1, c);
        EXPECT_EQ(readText(converted).records, expected);
    }
}

TEST(DxfReader, UsesTheScalesItIsGiven)
{
    const std::string drawing = entitiesDrawing(kLineOnLayer2 + kArcOnLayer1 + kCircleOnLayer3);
    // Radius factor (2² · 8²)^(1/4) = 4; angles stay as they are.
    const Records expected = {"2 LINE 3,16,20,18", "1 ARC 0,0,4,0,90,0,4,4,0", "3 CIRCLE 10,40,8"};
    EXPECT_EQ(readText(drawing, 2, 8).records, expected);
    EXPECT_EQ(readText(drawing, 1, 1).records[0], "2 LINE 1.5,2,10,2.25");
}

TEST(DxfReader, CountsRecordsPassedOverAndIncompleteByKind)
{
    const std::string body =
        lines({"0",  "POLYLINE", "8",  "1",      "0",  "VERTEX", "10", "0",      "20", "0",      "0",  "VERTEX",
               "10", "1",        "20", "1",      "0",  "SEQEND", "0",  "INSERT", "2",  "BLOCK1", "0",  "ATTRIB",
               "1",  "LINE",     "0",  "SEQEND", "0",  "LINE",   "10", "0",      "20", "0",      "11", "1", // no 21
               "0",  "ARC",      "10", "0",      "20", "0",      "40", "1",      "50", "0",                 // no 51
               "0",  "CIRCLE",   "10", "0",      "20", "0"})                                                // no 40
        + kCircleOnLayer3 + kLineOnLayer2 + kCircleOnLayer3;
    const Read read = readText(entitiesDrawing(body));
    ASSERT_FALSE(read.report.failed) << read.report.failure;
    EXPECT_EQ(read.report.read, (Counts{{"CIRCLE", 2}, {"LINE", 1}}));
    EXPECT_EQ(read.report.passedOver,
              (Counts{{"ATTRIB", 1}, {"INSERT", 1}, {"POLYLINE", 1}, {"SEQEND", 2}, {"VERTEX", 2}}));
    EXPECT_EQ(read.report.incomplete, (Counts{{"ARC", 1}, {"CIRCLE", 1}, {"LINE", 1}}));
    EXPECT_EQ(read.records.size(), 3u);
}

TEST(DxfReader, EachFailureNamesItsLine)
{
    // Line numbers: entitiesDrawing puts the body on lines 5 onwards.
    const struct {
        const char* name;
        std::string bytes;
        long line;
        const char* failure;
    } rows[] = {
        {"a text file that is no drawing", "Hello,\nthis is no drawing.\n", 1, "第 1 行:群組碼必須是整數"},
        {"binary drawing", std::string("AutoCAD Binary DXF\r\n\x1a\0", 22), 1, "第 1 行:群組碼必須是整數"},
        {"code that is no integer", entitiesDrawing(lines({"0", "LINE", "1O", "5"})), 7, "第 7 行:群組碼必須是整數"},
        {"ends inside a pair", lines({"0", "SECTION", "2", "ENTITIES", "0", "LINE", "10"}), 7,
         "第 7 行:圖檔在群組碼之後結束,缺少它的值"},
        {"ends inside entities", lines({"0", "SECTION", "2", "ENTITIES"}) + kCircleOnLayer3, 20,
         "第 20 行:圖檔在 ENTITIES 區段內結束,缺少 0 ENDSEC"},
        {"EOF inside entities", lines({"0", "SECTION", "2", "ENTITIES"}) + kCircleOnLayer3 + lines({"0", "EOF"}), 22,
         "第 22 行:ENTITIES 區段還沒有以 0 ENDSEC 結束就遇到 0 EOF"},
        {"infinite value", entitiesDrawing(lines({"0", "CIRCLE", "10", "0", "20", "1e400", "40", "1"})), 10,
         "第 10 行:數值太大,無法讀取"},
        {"layer outside 32 bits", entitiesDrawing(lines({"0", "LINE", "8", "-2147483649"})), 8,
         "第 8 行:圖層號碼超出 32 位元整數的範圍"},
        // 1e299 drawing units are 1e301 in the record.
        {"record number too large after scaling",
         entitiesDrawing(lines({"0", "LINE", "10", "0", "20", "0", "11", "1e299", "21", "0"})), 12,
         "第 12 行:數值的絕對值達到 1E+300 以上"},
        {"negative record number too large",
         entitiesDrawing(lines({"0", "CIRCLE", "10", "0", "20", "-5e298", "40", "1"})), 10,
         "第 10 行:數值的絕對值達到 1E+300 以上"},
        // 1e307 is finite as read; times 100 it is infinite.
        {"infinite only after scaling", entitiesDrawing(lines({"0", "CIRCLE", "10", "1e307", "20", "0", "40", "1"})), 8,
         "第 8 行:數值的絕對值達到 1E+300 以上"},
        {"angle too large as it stands",
         entitiesDrawing(lines({"0", "ARC", "10", "0", "20", "0", "40", "1", "50", "0", "51", "1e300"})), 16,
         "第 16 行:數值的絕對值達到 1E+300 以上"},
        // Centre X and radius are each 6e299 in the record; the end point at 0 degrees is 1.2e300.
        {"arc end point too large",
         entitiesDrawing(lines({"0", "ARC", "10", "6e297", "20", "0", "40", "6e297", "50", "90", "51", "0"})), 6,
         "第 6 行:數值的絕對值達到 1E+300 以上"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Read read = readText(row.bytes);
        EXPECT_TRUE(read.report.failed);
        EXPECT_FALSE(read.report.listFull);
        EXPECT_EQ(read.report.failureLine, row.line);
        EXPECT_EQ(read.report.failure, row.failure);
    }
}

TEST(DxfReader, LargeNumbersThatAreNotInARecordDoNotFail)
{
    const struct {
        const char* name;
        std::string body;
    } rows[] = {
        {"replaced by a later value", lines({"0", "CIRCLE", "10", "1e299", "10", "1", "20", "0", "40", "1"})},
        {"in an incomplete entity", lines({"0", "CIRCLE", "10", "1e299", "20", "0"})},
        {"in a code the kind does not use",
         lines({"0", "LINE", "30", "1e400", "10", "0", "20", "0", "11", "0", "21", "0"})},
        {"just below the limit after scaling", lines({"0", "CIRCLE", "10", "9.99e297", "20", "0", "40", "1"})},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Read read = readText(entitiesDrawing(row.body));
        EXPECT_FALSE(read.report.failed) << read.report.failure;
        EXPECT_EQ(read.report.failure, "");
    }
}

// A drawing of `count` lines on layer 1, each entity ten lines long.
std::string manyLines(int count)
{
    std::string body;
    for (int index = 0; index < count; ++index)
        body += lines({"0", "LINE", "10", "0", "20", "0", "11", "1", "21", "1"});
    return entitiesDrawing(body);
}

TEST(DxfReader, HoldsAtMost32767Records)
{
    const Read full = readText(manyLines(32767));
    EXPECT_FALSE(full.report.failed);
    EXPECT_EQ(full.records.size(), 32767u);

    const Read over = readText(manyLines(32768));
    EXPECT_TRUE(over.report.failed);
    EXPECT_TRUE(over.report.listFull);
    // Entity n (from 0) names its kind on line 5 + 10n + 1: the 32,768th is n = 32767.
    EXPECT_EQ(over.report.failureLine, 5 + 10 * 32767 + 1);
    EXPECT_EQ(over.report.failure, "第 327676 行:圖元記錄超過 32767 筆,工作清單 List1 已滿");
}

TEST(DxfReader, OnlyRecordsCountTowardsTheLimit)
{
    std::string body;
    for (int index = 0; index < 32767; ++index)
        body += lines({"0", "LINE", "10", "0", "20", "0", "11", "1", "21", "1"});
    body += lines({"0", "LINE", "10", "0", "0", "TEXT", "1", "x"}); // incomplete and passed over
    const Read read = readText(entitiesDrawing(body));
    EXPECT_FALSE(read.report.failed) << read.report.failure;
    EXPECT_EQ(read.records.size(), 32767u);
}

} // namespace
} // namespace dxfcut
