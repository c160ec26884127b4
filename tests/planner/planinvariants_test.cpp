// Plans with the order options keep every plan invariant, the same records and the same chains; with the
// options off they are the plans of the golden files. Also how much travel the order saves.
#include "jobsummary.h"
#include "planbylayer.h"
#include "planchecks.h"

#include "fakes/fakefilesystem.h"
#include "fakes/scriptedmessagebox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>

namespace dxfcut {
namespace {

using testing::Lines;

std::string number(int value)
{
    return std::to_string(value);
}

std::string line(int x1, int y1, int x2, int y2)
{
    return "LINE " + number(x1) + "," + number(y1) + "," + number(x2) + "," + number(y2);
}

// A random layer on a coarse grid, so that ends meet: loose lines, squares drawn from any corner in
// either direction, quarter arcs and circles, and a copy now and then; all in shuffled order.
Lines randomLayer(std::mt19937& random)
{
    std::uniform_int_distribution<int> grid(0, 8);
    std::uniform_int_distribution<int> kind(0, 5);
    const auto at = [&] { return grid(random) * 100; };
    Lines records;
    const int figures = std::uniform_int_distribution<int>(0, 25)(random);
    for (int figure = 0; figure < figures; ++figure) {
        const int x = at(), y = at();
        switch (kind(random)) {
        case 0:
        case 1: records.push_back(line(x, y, at(), at())); break;
        case 2: {
            Lines edges{line(x, y, x + 100, y), line(x + 100, y, x + 100, y + 100), line(x + 100, y + 100, x, y + 100),
                        line(x, y + 100, x, y)};
            std::rotate(edges.begin(), edges.begin() + grid(random) % 4, edges.end());
            records.insert(records.end(), edges.begin(), edges.end());
            break;
        }
        case 3: // radius 100, from 0 to 90 degrees: S on the right, E on top
            records.push_back("ARC " + number(x) + "," + number(y) + ",100,0,90," + number(x) + "," + number(y + 100) +
                              "," + number(x + 100) + "," + number(y));
            break;
        case 4:
            records.push_back("CIRCLE " + number(x) + "," + number(y) + "," + number(50 + grid(random) * 50));
            break;
        default:
            if (!records.empty())
                records.push_back(records[static_cast<std::size_t>(grid(random)) % records.size()]);
        }
    }
    std::shuffle(records.begin(), records.end(), random);
    return records;
}

std::vector<AdvancedOptions> orderOptions()
{
    std::vector<AdvancedOptions> all(3);
    all[0].shortestTravel = true;
    all[1].insideFirst = true;
    all[2].shortestTravel = all[2].insideFirst = true;
    return all;
}

// What the options may change: the order of the figures, where a closed chain starts and which way an
// open one is cut. Never which records are cut nor which of them join into one chain.
void expectSameJobReordered(const Lines& plain, const Lines& ordered)
{
    EXPECT_EQ(testing::brokenInvariant(ordered, kTouchTolerance), "");
    EXPECT_EQ(testing::sortedRecords(ordered), testing::sortedRecords(plain));
    EXPECT_EQ(testing::sortedRuns(ordered), testing::sortedRuns(plain));
}

TEST(PlanInvariants, RandomLayersKeepTheirRecordsChainsAndInvariants)
{
    std::mt19937 random(20240611);
    for (int trial = 0; trial < 300; ++trial) {
        const Lines layer = randomLayer(random);
        SCOPED_TRACE("trial " + std::to_string(trial));
        const Lines plain = testing::planLayer(layer, AdvancedOptions{});
        ASSERT_EQ(testing::brokenInvariant(plain, kTouchTolerance), "");
        for (const AdvancedOptions& options : orderOptions()) {
            SCOPED_TRACE(std::string(options.shortestTravel ? "shortest " : "") +
                         (options.insideFirst ? "inside" : ""));
            expectSameJobReordered(plain, testing::planLayer(layer, options));
        }
    }
}

// 900 unit squares on a 30 x 30 grid, 3 units apart, in random order. Taken as drawn, each travel goes
// about a third of the grid's 87-unit width; in the shortest order most travels are one step of 3 units.
TEST(PlanInvariants, ShortestTravelShortensTheTravelOfScatteredSquaresSeveralTimes)
{
    std::vector<std::pair<int, int>> corners;
    for (int column = 0; column < 30; ++column) {
        for (int row = 0; row < 30; ++row)
            corners.push_back({column * 300, row * 300});
    }
    std::mt19937 random(900);
    std::shuffle(corners.begin(), corners.end(), random);
    Lines layer;
    for (const auto& [x, y] : corners) {
        for (const std::string& edge : {line(x, y, x + 100, y), line(x + 100, y, x + 100, y + 100),
                                        line(x + 100, y + 100, x, y + 100), line(x, y + 100, x, y)})
            layer.push_back(edge);
    }
    AdvancedOptions shortest;
    shortest.shortestTravel = true;
    const Lines plain = testing::planLayer(layer, AdvancedOptions{});
    const Lines ordered = testing::planLayer(layer, shortest);
    expectSameJobReordered(plain, ordered);
    const double before = summarizeJob(plain, {}, "1", "1").travelLength;
    const double after = summarizeJob(ordered, {}, "1", "1").travelLength;
    std::cout << "travel of 900 squares: " << before << " as drawn, " << after << " in the shortest order, "
              << before / after << " times shorter\n";
    // Every one of the 900 squares but the first is reached by a travel of at least 2 units (the gap).
    EXPECT_GE(after, 899 * 2.0);
    EXPECT_GT(before, 4 * after);
}

// ---- Whole drawings

std::string fileBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

std::string crLf(const Lines& lines)
{
    std::string text;
    for (const std::string& record : lines)
        text += record + "\r\n";
    return text;
}

struct Planned {
    Lines plan;
    Lines program;
    PlanSummary summary;
};

Planned planDrawing(const std::string& path, const AdvancedOptions& options, int axes = 1)
{
    testing::FakeFileSystem files;
    testing::ScriptedMessageBox messages;
    SharedState state;
    files.files["in/drawing.dxf"] = fileBytes(path);
    state.DrawingFileName = "in/drawing.dxf";
    state.XScale = state.YScale = 100;
    state.XDirection = state.YDirection = static_cast<std::int16_t>(axes);
    state.Options = options;
    Planned planned;
    planned.summary = PlanByLayer(state, files, messages, "out");
    planned.plan = state.List6.lines();
    planned.program = state.List1.lines();
    return planned;
}

TEST(PlanInvariants, WithTheOptionsOffThePlansAreThoseOfTheGoldenFiles)
{
    struct Case {
        const char* name;
        std::string drawing;
        int axes;
    };
    const std::string corpus = DXFCUT_CORPUS_DIR;
    std::vector<Case> cases{{"bracket", std::string(DXFCUT_EXAMPLES_DIR) + "/bracket.dxf", 1},
                            {"bracket-reversed", std::string(DXFCUT_EXAMPLES_DIR) + "/bracket.dxf", -1}};
    if (!corpus.empty()) {
        cases.push_back({"corpus-132_2000", corpus + "/plasma--132_2000.dxf", 1});
        cases.push_back({"corpus-tux", corpus + "/lcad--tux.dxf", 1});
        cases.push_back({"corpus-ed128", corpus + "/lcad--ed128.dxf", 1});
    }
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const std::string golden = std::string(DXFCUT_GOLDEN_DIR) + "/" + row.name + "/";
        const Planned planned = planDrawing(row.drawing, AdvancedOptions{}, row.axes);
        EXPECT_EQ(crLf(planned.plan), fileBytes(golden + "LIST6.txt"));
        EXPECT_EQ(crLf(planned.program), fileBytes(golden + "LIST1.txt"));
    }
}

TEST(PlanInvariants, MirroredArcsJoinTheChainsTheyBelongTo)
{
    const std::string corpus = DXFCUT_CORPUS_DIR;
    if (corpus.empty())
        GTEST_SKIP() << "no corpus of real drawings";
    // 20 of its 40 arcs and 2 of its 5 circles are written with extrusion (0, 0, -1): read literally they lie
    // mirrored and its 73 entities chain into 41 pieces; read where they lie, the outlines close.
    const Planned planned = planDrawing(corpus + "/plasma--Stir_1.dxf", AdvancedOptions{});
    EXPECT_EQ(planned.summary.chains, 9);
    EXPECT_EQ(testing::brokenInvariant(planned.plan, kTouchTolerance), "");
}

TEST(PlanInvariants, RealDrawingsKeepTheirRecordsChainsAndInvariantsInEveryOrder)
{
    const std::string corpus = DXFCUT_CORPUS_DIR;
    if (corpus.empty())
        GTEST_SKIP() << "no corpus of real drawings";
    std::vector<std::string> drawings;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        if (entry.path().extension() == ".dxf")
            drawings.push_back(entry.path().filename().string());
    }
    std::sort(drawings.begin(), drawings.end());
    for (const std::string& name : drawings) {
        SCOPED_TRACE(name);
        const Planned plain = planDrawing(corpus + "/" + name, AdvancedOptions{});
        ASSERT_EQ(testing::brokenInvariant(plain.plan, kTouchTolerance), "");
        for (const AdvancedOptions& options : orderOptions())
            expectSameJobReordered(plain.plan, planDrawing(corpus + "/" + name, options).plan);
    }
}

} // namespace
} // namespace dxfcut
