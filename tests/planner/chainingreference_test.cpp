// The indexed chaining against a plain reference that scans the pool as the rules read, on random pools.
#include "chaining.h"

#include "numbertext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace dxfcut {
namespace {

// ---- The reference: the pool, the growing list, the forward part and the chain as lists of texts,
// every scan from position 0 again after a find, every record read again from its text whenever it is
// looked at. Slow on purpose: it is the rules as they read.

struct ReferencePoint {
    double x = 0;
    double y = 0;
};

bool referenceTouch(ReferencePoint a, ReferencePoint b)
{
    return std::abs(a.x - b.x) < 0.01 && std::abs(a.y - b.y) < 0.01;
}

// Its first and second point: the last four fields, taken from the right, the leftmost from the
// sixth character on for a line and after the blank for an arc.
void referencePoints(const std::string& record, ReferencePoint& first, ReferencePoint& second)
{
    std::string rest = record;
    double fields[4] = {0, 0, 0, 0};
    for (int field = 3; field >= 0; --field) {
        const std::size_t comma = rest.rfind(',');
        if (comma == std::string::npos) {
            const std::size_t from = record.substr(0, 3) == "ARC" ? rest.find(' ') + 1 : 5;
            fields[field] = from < rest.size() ? textToNumber(rest.substr(from)) : 0;
            break;
        }
        fields[field] = textToNumber(rest.substr(comma + 1));
        rest = rest.substr(0, comma);
    }
    first = {fields[0], fields[1]};
    second = {fields[2], fields[3]};
}

// One chain being grown: the seed, its two points, the current segment and the lists of the chain.
struct ReferenceChain {
    std::string seed;
    ReferencePoint s1, s2, f, g;
    bool forward = true;
    bool seedPlaced = false;
    std::vector<std::string> list3, list4;
};

// One scan of the pool from position 0; true when it placed a record.
bool referenceScan(std::vector<std::string>& list2, ReferenceChain& chain)
{
    const int last = static_cast<int>(list2.size()) - 1;
    for (int i = 0; i <= last; ++i) {
        const std::string record = list2[static_cast<std::size_t>(i)];
        if (record.empty())
            continue;
        ReferencePoint a, b;
        referencePoints(record, a, b);
        const bool self = chain.forward ? referenceTouch(a, chain.f) && referenceTouch(b, chain.g)
                                        : referenceTouch(b, chain.f) && referenceTouch(a, chain.g);
        if (self)
            continue;
        std::string placed;
        if (referenceTouch(a, chain.g)) {
            placed = chain.forward ? record : record + ",B";
            chain.f = a;
            chain.g = b;
        } else if (referenceTouch(b, chain.g)) {
            placed = chain.forward ? record + ",B" : record;
            chain.f = b;
            chain.g = a;
        } else {
            continue;
        }
        if (!chain.seedPlaced)
            chain.list3.push_back(chain.seed);
        chain.list3.push_back(placed);
        list2.erase(list2.begin() + i);
        if (!chain.seedPlaced && !list2.empty()) {
            list2.erase(list2.begin());
            chain.seedPlaced = true;
        }
        return true;
    }
    return false;
}

std::vector<std::string> referencePlan(std::vector<std::string> list2)
{
    std::vector<std::string> plan;
    while (!list2.empty()) {
        ReferenceChain chain;
        chain.seed = list2[0];
        referencePoints(chain.seed, chain.s1, chain.s2);
        chain.f = chain.s1;
        chain.g = chain.s2;
        while (referenceScan(list2, chain)) {
        }
        chain.list4 = chain.list3;
        chain.list3.clear();
        if (!list2.empty()) {
            chain.forward = false;
            chain.f = chain.s2;
            chain.g = chain.s1;
            while (referenceScan(list2, chain)) {
            }
        }
        std::vector<std::string> list5(chain.list3.rbegin(), chain.list3.rend());
        list5.insert(list5.end(), chain.list4.begin(), chain.list4.end());
        if (list5.empty()) {
            list5.push_back(list2[0]);
            list2.erase(list2.begin());
        }
        list5.push_back("UP");
        plan.insert(plan.end(), list5.begin(), list5.end());
    }
    return plan;
}

// ---- Random pools on a small grid, so that touches, copies, zero-length segments and meetings of three
// and more are the rule. Some coordinates are nudged by about the tolerance, across cell borders.

struct PoolShape {
    const char* name;
    std::vector<double> grid;   // hundredths
    std::vector<double> nudges; // added now and then
    int pools;
    int largestPool;
};

std::string randomRecord(std::mt19937& random, const PoolShape& shape)
{
    std::uniform_int_distribution<std::size_t> onGrid(0, shape.grid.size() - 1);
    std::uniform_int_distribution<std::size_t> nudge(0, shape.nudges.size() - 1);
    std::uniform_int_distribution<int> percent(0, 99);
    const auto coordinate = [&] {
        double value = shape.grid[onGrid(random)];
        if (percent(random) < 15)
            value += shape.nudges[nudge(random)];
        return numberText(value);
    };
    std::string points = coordinate() + "," + coordinate() + "," + coordinate() + "," + coordinate();
    if (percent(random) < 30)
        return "ARC " + coordinate() + "," + coordinate() + ",250,0,90," + points;
    return "LINE " + points;
}

std::vector<std::string> fastPlan(const std::vector<std::string>& pool)
{
    std::vector<std::string> plan;
    for (const Chain& chain : chainSegments(pool)) {
        for (const ChainLink& link : chain)
            plan.push_back(pool[static_cast<std::size_t>(link.record)] + (link.reversed ? ",B" : ""));
        plan.push_back("UP");
    }
    return plan;
}

TEST(ChainingReference, RandomPoolsChainAsTheLiteralScanDoes)
{
    const std::vector<double> nearTolerance = {0.005, -0.005, 0.0099, -0.0099, 0.01, -0.01, 0.011, 0.02};
    const PoolShape shapes[] = {
        {"3 x 3 grid", {0, 100, 200}, nearTolerance, 3000, 12},
        {"4 x 4 grid", {0, 100, 200, 300}, nearTolerance, 2000, 40},
        {"negative grid", {-300, -200.5, 0, 199.99}, nearTolerance, 1000, 40},
        {"wide grid, larger pools", {0, 100, 200, 300, 400, 500, 600}, nearTolerance, 200, 400},
        // Millions of cells apart on both axes: the cells' order takes some 50 bits, sorted in five passes;
        // hundreds of millions apart, some 58 bits, near the widest the index still numbers its cells by.
        {"points far apart", {-250000, 0, 125000.5, 300000}, nearTolerance, 1000, 40},
        {"points farther apart", {-5000000, 0, 3300000.5, 5500000}, nearTolerance, 1000, 40},
        {"far out, in the border cells", {0, 3e13, -3e13, 5e15, 1e18, -1e18}, {0.005, 0.01, 1, 2}, 1000, 30},
    };
    std::mt19937 random(20240611);
    for (const PoolShape& shape : shapes) {
        std::uniform_int_distribution<int> size(1, shape.largestPool);
        int mismatches = 0;
        for (int index = 0; index < shape.pools && mismatches < 3; ++index) {
            std::vector<std::string> pool(static_cast<std::size_t>(size(random)));
            for (std::string& record : pool)
                record = randomRecord(random, shape);
            const std::vector<std::string> expected = referencePlan(pool);
            const std::vector<std::string> actual = fastPlan(pool);
            if (actual != expected) {
                ++mismatches;
                std::string listing;
                for (const std::string& record : pool)
                    listing += "  " + record + "\n";
                ADD_FAILURE() << shape.name << ", pool " << index << ":\n" << listing;
                EXPECT_EQ(actual, expected);
            }
        }
    }
}

// The reference's own reading, on the rules' worked cases, so that a fault in it cannot hide one in the
// fast chaining.
TEST(ChainingReference, TheReferenceFollowsTheWorkedCases)
{
    EXPECT_EQ(referencePlan({"LINE 1000,0,1000,500", "LINE 0,0,1000,0"}),
              (std::vector<std::string>{"LINE 0,0,1000,0", "LINE 1000,0,1000,500", "UP"}));
    EXPECT_EQ(referencePlan({"LINE 0,0,1000,0", "LINE 1000,500,1000,0"}),
              (std::vector<std::string>{"LINE 0,0,1000,0", "LINE 1000,500,1000,0,B", "UP"}));
    EXPECT_EQ(referencePlan({"LINE 0,0,1000,0", "LINE 0,0,1000,0"}),
              (std::vector<std::string>{"LINE 0,0,1000,0", "UP", "LINE 0,0,1000,0", "UP"}));
    EXPECT_EQ(referencePlan({"ARC 9,9,9,0,90,0,1000,0,0", "LINE 0,0,-5,-5"}),
              (std::vector<std::string>{"ARC 9,9,9,0,90,0,1000,0,0", "LINE 0,0,-5,-5", "UP"}));
}

} // namespace
} // namespace dxfcut
