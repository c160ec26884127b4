// Plan assembly: chains and circles into the plan, the leading travel mark, and the collapse.
#include "planassembly.h"

#include "chaining.h"
#include "planpass.h"
#include "planrecord.h"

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
        // The collapse of a spent plan moves its records and writes the same; its count is told beforehand.
        for (const CollapseState from : {CollapseState{}, CollapseState{true, false}, CollapseState{false, true}}) {
            CollapseState copiedState = from, movedState = from;
            Lines copied, moved;
            collapseFrom(row.plan, 0, copiedState, copied);
            collapseFrom(Lines(row.plan), 0, movedState, moved);
            EXPECT_EQ(moved, copied);
            EXPECT_EQ(movedState.lastIsMark, copiedState.lastIsMark);
            EXPECT_EQ(movedState.lastIsCircle, copiedState.lastIsCircle);
            EXPECT_EQ(collapsedCount(row.plan, 0, from), copied.size());
        }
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

    // A pool that is spent, each record in one chain, gives its records up to the plan with the same bytes.
    const std::vector<Chain> partition = {{{1, true}}, {{2, false}, {0, true}}};
    WorkingList copied = listOf("List6", {"UP"});
    WorkingList moved = listOf("List6", {"UP"});
    appendChains(pool, partition, assembled, copied);
    appendChains(Lines(pool), partition, assembled, moved);
    EXPECT_EQ(moved.lines(), copied.lines());
    EXPECT_EQ(moved.lines(), (Lines{"UP", "LINE 1,1,1,0,B", "UP", "ARC 0,0,1,0,90,0,1,1,0", "LINE 0,0,1,0,B", "UP"}));
    EXPECT_EQ(assembled.count(), 0);
}

TEST(PlanAssembly, AChainTooLongForAListStopsInTheAssembledChain)
{
    // A chain of 32,767 records and its mark make 32,768 lines.
    const Lines pool(WorkingList::kMaxLines, "LINE 0,0,0,0");
    Chain chain;
    for (int record = 0; record < WorkingList::kMaxLines; ++record)
        chain.push_back({record, false});
    for (const bool spent : {false, true}) {
        SCOPED_TRACE(spent ? "moved out of the pool" : "copied from the pool");
        WorkingList assembled("List5");
        WorkingList plan("List6");
        try {
            if (spent)
                appendChains(Lines(pool), {chain}, assembled, plan);
            else
                appendChains(pool, {chain}, assembled, plan);
            ADD_FAILURE() << "no ListFullError";
        } catch (const ListFullError& error) {
            EXPECT_EQ(error.listName(), "List5");
        }
        EXPECT_EQ(plan.count(), 0);
    }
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

// The pass written out as the whole rewrite: the group's chains and circles appended, the leading mark
// put in front of everything, the whole plan collapsed into List1 and copied back.
SharedState literalPass(const Lines& plan, const Lines& group)
{
    SharedState state;
    state.List6 = listOf("List6", plan);
    Lines pool;
    for (const std::string& record : group) {
        const RecordKind kind = selectionKind(record);
        if (kind == RecordKind::Line || kind == RecordKind::Arc)
            pool.push_back(record);
    }
    appendChains(pool, chainSegments(pool), state.List5, state.List6);
    appendCircles(group, state.List6);
    putLeadingMark(state.List6, state.List7);
    collapsePlan(state.List6, state.List1);
    state.List6 = listOf("List6", state.List1.lines());
    return state;
}

// Plans that an earlier pass left (leading mark, collapsed) are extended without rewriting them; others,
// and every group, go through the whole collapse. Either way every list ends as the whole rewrite leaves it.
TEST(PlanPass, APassLeavesTheListsTheWholeRewriteLeaves)
{
    const Lines collapsedPlan = {"UP", "LINE 0,0,100,0", "LINE 100,0,100,100", "UP"};
    const Lines endsInCircle = {"UP", "CIRCLE 500,500,50"};
    const struct {
        const char* name;
        Lines plan;
        Lines group;
    } rows[] = {
        {"empty plan", {}, {"LINE 0,0,100,0", "CIRCLE 5,5,5", "LINE 100,0,100,100"}},
        {"collapsed plan, lines", collapsedPlan, {"LINE 300,0,400,0"}},
        {"collapsed plan, circles", collapsedPlan, {"CIRCLE 5,5,5", "CIRCLE 9,9,9"}},
        {"collapsed plan, empty group", collapsedPlan, {}},
        {"plan ending in a circle, a line after it", endsInCircle, {"LINE 300,0,400,0"}},
        {"plan without its leading mark", {"LINE 0,0,100,0", "UP"}, {"LINE 300,0,400,0"}},
        {"plan with two marks in a row", {"UP", "UP", "LINE 0,0,100,0", "UP"}, {"LINE 300,0,400,0"}},
        {"plan with a record of no kind", {"UP", "LINE 0,0,100,0", "TEXT", "UP"}, {"LINE 300,0,400,0"}},
        {"circle right after the mark is kept", {"UP", "CIRCLE 1,1,1", "UP", "LINE 0,0,1,0", "UP"}, {"CIRCLE 2,2,2"}},
        {"a circle with no mark before it", {"UP", "LINE 0,0,1,0", "CIRCLE 1,1,1"}, {"LINE 5,5,6,6"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const SharedState expected = literalPass(row.plan, row.group);
        SharedState state;
        state.List6 = listOf("List6", row.plan);
        state.List1 = listOf("List1", row.group);
        extendPlan(state);
        EXPECT_EQ(state.List6.lines(), expected.List6.lines());
        EXPECT_EQ(state.List1.lines(), expected.List1.lines());
        for (const WorkingList* list : {&state.List2, &state.List3, &state.List4, &state.List5, &state.List7})
            EXPECT_EQ(list->count(), 0) << list->name();
    }
}

} // namespace
} // namespace dxfcut
