// Plan assembly: chains and circles into the plan, the leading travel mark, and the collapse.
#include "planassembly.h"

#include <gtest/gtest.h>

namespace dxfcut {
namespace {

using Lines = std::vector<std::string>;

WorkingList listOf(const char* name, const Lines& lines)
{
    WorkingList list(name);
    for (const std::string& line : lines)
        list.append(line);
    return list;
}

Lines collapsed(const Lines& plan)
{
    WorkingList result("List1");
    collapsePlan(listOf("List6", plan), result);
    return result.lines();
}

TEST(PlanAssembly, CollapseRemovesDoubleMarksAndSeparatesCircles)
{
    const struct {
        const char* name;
        Lines plan;
        Lines expected;
    } rows[] = {
        {"an empty plan stays empty", {}, {}},
        {"marks in a row become one", {"UP", "UP", "UP", "LINE 0,0,1,1", "UP", "UP"}, {"UP", "LINE 0,0,1,1", "UP"}},
        {"a circle gains a mark when it has none",
         {"UP", "LINE 0,0,1,1", "CIRCLE 5,5,1"},
         {"UP", "LINE 0,0,1,1", "UP", "CIRCLE 5,5,1"}},
        {"circles one after another each get one",
         {"UP", "CIRCLE 1,1,1", "CIRCLE 2,2,1"},
         {"UP", "CIRCLE 1,1,1", "UP", "CIRCLE 2,2,1"}},
        {"a segment after a circle gets a mark",
         {"UP", "CIRCLE 1,1,1", "ARC 0,0,1,0,90,0,1,1,0,B"},
         {"UP", "CIRCLE 1,1,1", "UP", "ARC 0,0,1,0,90,0,1,1,0,B"}},
        // An earlier group ended with circle C; the new group's chain L was appended straight after it.
        {"a chain after an earlier group's circle",
         {"UP", "UP", "CIRCLE 5,5,1", "LINE 0,0,1,1", "UP"},
         {"UP", "CIRCLE 5,5,1", "UP", "LINE 0,0,1,1", "UP"}},
        {"segments of one chain stay together",
         {"UP", "LINE 0,0,1,1", "LINE 1,1,2,2,B", "ARC 0,0,1,0,90,0,1,1,0", "UP"},
         {"UP", "LINE 0,0,1,1", "LINE 1,1,2,2,B", "ARC 0,0,1,0,90,0,1,1,0", "UP"}},
        {"records of any other kind are dropped",
         {"UP", "CALL $UP", "XMA 0", "", "DN", "LINE 0,0,1,1", "UP"},
         {"UP", "LINE 0,0,1,1", "UP"}},
        {"a dropped record does not separate marks", {"UP", "DN", "UP"}, {"UP"}},
        {"a dropped record after a circle leaves the circle last",
         {"UP", "CIRCLE 1,1,1", "XMA 0", "LINE 0,0,1,1"},
         {"UP", "CIRCLE 1,1,1", "UP", "LINE 0,0,1,1"}},
        {"kinds by two characters", {"UPPER", "LIMIT", "CITY"}, {"UPPER", "LIMIT", "UP", "CITY"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(collapsed(row.plan), row.expected);
        // What the collapse wrote comes out of it unchanged: the re-emission before an upload relies on it.
        EXPECT_EQ(collapsed(collapsed(row.plan)), collapsed(row.plan));
    }
}

TEST(PlanAssembly, ChainsAreAppendedInCuttingOrderEachFollowedByAMark)
{
    const Lines pool = {"LINE 0,0,1,0", "LINE 1,1,1,0", "ARC 0,0,1,0,90,0,1,1,0"};
    const std::vector<Chain> chains = {{{2, false}, {0, false}, {1, true}}, {{1, false}}};
    WorkingList assembled("List5");
    WorkingList plan = listOf("List6", {"UP", "CIRCLE 5,5,1"});
    appendChains(pool, chains, assembled, plan);
    EXPECT_EQ(plan.lines(), (Lines{"UP", "CIRCLE 5,5,1", "ARC 0,0,1,0,90,0,1,1,0", "LINE 0,0,1,0", "LINE 1,1,1,0,B",
                                   "UP", "LINE 1,1,1,0", "UP"}));
    EXPECT_EQ(assembled.count(), 0);
}

TEST(PlanAssembly, AChainTooLongForAListStopsInTheAssembledChain)
{
    // A chain of 32,767 records and its mark make 32,768 lines.
    const Lines pool(WorkingList::kMaxLines, "LINE 0,0,0,0");
    Chain chain;
    for (int record = 0; record < WorkingList::kMaxLines; ++record)
        chain.push_back({record, false});
    WorkingList assembled("List5");
    WorkingList plan("List6");
    try {
        appendChains(pool, {chain}, assembled, plan);
        ADD_FAILURE() << "no ListFullError";
    } catch (const ListFullError& error) {
        EXPECT_EQ(error.listName(), "List5");
    }
    EXPECT_EQ(plan.count(), 0);
}

TEST(PlanAssembly, CirclesAreSelectedByThreeCharactersEachAfterAMark)
{
    WorkingList plan("List6");
    appendCircles({"LINE 0,0,1,1", "CIRCLE 1,1,1", "CITY 2,2,2", "ARC 0,0,1,0,90,0,1,1,0", "CIRCLE 3,3,3"}, plan);
    EXPECT_EQ(plan.lines(), (Lines{"UP", "CIRCLE 1,1,1", "UP", "CIRCLE 3,3,3"}));
}

TEST(PlanAssembly, LeadingMarkGoesInFrontAndTheScratchListEndsEmpty)
{
    WorkingList plan = listOf("List6", {"LINE 0,0,1,1", "UP"});
    WorkingList scratch = listOf("List7", {"CALL $UP", "DN"}); // what the driver had collected there
    putLeadingMark(plan, scratch);
    EXPECT_EQ(plan.lines(), (Lines{"UP", "LINE 0,0,1,1", "UP"}));
    EXPECT_EQ(scratch.count(), 0);

    WorkingList empty("List6");
    putLeadingMark(empty, scratch);
    EXPECT_EQ(empty.lines(), (Lines{"UP"}));

    WorkingList full = listOf("List6", Lines(WorkingList::kMaxLines, "UP"));
    EXPECT_THROW(putLeadingMark(full, scratch), ListFullError);
}

} // namespace
} // namespace dxfcut
