// LIT: a group's records into the plan, the whole plan emitted, the dumps written.
#include "lit.h"

#include "commandlines.h"
#include "fakes/fakefilesystem.h"
#include "fakes/textlines.h"

#include <gtest/gtest.h>

namespace dxfcut {
namespace {

using Lines = std::vector<std::string>;

const std::string kLabel(kDrillLabel);

struct Planner {
    testing::FakeFileSystem files;
    SharedState state;
    DumpWriter dumps{files, "out"};

    void fill(WorkingList& list, const Lines& lines)
    {
        for (const std::string& line : lines)
            list.append(line);
    }
    PassResult pass(const Lines& group)
    {
        fill(state.List1, group);
        return LIT(state, dumps);
    }
    void expectScratchEmpty() const
    {
        for (const WorkingList* list : {&state.List2, &state.List3, &state.List4, &state.List5, &state.List7})
            EXPECT_EQ(list->count(), 0) << list->name();
    }
};

TEST(Lit, AGroupIsAddedToThePlanChainsFirstThenCircles)
{
    const struct {
        const char* name;
        Lines planBefore;
        Lines group;
        Lines plan;
        int chains;
    } rows[] = {
        {"only circles, on an empty plan",
         {},
         {"CIRCLE 0,0,100", "CIRCLE 500,0,100"},
         {"UP", "CIRCLE 0,0,100", "UP", "CIRCLE 500,0,100"},
         0},
        {"two lines end to end and a circle",
         {},
         {"CIRCLE 5,5,1", "LINE 1000,0,1000,500", "LINE 0,0,1000,0"},
         {"UP", "LINE 0,0,1000,0", "LINE 1000,0,1000,500", "UP", "CIRCLE 5,5,1"},
         1},
        {"a chain after an earlier group's circle",
         {"UP", "CIRCLE 5,5,1"},
         {"LINE 0,0,1000,0"},
         {"UP", "CIRCLE 5,5,1", "UP", "LINE 0,0,1000,0", "UP"},
         1},
        {"a plan starting with a mark gains no second one",
         {"UP", "LINE 0,0,1000,0", "UP"},
         {},
         {"UP", "LINE 0,0,1000,0", "UP"},
         0},
        {"an empty group on an empty plan", {}, {}, {"UP"}, 0},
        {"records of other kinds take no part", {}, {"CITY 1,1,1", "", "LIMIT 0,0,1,1", "AR 0,0", "UP"}, {"UP"}, 0},
        {"lone segments each make a chain",
         {},
         {"LINE 0,0,1000,0", "ARC 0,0,100,0,90,5000,0,5000,100"},
         {"UP", "LINE 0,0,1000,0", "UP", "ARC 0,0,100,0,90,5000,0,5000,100", "UP"},
         2},
        {"a reversed join keeps its mark in the plan",
         {},
         {"LINE 0,0,1000,0", "LINE 1000,500,1000,0"},
         {"UP", "LINE 0,0,1000,0", "LINE 1000,500,1000,0,B", "UP"},
         1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Planner planner;
        planner.fill(planner.state.List6, row.planBefore);
        planner.fill(planner.state.List7, {"CALL $UP", "DN"}); // collected by the driver: dropped
        EXPECT_EQ(planner.pass(row.group).chains, row.chains);
        EXPECT_EQ(planner.state.List6.lines(), row.plan);
        planner.expectScratchEmpty();
    }
}

TEST(Lit, TheTwoLinesOfTheExampleGiveTheProgramTheDrillBlockAndTheDumps)
{
    Planner planner;
    planner.pass({"LINE 0,0,1000,0", "LINE 1000,0,1000,500"});
    const Lines program = {"CALL $UP", "XMA 0", "YMA 0",   "DN", "CALL $DOWN",
                           "MA 10,0",  "DN",    "MA 10,5", "DN", "CALL $UP"};
    EXPECT_EQ(planner.state.List1.lines(), program);
    EXPECT_EQ(planner.state.List9.lines(), (Lines{kLabel, "CALL $WAIT", "XMA 0", "YMA 0", "DN"}));
    EXPECT_EQ(planner.files.files["out/LIST1.txt"], testing::crLfText(program));
    EXPECT_EQ(planner.files.files["out/LIST6.txt"], "UP\r\nLINE 0,0,1000,0\r\nLINE 1000,0,1000,500\r\nUP\r\n");
    EXPECT_TRUE(planner.dumps.failedPaths().empty());
}

TEST(Lit, AnEmptyGroupOnAnEmptyPlanEmitsOnlyTheToolUp)
{
    Planner planner;
    planner.fill(planner.state.List9, {"old drill line"});
    planner.pass({});
    EXPECT_EQ(planner.state.List6.lines(), (Lines{"UP"}));
    EXPECT_EQ(planner.state.List1.lines(), (Lines{"CALL $UP"}));
    EXPECT_EQ(planner.state.List9.lines(), (Lines{kLabel}));
}

TEST(Lit, ASecondPassOnCommandLinesKeepsThePlanAndAppliesTheFactorsInForce)
{
    Planner planner;
    planner.pass({"CIRCLE 500,500,200", "LINE 0,0,1000,0"});
    const Lines plan = planner.state.List6.lines();
    const Lines program = planner.state.List1.lines();
    ASSERT_EQ(plan, (Lines{"UP", "LINE 0,0,1000,0", "UP", "CIRCLE 500,500,200"}));

    EXPECT_EQ(LIT(planner.state, planner.dumps).chains, 0);
    EXPECT_EQ(planner.state.List6.lines(), plan);
    EXPECT_EQ(planner.state.List1.lines(), program);

    planner.state.XDirection = -1;
    LIT(planner.state, planner.dumps);
    EXPECT_EQ(planner.state.List6.lines(), plan);
    EXPECT_EQ(
        planner.state.List1.lines(),
        (Lines{"CALL $UP", "XMA 0", "YMA 0", "DN", "CALL $DOWN", "MA -10,0", "DN", "CALL $UP", "XMA -5", "YMA 7", "DN",
               "CALL $DOWN", "AAR -7,5,2.00", "AAR -5,3,2.00", "AAR -3,5,2.00", "AAR -5,7,2.00", "DN", "CALL $UP"}));
    EXPECT_EQ(planner.state.List9.lines(),
              (Lines{kLabel, "CALL $WAIT", "XMA 0", "YMA 0", "DN", "CALL $WAIT", "XMA -5", "YMA 7", "DN"}));
    planner.expectScratchEmpty();
}

TEST(Lit, ADumpThatCannotBeWrittenIsCollectedAndThePassStands)
{
    Planner planner;
    planner.files.unwritable.insert("out/LIST1.txt");
    planner.pass({"LINE 0,0,1000,0"});
    EXPECT_EQ(planner.dumps.failedPaths(), (Lines{"out/LIST1.txt"}));
    EXPECT_EQ(planner.state.List1.count(), 8);
    EXPECT_EQ(planner.files.files["out/LIST6.txt"], "UP\r\nLINE 0,0,1000,0\r\nUP\r\n");
}

TEST(Lit, AListPastItsLimitIsLetOutAndNoDumpIsWritten)
{
    const struct {
        const char* name;
        Lines group;
        const char* list;
    } rows[] = {
        // 4,682 lone lines need 7 x 4,682 + 1 program lines.
        {"a program too long",
         [] {
             Lines lines;
             for (int index = 0; index < 4682; ++index)
                 lines.push_back("LINE 0," + std::to_string(100 * index) + ",50," + std::to_string(100 * index));
             return lines;
         }(),
         "List1"},
        // One chain of 32,767 lines and its mark.
        {"a chain too long",
         [] {
             Lines lines;
             for (int index = 0; index < WorkingList::kMaxLines; ++index)
                 lines.push_back("LINE " + std::to_string(index) + ",0," + std::to_string(index + 1) + ",0");
             return lines;
         }(),
         "List5"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Planner planner;
        try {
            planner.pass(row.group);
            ADD_FAILURE() << "no ListFullError";
        } catch (const ListFullError& error) {
            EXPECT_EQ(error.listName(), row.list);
        }
        EXPECT_EQ(planner.files.files.count("out/LIST1.txt"), 0u);
        EXPECT_EQ(planner.files.files.count("out/LIST6.txt"), 0u);
    }
}

} // namespace
} // namespace dxfcut
