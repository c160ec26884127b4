// Shortest travel against orders known to be best, the joints it enters figures at, the inside rule kept,
// the same order on every run, and the travel it reports saved.
#include "cuttingorder.h"
#include "entrychoice.h"
#include "figures.h"
#include "nesting.h"
#include "planchecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

namespace dxfcut {
namespace {

std::string line(int x1, int y1, int x2, int y2)
{
    return "LINE " + std::to_string(x1) + "," + std::to_string(y1) + "," + std::to_string(x2) + "," +
           std::to_string(y2);
}

// Four lines round the square, counter-clockwise from its lower left corner: a closed chain of four joints.
std::vector<std::string> square(int x, int y, int side)
{
    return {line(x, y, x + side, y), line(x + side, y, x + side, y + side), line(x + side, y + side, x, y + side),
            line(x, y + side, x, y)};
}

std::vector<Figure> figuresOf(const std::vector<std::string>& records)
{
    std::vector<std::string> pool, circles;
    for (const std::string& record : records)
        (record.rfind("CIRCLE", 0) == 0 ? circles : pool).push_back(record);
    const std::vector<PoolSegment> segments = readPool(pool);
    return layerFigures(segments, chainPool(segments), circles, kTouchTolerance);
}

// The least travel of the order over every choice of joints, tried one by one.
double bestOverJoints(const std::vector<Figure>& figures, std::vector<FigureStart> order, Point from)
{
    double best = -1;
    const std::function<void(std::size_t)> choose = [&](std::size_t position) {
        if (position == order.size()) {
            const double travel = travelLength(figures, order, from);
            best = best < 0 ? travel : std::min(best, travel);
            return;
        }
        const std::size_t joints = figures[static_cast<std::size_t>(order[position].figure)].joints.size();
        for (std::size_t joint = 0; joint < joints; ++joint) {
            order[position].joint = static_cast<int>(joint);
            choose(position + 1);
        }
    };
    choose(0);
    return best;
}

// The least travel over every order and every choice of joints.
double bestOfAll(const std::vector<Figure>& figures, Point from)
{
    std::vector<FigureStart> order;
    for (std::size_t figure = 0; figure < figures.size(); ++figure)
        order.push_back({static_cast<int>(figure), 0});
    double best = bestOverJoints(figures, order, from);
    while (std::next_permutation(order.begin(), order.end(),
                                 [](const FigureStart& a, const FigureStart& b) { return a.figure < b.figure; }))
        best = std::min(best, bestOverJoints(figures, order, from));
    return best;
}

// A few squares and lone lines at random: each square may be entered at any corner, each line at either end.
std::vector<std::string> smallJob(unsigned seed, int squares, int lines)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> at(-4000, 4000), size(200, 1500);
    std::vector<std::string> records;
    for (int k = 0; k < squares; ++k) {
        const std::vector<std::string> edges = square(at(random), at(random), size(random));
        records.insert(records.end(), edges.begin(), edges.end());
    }
    for (int k = 0; k < lines; ++k) {
        const int x = at(random), y = at(random);
        records.push_back(line(x, y, x + size(random), y - size(random)));
    }
    return records;
}

// Five or six figures, squares and lines: the order and joints found are the best of all, by trying all.
TEST(ShortestTravel, FindsTheBestOrderAndJointsOfAFewFigures)
{
    const struct {
        int squares;
        int lines;
    } rows[] = {{5, 0}, {4, 1}, {3, 2}, {2, 3}, {4, 2}};
    for (const auto& row : rows) {
        for (const unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
            SCOPED_TRACE(::testing::Message() << row.squares << " squares, " << row.lines << " lines, seed " << seed);
            const std::vector<Figure> figures = figuresOf(smallJob(seed, row.squares, row.lines));
            ASSERT_EQ(figures.size(), static_cast<std::size_t>(row.squares + row.lines));
            const Point from{-5000, 300};
            const std::vector<FigureStart> order = cuttingOrder(figures, from, OrderRules{true, false});
            EXPECT_NEAR(travelLength(figures, order, from), bestOfAll(figures, from), 1e-6);
        }
    }
}

// Four squares, staggered, and a line, in orders good and bad: the joints chosen for each order are the
// best of all choices, and the order itself stays.
TEST(ShortestTravel, TheJointsOfAnOrderAreTheBestOverAllChoices)
{
    std::vector<std::string> records;
    for (const int x : {0, 3000, 6000, 9000})
        for (const std::string& edge : square(x, x % 2000, 1000))
            records.push_back(edge);
    records.push_back(line(500, 4000, 9500, 4000));
    const std::vector<Figure> figures = figuresOf(records);
    std::vector<std::vector<FigureStart>> orders = {{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}},
                                                    {{4, 1}, {3, 2}, {1, 3}, {0, 0}, {2, 1}},
                                                    {{2, 3}, {4, 0}, {0, 2}, {3, 1}, {1, 0}}};
    for (std::vector<FigureStart>& order : orders) {
        SCOPED_TRACE(order.front().figure);
        const std::vector<FigureStart> before = order;
        const double best = bestOverJoints(figures, order, {});
        const bool shorter = chooseEntries(figures, {}, order);
        EXPECT_NEAR(travelLength(figures, order, {}), best, 1e-6);
        EXPECT_EQ(shorter, travelLength(figures, before, {}) > best + 1e-6);
        for (std::size_t position = 0; position < order.size(); ++position)
            EXPECT_EQ(order[position].figure, before[position].figure);
    }
}

