// PlanByLayer: a drawing read and planned layer by layer, the empty plan after failures, the messages.
#include "planbylayer.h"

#include "commandlines.h"
#include "fakes/fakefilesystem.h"
#include "fakes/scriptedmessagebox.h"
#include "fakes/textlines.h"
#include "layergroups.h"
#include "lit.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>

namespace dxfcut {
namespace {

using Lines = std::vector<std::string>;

const std::string kLabel(kDrillLabel);

std::string drawing(const std::string& entities)
{
    return "0\nSECTION\n2\nENTITIES\n" + entities + "0\nENDSEC\n0\nEOF\n";
}

// Drawing units; the read multiplies by 100.
std::string lineEntity(const std::string& layer, double x1, double y1, double x2, double y2)
{
    const auto number = [](double value) { return std::to_string(value); };
    return "0\nLINE\n8\n" + layer + "\n10\n" + number(x1) + "\n20\n" + number(y1) + "\n11\n" + number(x2) + "\n21\n" +
           number(y2) + "\n";
}

std::string circleEntity(const std::string& layer, double x, double y, double radius)
{
    return "0\nCIRCLE\n8\n" + layer + "\n10\n" + std::to_string(x) + "\n20\n" + std::to_string(y) + "\n40\n" +
           std::to_string(radius) + "\n";
}

struct Read {
    testing::FakeFileSystem files;
    testing::ScriptedMessageBox messages;
    SharedState state;

