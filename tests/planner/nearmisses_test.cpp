// Near misses: free chain ends that almost touch, and the tolerance that decides what touches.
#include "chaining.h"
#include "nearmisses.h"
#include "numbertext.h"
#include "planchecks.h"
#include "plancut.h"
#include "segmentindex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <map>
#include <random>

namespace dxfcut {
namespace {

std::vector<NearMiss> missesOf(const std::vector<std::string>& pool, double tolerance = kTouchTolerance)
{
    const std::vector<PoolSegment> segments = readPool(pool);
    return findNearMisses(segments, chainPool(segments, tolerance), tolerance);
}

// The near misses written out plainly, ordered maps and all: the judge of the indexed search.
std::vector<NearMiss> literalNearMisses(const std::vector<PoolSegment>& pool, const std::vector<Chain>& chains,
                                        double tolerance)
{
    const double reach = kNearMissReach * tolerance;
    std::vector<Point> positions;
    std::vector<std::vector<int>> owners;
    std::vector<bool> bendsBack(chains.size());
    std::map<std::pair<std::uint64_t, std::uint64_t>, std::size_t> seen;
    const auto add = [&](Point point, int chain) {
        const auto [found, isNew] = seen.emplace(
            std::pair(std::bit_cast<std::uint64_t>(point.x), std::bit_cast<std::uint64_t>(point.y)), positions.size());
        if (isNew) {
            positions.push_back(point);
            owners.emplace_back();
        }
        std::vector<int>& here = owners[found->second];
        if (here.empty() || here.back() != chain)
            here.push_back(chain);
    };
    for (std::size_t index = 0; index < chains.size(); ++index) {
        const Chain& chain = chains[index];
        const auto cutOf = [&pool](const ChainLink& link) {
            return segmentCut(pool[static_cast<std::size_t>(link.record)].segment, link.reversed);
        };
        const Point start = cutStart(cutOf(chain.front()));
        const Point end = cutEnd(cutOf(chain.back()));
        if (touchesWithin(start, end, tolerance))
            continue;
        double length = 0;
        for (const ChainLink& link : chain)
            length += cutLength(cutOf(link));
        bendsBack[index] = length >= reach;
        add(start, static_cast<int>(index));
        add(end, static_cast<int>(index));
    }
    std::vector<NearMiss> misses;
    for (std::size_t a = 0; a < positions.size(); ++a) {
        for (std::size_t b = a + 1; b < positions.size(); ++b) {
            bool different = false;
            for (const int first : owners[a])
                for (const int second : owners[b])
                    different = different || first != second || bendsBack[static_cast<std::size_t>(first)];
            if (!touchesWithin(positions[a], positions[b], tolerance) && distance(positions[a], positions[b]) < reach &&
                different)
                misses.push_back({{positions[a].x / kHundredthsPerUnit, positions[a].y / kHundredthsPerUnit},
                                  {positions[b].x / kHundredthsPerUnit, positions[b].y / kHundredthsPerUnit},
                                  distance(positions[a], positions[b]) / kHundredthsPerUnit});
        }
    }
    return misses;
}

// Crowded random layers: short lines and arcs whose ends fall on a few points, jittered by less than the
// reach, some exactly on each other, some copies; every miss, its order and its numbers as the judge's.
TEST(NearMisses, CrowdedRandomLayersMissWhatTheLiteralSearchMisses)
{
    std::mt19937 random(5);
    const auto coordinate = [&random] {
        const double jitter[] = {0, 0, 0.004, 0.3, 0.7, 0.99, 1.2};
        return 100.0 * static_cast<double>(random() % 4) + jitter[random() % 7] * (random() % 2 ? 1 : -1);
    };
    for (int layer = 0; layer < 300; ++layer) {
        SCOPED_TRACE(layer);
        std::vector<std::string> records;
        const int count = 1 + static_cast<int>(random() % 12);
        for (int index = 0; index < count; ++index) {
            if (random() % 5 == 0) {
                const double x = coordinate(), y = coordinate();
                records.push_back("ARC " + numberText(x) + "," + numberText(y) + ",50,0,90," + numberText(x + 50) +
                                  "," + numberText(y) + "," + numberText(x) + "," + numberText(y + 50));
                continue;
            }
            records.push_back("LINE " + numberText(coordinate()) + "," + numberText(coordinate()) + "," +
                              numberText(coordinate()) + "," + numberText(coordinate()));
            if (random() % 6 == 0)
                records.push_back(records.back());
        }
        for (const double tolerance : {kTouchTolerance, 0.5}) {
            const std::vector<PoolSegment> segments = readPool(records);
            const std::vector<Chain> chains = chainPool(segments, tolerance);
            EXPECT_EQ(findNearMisses(segments, chains, tolerance), literalNearMisses(segments, chains, tolerance));
        }
    }
}

// With the default tolerance 0.01 hundredths, ends 0.01 or more apart on an axis do not touch, and ends
// less than 1 hundredth (100 times the tolerance) apart are near misses. Positions in drawing units.
TEST(NearMisses, EndsThatAlmostTouchAreReportedOnceWithTheirPositions)
{
    struct Case {
        const char* name;
        std::vector<std::string> pool;
        std::vector<NearMiss> expected;
    };
    const Case cases[] = {
        {"ends that touch are joined, not missed", {"LINE 0,0,1000,0", "LINE 1000.005,0,1000,500"}, {}},
        {"0.5 hundredths apart", {"LINE 0,0,1000,0", "LINE 1000.5,0,1000,500"}, {{{10, 0}, {10.005, 0}, 0.005}}},
        // 0.6 and 0.8 apart: 1.0 hundredth, just not under the reach.
        {"one hundredth apart is too far", {"LINE 0,0,1000,0", "LINE 1000.6,0.8,1000,500"}, {}},
        {"0.3 and 0.4 apart: 0.5",
         {"LINE 0,0,1000,0", "LINE 1000.3,0.4,1000,500"},
         {{{10, 0}, {10.003, 0.004}, 0.005}}},
        // A square whose last corner misses its first: the chain's own two ends.
        {"a square left open",
         {"LINE 0,0,1000,0", "LINE 1000,0,1000,1000", "LINE 1000,1000,0,1000", "LINE 0,1000,0,0.5"},
         {{{0, 0}, {0, 0.005}, 0.005}}},
        {"a closed square has no free ends", {"LINE 0,0,1000,0", "LINE 1000,0,1000,1000", "LINE 1000,1000,0,0"}, {}},
        {"far apart", {"LINE 0,0,1000,0", "LINE 2000,0,3000,0"}, {}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const std::vector<NearMiss> found = missesOf(row.pool);
        ASSERT_EQ(found.size(), row.expected.size());
        for (std::size_t k = 0; k < found.size(); ++k) {
            EXPECT_DOUBLE_EQ(found[k].first.x, row.expected[k].first.x);
            EXPECT_DOUBLE_EQ(found[k].first.y, row.expected[k].first.y);
            EXPECT_DOUBLE_EQ(found[k].second.x, row.expected[k].second.x);
            EXPECT_DOUBLE_EQ(found[k].second.y, row.expected[k].second.y);
            EXPECT_NEAR(found[k].distance, row.expected[k].distance, 1e-12);
        }
    }
}

// A chain's own two ends are a near miss only when the chain is at least as long as the reach: a shorter
// one always has its ends that near, a longer one only when it turns back, as an unclosed contour does.
TEST(NearMisses, AChainsOwnEndsAreAMissOnlyWhenItBendsBack)
{
    struct Case {
        const char* name;
        double toleranceUnits;
        std::vector<std::string> pool;
        std::vector<std::pair<Point, Point>> expected; // drawing units
    };
    const Case cases[] = {
        {"a lone 5-unit line at tolerance 0.1", 0.1, {"LINE 0,0,500,0"}, {}},
        {"the same line reversed", 0.1, {"LINE 500,0,0,0"}, {}},
        {"a lone line shorter than the default reach", 0.0001, {"LINE 0,0,0.5,0"}, {}},
        {"a short bend of two lines", 0.1, {"LINE 0,0,300,0", "LINE 300,0,300,300"}, {}},
        {"a square left open by half a unit",
         0.1,
         {"LINE 0,0,1000,0", "LINE 1000,0,1000,1000", "LINE 1000,1000,0,1000", "LINE 0,1000,0,50"},
         {{{0, 0}, {0, 0.5}}}},
        // Ends of two different chains stay misses however short the chains.
        {"two short lines in a row",
         0.1,
         {"LINE 0,0,300,0", "LINE 350,0,600,0"},
         {{{0, 0}, {3.5, 0}}, {{0, 0}, {6, 0}}, {{3, 0}, {3.5, 0}}, {{3, 0}, {6, 0}}}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const std::vector<NearMiss> found = missesOf(row.pool, recordTolerance(row.toleranceUnits));
        ASSERT_EQ(found.size(), row.expected.size());
        for (std::size_t k = 0; k < found.size(); ++k) {
            EXPECT_EQ(found[k].first, row.expected[k].first);
            EXPECT_EQ(found[k].second, row.expected[k].second);
        }
    }
}

TEST(NearMisses, CopiesOfOneEndCountAsOnePosition)
{
    // Three copies of one line, each a chain of its own (copies never join), and a line whose start lies
    // 0.5 hundredths from their common end: one miss, not three.
    const std::vector<NearMiss> found =
        missesOf({"LINE 0,0,1000,0", "LINE 0,0,1000,0", "LINE 0,0,1000,0", "LINE 1000.5,0,2000,0"});
    ASSERT_EQ(found.size(), 1u);
    EXPECT_DOUBLE_EQ(found[0].first.x, 10);
    EXPECT_DOUBLE_EQ(found[0].second.x, 10.005);
}

TEST(NearMisses, AWiderToleranceJoinsWhatTheDefaultMisses)
{
    // Ends 0.05 drawing units (5 hundredths) apart: a near miss by default, joined at tolerance 0.1.
    const std::vector<std::string> pool{"LINE 0,0,1000,0", "LINE 1005,0,1005,500"};
    EXPECT_EQ(chainSegments(pool).size(), 2u);
    EXPECT_EQ(missesOf(pool, recordTolerance(0.0001)).size(), 0u); // 5 hundredths is beyond 100 x 0.01
    EXPECT_EQ(missesOf(pool, recordTolerance(0.001)).size(), 1u);  // within 100 x 0.1
    EXPECT_EQ(chainSegments(pool, recordTolerance(0.1)).size(), 1u);
    EXPECT_EQ(missesOf(pool, recordTolerance(0.1)).size(), 0u);
}

TEST(NearMisses, TheOptionToleranceIsKeptInItsRange)
{
    struct Case {
        double drawingUnits;
        double hundredths;
    };
    const Case cases[] = {
        {0.0001, 0.01}, {0.00001, 0.001}, {0.1, 10}, {0.000001, 0.001}, {1, 10}, {-1, 0.001}, {std::nan(""), 0.01},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.drawingUnits);
        EXPECT_DOUBLE_EQ(recordTolerance(row.drawingUnits), row.hundredths);
    }
    // The default must be exactly the tolerance the chaining has always used.
    EXPECT_EQ(recordTolerance(AdvancedOptions{}.tolerance), kTouchTolerance);
}

TEST(NearMisses, ToleranceReachesThePlanAndThePlanByLayerSummary)
{
    // Two lines whose ends are 0.0005 drawing units apart: two chains by default, one at 0.001.
    const testing::Lines pool{"LINE 0,0,1000,0", "LINE 1000.05,0,1000,500"};
    AdvancedOptions wide;
    wide.tolerance = 0.001;
    EXPECT_EQ(testing::planLayer(pool, AdvancedOptions{}), (testing::Lines{"UP", pool[0], "UP", pool[1], "UP"}));
    EXPECT_EQ(testing::planLayer(pool, wide), (testing::Lines{"UP", pool[0], pool[1], "UP"}));

    SharedState state;
    for (const std::string& record : pool)
        state.List1.append(record);
    const PassResult pass = extendPlan(state);
    ASSERT_EQ(pass.nearMisses.size(), 1u);
    EXPECT_NEAR(pass.nearMisses[0].distance, 0.0005, 1e-12);
}

} // namespace
} // namespace dxfcut