// Nested squares and circles at random: with inside first, every figure inside another is cut before it,
// and every figure once.
TEST(ShortestTravel, KeepsEveryHoleBeforeItsHolder)
{
    for (const unsigned seed : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        std::uniform_int_distribution<int> at(0, 40), depth(0, 3);
        std::vector<std::string> records;
        for (int part = 0; part < 120; ++part) {
            const int x = 12000 * at(random), y = 12000 * at(random);
            const int levels = depth(random);
            for (int level = 0; level <= levels; ++level) {
                const int inset = 1500 * level, side = 10000 - 2 * inset;
                const std::vector<std::string> edges = square(x + inset, y + inset, side);
                records.insert(records.end(), edges.begin(), edges.end());
            }
            records.push_back("CIRCLE " + std::to_string(x + 5000) + "," + std::to_string(y + 5000) + ",300");
        }
        const std::vector<Figure> figures = figuresOf(records);
        const std::vector<std::vector<int>> inside = figuresInside(figures, kTouchTolerance);
        const std::vector<FigureStart> order = cuttingOrder(figures, {}, OrderRules{true, true});
        ASSERT_EQ(order.size(), figures.size());
        std::vector<int> position(figures.size(), -1);
        for (std::size_t place = 0; place < order.size(); ++place) {
            ASSERT_EQ(position[static_cast<std::size_t>(order[place].figure)], -1) << "cut twice";
            position[static_cast<std::size_t>(order[place].figure)] = static_cast<int>(place);
        }
        int held = 0;
        for (std::size_t outer = 0; outer < inside.size(); ++outer) {
            for (const int inner : inside[outer]) {
                ++held;
                EXPECT_LT(position[static_cast<std::size_t>(inner)], position[outer]);
            }
        }
        EXPECT_GT(held, 100); // the layouts nest
    }
}

// A layer large enough that the bound on the joint-judged moves stops them part way, in their second sweep:
// the same order twice.
TEST(ShortestTravel, GivesTheSameOrderOnEveryRun)
{
    std::mt19937 random(17);
    std::uniform_int_distribution<int> at(0, 300000), size(100, 1500);
    std::vector<std::string> records;
    for (int figure = 0; figure < 2000; ++figure) {
        const int x = at(random), y = at(random), s = size(random);
        if (figure % 2 == 0)
            records.push_back(line(x, y, x + s, y + s / 2));
        else
            for (const std::string& edge : square(x, y, s))
                records.push_back(edge);
    }
    const std::vector<Figure> figures = figuresOf(records);
    const std::vector<FigureStart> first = cuttingOrder(figures, {}, OrderRules{true, false});
    const std::vector<FigureStart> second = cuttingOrder(figures, {}, OrderRules{true, false});
    EXPECT_EQ(first, second);
}

// The travel saved is that of the order the other rules give, less that of the shortest-travel order.
TEST(ShortestTravel, ReportsTheTravelItSaved)
{
    const std::vector<Figure> figures = figuresOf(smallJob(3, 20, 20));
    for (const bool insideFirst : {false, true}) {
        SCOPED_TRACE(insideFirst);
        const OrderedFigures plain = orderFigures(figures, {}, OrderRules{false, insideFirst});
        const OrderedFigures shortest = orderFigures(figures, {}, OrderRules{true, insideFirst});
        EXPECT_EQ(plain.travelSaved, 0);
        EXPECT_GT(shortest.travelSaved, 0);
        EXPECT_NEAR(shortest.travelSaved,
                    travelLength(figures, plain.order, {}) - travelLength(figures, shortest.order, {}), 1e-9);
    }
}

} // namespace
} // namespace dxfcut
