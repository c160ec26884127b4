// Entity records split at their layer number and grouped by it, the layers in ascending order.
#include "layergroups.h"

#include <gtest/gtest.h>

namespace dxfcut {
namespace {

TEST(LayerGroups, TheWholeLayerNumberIsTheKeyAndTheRestTheBody)
{
    const struct {
        const char* record;
        std::int64_t layer;
        const char* body;
    } rows[] = {
        {"2 LINE 150,200,1000,225", 2, "LINE 150,200,1000,225"},
        {"12 CIRCLE 500,500,200", 12, "CIRCLE 500,500,200"},
        {"-3 ARC 0,0,100,0,90,0,100,100,0", -3, "ARC 0,0,100,0,90,0,100,100,0"},
        {"2147483647 LINE 0,0,1,1", 2147483647, "LINE 0,0,1,1"},
        {"-2147483648 LINE 0,0,1,1", -2147483648LL, "LINE 0,0,1,1"},
        {"007 LINE 0,0,1,1", 7, "LINE 0,0,1,1"},
        // Not written by the reader: no layer number before the first blank.
        {"LINE 0,0,1,1", 0, ""},
        {"+5 LINE 0,0,1,1", 0, ""},
        {"5x LINE 0,0,1,1", 0, ""},
        {"", 0, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.record);
        const LayerRecord split = splitLayer(row.record);
        EXPECT_EQ(split.layer, row.layer);
        EXPECT_EQ(split.body, row.body);
    }
}

TEST(LayerGroups, GroupsAscendNegativeFirstAndKeepTheFileOrderWithin)
{
    const std::vector<LayerGroup> groups =
        groupByLayer({"12 LINE a", "-3 LINE b", "0 CIRCLE c", "12 ARC d", "-3 LINE e", "-10 LINE f", "2 LINE g"});
    const std::vector<std::pair<std::int64_t, std::vector<std::string>>> expected = {
        {-10, {"LINE f"}}, {-3, {"LINE b", "LINE e"}}, {0, {"CIRCLE c"}}, {2, {"LINE g"}}, {12, {"LINE a", "ARC d"}}};
    ASSERT_EQ(groups.size(), expected.size());
    for (std::size_t index = 0; index < groups.size(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(groups[index].layer, expected[index].first);
        EXPECT_EQ(groups[index].bodies, expected[index].second);
    }
    EXPECT_TRUE(groupByLayer({}).empty());
}

// Records already in layer order, and ones out of order only at the very end, group as any others do.
TEST(LayerGroups, OrderedAndNearlyOrderedRecordsGroupTheSame)
{
    using Groups = std::vector<std::pair<std::int64_t, std::vector<std::string>>>;
    const struct {
        const char* name;
        std::vector<std::string> records;
        Groups expected;
    } rows[] = {
        {"one layer", {"5 LINE a", "5 LINE b", "5 ARC c"}, {{5, {"LINE a", "LINE b", "ARC c"}}}},
        {"layers in blocks",
         {"-1 LINE a", "-1 LINE b", "3 LINE c", "7 LINE d"},
         {{-1, {"LINE a", "LINE b"}}, {3, {"LINE c"}}, {7, {"LINE d"}}}},
        {"the last record out of order",
         {"1 LINE a", "2 LINE b", "2 LINE c", "1 LINE d"},
         {{1, {"LINE a", "LINE d"}}, {2, {"LINE b", "LINE c"}}}},
        {"the first record out of order",
         {"9 LINE a", "1 LINE b", "1 LINE c"},
         {{1, {"LINE b", "LINE c"}}, {9, {"LINE a"}}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Groups groups;
        for (const LayerGroup& group : groupByLayer(row.records))
            groups.push_back({group.layer, std::vector<std::string>(group.bodies.begin(), group.bodies.end())});
        EXPECT_EQ(groups, row.expected);
    }
}

// Records handed over are cut to their bodies in place; the groups are those of copied records, the records
// with no layer number among them (layer 0, an empty body) and bodies too long to be stored inline.
TEST(LayerGroups, RecordsHandedOverGroupAsCopiedOnes)
{
    const std::vector<std::vector<std::string>> drawings = {
        {},
        {"12 LINE a", "-3 LINE b", "0 CIRCLE c", "12 ARC d", "-3 LINE e"},
        {"LINE 0,0,1,1", "7 ", "+5 LINE 0,0,1,1", "", "7 LINE 150000,200000,1000000,225000", "5x LINE 0,0,1,1"},
        {"2147483647 ARC 0,0,100,0,90,0,100,100,0", "-2147483648 CIRCLE 500000,500000,200000", "007 LINE 0,0,1,1"},
    };
    for (const std::vector<std::string>& records : drawings) {
        SCOPED_TRACE(records.empty() ? std::string("no records") : records.front());
        const std::vector<LayerGroup> copied = groupByLayer(records);
        const std::vector<LayerGroup> handedOver = groupByLayer(std::vector<std::string>(records));
        ASSERT_EQ(handedOver.size(), copied.size());
        for (std::size_t index = 0; index < copied.size(); ++index) {
            EXPECT_EQ(handedOver[index].layer, copied[index].layer);
            EXPECT_EQ(handedOver[index].bodies, copied[index].bodies);
        }
    }
}

} // namespace
} // namespace dxfcut
