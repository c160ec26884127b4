// The section walk: only the pairs of ENTITIES come through, comments never, and the ends that fail.
#include "dxfsections.h"

#include "dxferror.h"
#include "dxfsamples.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace dxfcut {
namespace {

using testing::lines;

// The pairs the walk passes on, as "code value", or the failure it stops with.
std::vector<std::string> walk(const std::string& bytes)
{
    std::istringstream input(bytes);
    DxfPairReader pairs(input);
    EntitiesSection section(pairs);
    std::vector<std::string> passed;
    DxfPair pair;
    try {
        while (section.next(pair))
            passed.push_back(std::to_string(pair.code) + " " + std::string(pair.value));
    } catch (const DxfError& error) {
        passed.push_back(error.what());
    }
    return passed;
}

using Passed = std::vector<std::string>;

TEST(EntitiesSection, PassesOnOnlyThePairsOfEntities)
{
    const struct {
        const char* name;
        std::string bytes;
        Passed passed;
    } rows[] = {
        {"nothing", "", {}},
        {"entities between other sections",
         lines({"0", "SECTION",  "2", "HEADER", "9", "$ACADVER", "1", "AC1015", "0", "ENDSEC",  "0", "SECTION",
                "2", "ENTITIES", "0", "LINE",   "8", "1",        "0", "ENDSEC", "0", "SECTION", "2", "OBJECTS",
                "0", "LINE",     "1", "ARC",    "0", "ENDSEC",   "0", "EOF"}),
         {"0 LINE", "8 1", "0 ENDSEC"}},
        {"blocks are not entities",
         lines({"0", "SECTION", "2", "BLOCKS", "0", "BLOCK", "0", "CIRCLE", "40", "1", "0", "ENDBLK", "0", "ENDSEC"}),
         {}},
        {"comments everywhere",
         lines({"999", "made by hand", "0",   "SECTION",      "999", "between", "2", "ENTITIES", "999", "inside",
                "0",   "LINE",         "999", "in an entity", "10",  "1",       "0", "ENDSEC",   "999", "after"}),
         {"0 LINE", "10 1", "0 ENDSEC"}},
        {"two entities sections",
         lines({"0", "SECTION", "2", "ENTITIES", "0", "LINE", "0", "ENDSEC", "0", "SECTION", "2", "ENTITIES", "0",
                "ARC", "0", "ENDSEC"}),
         {"0 LINE", "0 ENDSEC", "0 ARC", "0 ENDSEC"}},
        {"ENTITIES named elsewhere is no section",
         lines(
             {"0", "SECTION", "2", "TABLES", "0", "TABLE", "2", "ENTITIES", "0", "LINE", "0", "ENDTAB", "0", "ENDSEC"}),
         {}},
        {"the name must follow SECTION",
         lines({"0", "SECTION", "5", "1F", "2", "ENTITIES", "0", "LINE", "0", "ENDSEC"}),
         {}},
        {"codes with leading blanks and zeros",
         lines({"  0", "SECTION", "002", "ENTITIES", "000", "LINE", "  0", "ENDSEC"}),
         {"0 LINE", "0 ENDSEC"}},
        {"words are case-sensitive", lines({"0", "SECTION", "2", "entities", "0", "LINE", "0", "ENDSEC"}), {}},
        {"end of file after the section, without EOF",
         lines({"0", "SECTION", "2", "ENTITIES", "0", "CIRCLE", "0", "ENDSEC"}),
         {"0 CIRCLE", "0 ENDSEC"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(walk(row.bytes), row.passed);
    }
}

TEST(EntitiesSection, EofOutsideEntitiesStopsTheRead)
{
    // After 0 EOF nothing is read: not a further section, not lines that are no pairs at all.
    const std::string bytes = lines({"0", "SECTION", "2", "ENTITIES", "0", "LINE", "0", "ENDSEC", "0",     "EOF",
                                     "0", "SECTION", "2", "ENTITIES", "0", "ARC",  "0", "ENDSEC", "trash", "beyond"});
    EXPECT_EQ(walk(bytes), (Passed{"0 LINE", "0 ENDSEC"}));
    EXPECT_EQ(walk(lines({"0", "EOF", "not a code"}) + "2"), Passed{});
}

TEST(EntitiesSection, ADrawingCutShortInsideEntitiesFails)
{
    const struct {
        const char* name;
        std::string bytes;
        Passed passed;
    } rows[] = {
        {"EOF inside entities",
         lines({"0", "SECTION", "2", "ENTITIES", "0", "LINE", "0", "EOF"}),
         {"0 LINE", "第 8 行:ENTITIES 區段還沒有以 0 ENDSEC 結束就遇到 0 EOF"}},
        {"end of file inside entities",
         lines({"0", "SECTION", "2", "ENTITIES", "0", "LINE", "8", "1"}),
         {"0 LINE", "8 1", "第 8 行:圖檔在 ENTITIES 區段內結束,缺少 0 ENDSEC"}},
        {"end of file right after the name",
         lines({"999", "x", "0", "SECTION", "2", "ENTITIES"}),
         {"第 6 行:圖檔在 ENTITIES 區段內結束,缺少 0 ENDSEC"}},
        {"a comment does not close it",
         lines({"0", "SECTION", "2", "ENTITIES", "999", "0", "999", "ENDSEC"}),
         {"第 8 行:圖檔在 ENTITIES 區段內結束,缺少 0 ENDSEC"}},
        {"ENDSEC as a value does not close it",
         lines({"0", "SECTION", "2", "ENTITIES", "1", "ENDSEC"}),
         {"1 ENDSEC", "第 6 行:圖檔在 ENTITIES 區段內結束,缺少 0 ENDSEC"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(walk(row.bytes), row.passed);
    }
}

} // namespace
} // namespace dxfcut