    explicit Read(const std::string& drawingText)
    {
        files.files["in/part.dxf"] = drawingText;
        state.DrawingFileName = "in/part.dxf";
        state.XScale = 100;
        state.YScale = 100;
    }
    PlanSummary run() { return PlanByLayer(state, files, messages, "out"); }
    const std::string& file(const std::string& name) { return files.files["out/" + name]; }
    bool has(const std::string& name) const { return files.files.count("out/" + name) > 0; }
    void expectWorkingListsEmpty() const
    {
        for (const WorkingList* list :
             {&state.List2, &state.List3, &state.List4, &state.List5, &state.List7, &state.List8})
            EXPECT_EQ(list->count(), 0) << list->name();
    }
    // The plan of a drawing with nothing in it: all that an empty read, a failed read or an overflow leaves.
    void expectEmptyPlan()
    {
        EXPECT_EQ(state.List1.lines(), (Lines{"CALL $UP"}));
        EXPECT_EQ(state.List6.lines(), (Lines{"UP"}));
        EXPECT_EQ(state.List9.lines(), (Lines{kLabel}));
        expectWorkingListsEmpty();
        EXPECT_EQ(file("LIST1.txt"), "CALL $UP\r\n");
        EXPECT_EQ(file("LIST6.txt"), "UP\r\n");
    }
};

TEST(PlanByLayer, ADrawingWithoutEntitiesIsPlannedOnceAsAnEmptyGroup)
{
    Read read(drawing(""));
    const PlanSummary summary = read.run();
    read.expectEmptyPlan();
    EXPECT_EQ(summary.chains, 0);
    EXPECT_FALSE(summary.planFull);
    EXPECT_TRUE(read.messages.shown.empty());
}

TEST(PlanByLayer, LayersArePlannedByWholeNumberInAscendingOrder)
{
    // Lines of different layers touch end to end, but chains never cross a layer.
    Read read(drawing(lineEntity("12", 0, 0, 1, 0) + lineEntity("-3", 1, 0, 2, 0) + lineEntity("0", 2, 0, 3, 0) +
                      lineEntity("12", 1, 0, 1, 1) + lineEntity("-3", 2, 0, 2, 1)));
    const PlanSummary summary = read.run();
    EXPECT_EQ(read.state.List6.lines(), (Lines{"UP", "LINE 100,0,200,0", "LINE 200,0,200,100", "UP", "LINE 200,0,300,0",
                                               "UP", "LINE 0,0,100,0", "LINE 100,0,100,100", "UP"}));
    EXPECT_EQ(read.state.List1.lines(),
              (Lines{"CALL $UP", "XMA 1", "YMA 0",      "DN",     "CALL $DOWN", "MA 2,0", "DN", "MA 2,1",   "DN",
                     "CALL $UP", "XMA 2", "YMA 0",      "DN",     "CALL $DOWN", "MA 3,0", "DN", "CALL $UP", "XMA 0",
                     "YMA 0",    "DN",    "CALL $DOWN", "MA 1,0", "DN",         "MA 1,1", "DN", "CALL $UP"}));
    EXPECT_EQ(summary.chains, 3);
    read.expectWorkingListsEmpty();
    // TRY1 keeps the file order and the layer numbers.
    EXPECT_EQ(read.file("TRY1.txt"),
              testing::crLfText({"12 LINE 0,0,100,0", "-3 LINE 100,0,200,0", "0 LINE 200,0,300,0",
                                 "12 LINE 100,0,100,100", "-3 LINE 200,0,200,100"}));
}

TEST(PlanByLayer, AllOnOneLayerIsPlannedAsOnLayerZero)
{
    const auto entities = [](const std::string& layer) {
        return lineEntity(layer, 0, 0, 10, 0) + circleEntity(layer, 5, 5, 2) + lineEntity(layer, 10, 5, 10, 0);
    };
    Read onThree(drawing(entities("3")));
    Read onZero(drawing(entities("0")));
    onThree.run();
    onZero.run();
    EXPECT_EQ(onThree.state.List1.lines(), onZero.state.List1.lines());
    EXPECT_EQ(onThree.state.List6.lines(),
              (Lines{"UP", "LINE 0,0,1000,0", "LINE 1000,500,1000,0,B", "UP", "CIRCLE 500,500,200"}));
}

TEST(PlanByLayer, ALayerNameWithoutANumberJoinsLayerZero)
{
    Read read(drawing(lineEntity("A", 0, 0, 1, 0) + lineEntity("1", 5, 5, 6, 6) + lineEntity("0", 1, 0, 1, 1)));
    read.run();
    EXPECT_EQ(read.state.List6.lines(),
              (Lines{"UP", "LINE 0,0,100,0", "LINE 100,0,100,100", "UP", "LINE 500,500,600,600", "UP"}));
}

// The driver as the rules put it, for comparison: every group through a whole LIT, its program collected
// in List7, List7 back into List1 at the end.
void planLiterally(SharedState& state, DumpWriter& dumps, const Lines& records)
{
    std::vector<LayerGroup> groups = groupByLayer(records);
    for (const LayerGroup& group : groups) {
        for (const std::string& body : group.bodies)
            state.List1.append(body);
        LIT(state, dumps);
        for (const std::string& line : state.List1.lines())
            state.List7.append(line);
        state.List1.clear();
    }
    for (const std::string& line : state.List7.lines())
        state.List1.append(line);
    state.List7.clear();
}

TEST(PlanByLayer, ThePlanIsWhatAWholePassPerLayerWouldLeave)
{
    // Circles closing a layer, chains after them on the next, a layer of one circle, arcs between lines.
    const std::string entities = circleEntity("2", 0, 0, 1) + lineEntity("5", 0, 0, 1, 0) + circleEntity("1", 3, 3, 1) +
                                 lineEntity("1", 0, 0, 1, 1) + lineEntity("5", 1, 0, 1, 1) +
                                 "0\nARC\n8\n2\n10\n0\n20\n0\n40\n1\n50\n0\n51\n180\n" +
                                 lineEntity("2", -1, 0, -1, -1) + circleEntity("7", 9, 9, 0.5) +
                                 lineEntity("-1", 4, 4, 5, 5);
    Read read(drawing(entities));
    read.state.XDirection = -1;
    read.run();

    testing::FakeFileSystem files;
    DumpWriter dumps(files, "out");
    SharedState literal;
    literal.XDirection = -1;
    const Lines records = {"2 CIRCLE 0,0,100",        "5 LINE 0,0,100,0",     "1 CIRCLE 300,300,100",
                           "1 LINE 0,0,100,100",      "5 LINE 100,0,100,100", "2 ARC 0,0,100,0,180,-100,0,100,0",
                           "2 LINE -100,0,-100,-100", "7 CIRCLE 900,900,50",  "-1 LINE 400,400,500,500"};
    ASSERT_EQ(read.file("TRY1.txt"), testing::crLfText(records));
    planLiterally(literal, dumps, records);
    EXPECT_EQ(read.state.List6.lines(), literal.List6.lines());
    EXPECT_EQ(read.state.List1.lines(), literal.List1.lines());
    EXPECT_EQ(read.state.List9.lines(), literal.List9.lines());
    EXPECT_EQ(read.file("LIST1.txt"), files.files["out/LIST1.txt"]);
    EXPECT_EQ(read.file("LIST6.txt"), files.files["out/LIST6.txt"]);
}

Lines linesOf(const std::string& crLfText)
{
    Lines lines;
    for (std::size_t start = 0; start < crLfText.size();) {
        const std::size_t end = crLfText.find("\r\n", start);
        lines.push_back(crLfText.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// Lines, arcs and circles on a few layers, on a coarse grid so that many ends meet, with repeats.
std::string randomEntities(std::mt19937& random)
{
    const auto pick = [&random](int below) { return static_cast<int>(random() % static_cast<unsigned>(below)); };
    const int layers = 1 + pick(6);
    std::string entities;
    for (int entity = 0, count = 1 + pick(40); entity < count; ++entity) {
        const std::string layer = std::to_string(pick(layers) * 3 - 2);
        const double x = pick(5), y = pick(5);
        switch (pick(4)) {
        case 0: entities += circleEntity(layer, x, y, 1 + pick(2)); break;
        case 1:
            entities += "0\nARC\n8\n" + layer + "\n10\n" + std::to_string(x) + "\n20\n" + std::to_string(y) +
                        "\n40\n1\n50\n" + std::to_string(90 * pick(4)) + "\n51\n" + std::to_string(90 * pick(4)) + "\n";
            break;
        default: entities += lineEntity(layer, x, y, pick(5), pick(5));
        }
    }
    return entities;
}

TEST(PlanByLayer, ManyRandomDrawingsArePlannedAsAWholePassPerLayerWouldPlanThem)
{
    std::mt19937 random(15);
    for (int drawingNumber = 0; drawingNumber < 300; ++drawingNumber) {
        SCOPED_TRACE(drawingNumber);
        Read read(drawing(randomEntities(random)));
        read.state.Options.shortestTravel = random() % 2;
        read.state.Options.insideFirst = random() % 3 == 0;
        const PlanSummary summary = read.run();

        testing::FakeFileSystem files;
        DumpWriter dumps(files, "out");
        SharedState literal;
        literal.Options = read.state.Options;
        planLiterally(literal, dumps, linesOf(read.file("TRY1.txt")));
        ASSERT_EQ(read.state.List6.lines(), literal.List6.lines());
        ASSERT_EQ(read.state.List1.lines(), literal.List1.lines());
        ASSERT_EQ(read.state.List9.lines(), literal.List9.lines());
        ASSERT_EQ(read.file("LIST6.txt"), files.files["out/LIST6.txt"]);
        read.expectWorkingListsEmpty();
        // The totals the last emission gathered are those of the whole plan, to the bit.
        const PlanTotals walked = planTotals(read.state.List6.lines());
        EXPECT_EQ(summary.planTotals.chains, walked.chains);
        EXPECT_EQ(summary.planTotals.circles, walked.circles);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(summary.planTotals.cutLength),
                  std::bit_cast<std::uint64_t>(walked.cutLength));
        EXPECT_EQ(std::bit_cast<std::uint64_t>(summary.planTotals.travelLength),
                  std::bit_cast<std::uint64_t>(walked.travelLength));
    }
}

// An earlier layer whose plan alone is too long: the list that a whole pass would fill first is named.
TEST(PlanByLayer, AnEarlierLayerPastTheListLimitNamesTheListAWholePassWouldFill)
{
    const auto circles = [](int count, const std::string& layer = "0") {
        std::string entities;
        for (int index = 0; index < count; ++index)
            entities += circleEntity(layer, 3 * index, 0, 1);
        return entities;
    };
    const std::string lastLayer = lineEntity("1", 0, 5, 1, 5);
    const struct {
        const char* name;
        std::string entities;
        std::string list;
    } rows[] = {
        // Each circle is a mark and the circle: 32,768 lines in the plan.
        {"the layer's own records", circles(16384) + lastLayer, "List6"},
        // A chain of two and its mark, then the circles: 32,767 lines, one more with the leading mark.
        {"the leading mark", lineEntity("0", -5, 0, -4, 0) + lineEntity("0", -4, 0, -4, 1) + circles(16382) + lastLayer,
         "List7"},
        // A line, the circles, a line: the plan just fits with the leading mark, so only the program does not.
        // Had the mark closing the first layer stayed in front of the circles' first mark, the plan would not.
        {"the program", lineEntity("0", -5, 0, -4, 0) + circles(16381, "1") + lineEntity("2", -5, 5, -4, 5), "List1"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Read read(drawing(row.entities));
        const PlanSummary summary = read.run();
        EXPECT_TRUE(summary.planFull);
        ASSERT_EQ(read.messages.shown.size(), 1u);
        EXPECT_EQ(read.messages.shown[0].text, listFullMessage(row.list));
        read.expectEmptyPlan();

        testing::FakeFileSystem files;
        DumpWriter dumps(files, "out");
        SharedState literal;
        try {
            planLiterally(literal, dumps, linesOf(read.file("TRY1.txt")));
            ADD_FAILURE() << "the whole passes fitted";
        } catch (const ListFullError& error) {
            EXPECT_EQ(error.listName(), row.list);
        }
    }
}

TEST(PlanByLayer, AFailedReadPlansNothingOfTheDrawing)
{
    const struct {
        const char* name;
        std::string drawing;
    } rows[] = {
        {"not a drawing", "this is no drawing\n"},
        {"cut short inside the entities", "0\nSECTION\n2\nENTITIES\n" + lineEntity("0", 0, 0, 1, 0)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Read read(row.drawing);
        for (const char* stale : {"UP", "LINE 0,0,1,1", "UP"}) // the plan of the drawing read before
            read.state.List6.append(stale);
        const PlanSummary summary = read.run();
        EXPECT_TRUE(summary.read.failed);
        EXPECT_FALSE(summary.planFull);
        read.expectEmptyPlan();
        EXPECT_FALSE(read.has("TRY1.txt"));
        ASSERT_EQ(read.messages.shown.size(), 1u); // the reader's own, and nothing from the planner
        EXPECT_EQ(read.messages.shown[0].text, "失敗");
    }
}

TEST(PlanByLayer, APlanPastTheListLimitIsReportedAndTheEmptyPlanStands)
{
    // 5,000 lone lines on two layers need 35,001 program lines: too many for List1 on the last pass.
    std::string entities;
    for (int index = 0; index < 5000; ++index)
        entities += lineEntity(index % 2 ? "1" : "0", 3 * index, 0, 3 * index + 1, 0);
    Read read(drawing(entities));
    const PlanSummary summary = read.run();
    EXPECT_TRUE(summary.planFull);
    EXPECT_FALSE(summary.read.failed);
    EXPECT_EQ(summary.chains, 0);
    ASSERT_EQ(read.messages.shown.size(), 1u);
    EXPECT_EQ(read.messages.shown[0].text, listFullMessage("List1"));
    EXPECT_EQ(read.messages.shown[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(read.messages.shown[0].title, kMessageTitle);
    read.expectEmptyPlan();
    EXPECT_TRUE(read.has("TRY1.txt")); // the read itself stands
}

TEST(PlanByLayer, DumpsThatCannotBeWrittenAreReportedOnceTogether)
{
    Read read(drawing(lineEntity("0", 0, 0, 1, 0) + lineEntity("4", 0, 0, 0, 1)));
    read.files.unwritable = {"out/TRY1.txt", "out/LIST6.txt"};
    const PlanSummary summary = read.run();
    EXPECT_EQ(summary.dumpFailures, (Lines{"out/TRY1.txt", "out/LIST6.txt"}));
    ASSERT_EQ(read.messages.shown.size(), 1u);
    DumpWriter expected(read.files, "out");
    expected.dump("TRY1.txt", {});
    expected.dump("LIST6.txt", {});
    EXPECT_EQ(read.messages.shown[0].text, expected.failureMessage());
    EXPECT_EQ(read.messages.shown[0].title, kMessageTitle);
    // Neither the read nor the plan is undone.
    EXPECT_EQ(summary.chains, 2);
    EXPECT_EQ(read.state.List1.count(), 15);
    EXPECT_EQ(read.file("LIST1.txt").substr(0, 10), "CALL $UP\r\n");
}

} // namespace
} // namespace dxfcut
