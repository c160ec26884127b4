// Segment chaining: every rule of the greedy first-fit growth, each case also mirrored and reversed.
#include "chaining.h"

#include "numbertext.h"

#include <gtest/gtest.h>

#include <optional>

namespace dxfcut {
namespace {

// A segment by its first and second point in hundredths; an arc also has a centre, which the chaining
// must ignore.
struct Segment {
    bool arc = false;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double centreX = 0, centreY = 0;
};

Segment line(double x1, double y1, double x2, double y2)
{
    return {false, x1, y1, x2, y2};
}
Segment arc(double xE, double yE, double xS, double yS, double centreX, double centreY)
{
    return {true, xE, yE, xS, yS, centreX, centreY};
}

struct Variant {
    const char* name;
    double mirrorX;
    double mirrorY;
    bool reversed; // every segment's ends swapped
};

std::string recordOf(const Segment& segment, const Variant& variant)
{
    const auto x = [&](double value) { return numberText(variant.mirrorX * value); };
    const auto y = [&](double value) { return numberText(variant.mirrorY * value); };
    std::string first = x(segment.x1) + "," + y(segment.y1);
    std::string second = x(segment.x2) + "," + y(segment.y2);
    if (variant.reversed)
        std::swap(first, second);
    if (!segment.arc)
        return "LINE " + first + "," + second;
    return "ARC " + x(segment.centreX) + "," + y(segment.centreY) + ",500,0,90," + first + "," + second;
}

// Chains as "0 1B | 2": pool positions in cutting order, B for a reversed one, chains apart by "|".
std::string chainsText(const std::vector<Chain>& chains)
{
    std::string text;
    for (const Chain& chain : chains) {
        if (!text.empty())
            text += " | ";
        for (std::size_t index = 0; index < chain.size(); ++index)
            text += (index > 0 ? " " : "") + std::to_string(chain[index].record) + (chain[index].reversed ? "B" : "");
    }
    return text;
}

struct ChainingCase {
    const char* name;
    std::vector<Segment> pool;
    const char* expected;
    // With every segment's ends swapped the same path is cut the other way round: usually the chains
    // reversed with their marks kept. Not given where the result takes no matching form.
    std::optional<const char*> expectedReversed;
};

// Hundredths throughout: 1000 is ten drawing units.
const ChainingCase kCases[] = {
    {"a line and the line at its end", {line(0, 0, 1000, 0), line(1000, 0, 1000, 500)}, "0 1", "1 0"},
    // The seed finds nothing forward from (10,5); backward from (10,0) it finds L1 by its second point.
    {"the same two lines in the other order", {line(1000, 0, 1000, 500), line(0, 0, 1000, 0)}, "1 0", "0 1"},
    {"a segment reached by its second point is cut reversed",
     {line(0, 0, 1000, 0), line(1000, 500, 1000, 0)},
     "0 1B",
     "1B 0"},
    {"0.01 apart on X does not touch", {line(500, 500, 0, 0), line(0.01, 0, 0, -500)}, "0 | 1", "0 | 1"},
    {"0.01 apart on Y does not touch", {line(500, 500, 0, 0), line(0, 0.01, 0, -500)}, "0 | 1", "0 | 1"},
    // The test is a square: the distance here is 0.014.
    {"0.0099 apart on both axes touches", {line(500, 500, 0, 0), line(0.0099, 0.0099, 0, -500)}, "0 1", "1 0"},
    // 1000.01 - 1000 is 0.00999999999990905 as doubles, below the tolerance.
    {"1000.01 against 1000 touches on the doubles",
     {line(0, 0, 1000, 0), line(1000.01, 0, 1000.01, 500)},
     "0 1",
     "1 0"},
    {"three segments in one point: the earliest joins, the third chains alone",
     {line(0, 0, 1000, 0), line(1000, 0, 2000, 0), line(1000, 0, 1000, 1000)},
     "0 1 | 2",
     "1 0 | 2"},
    // Reversed, the seed goes round the other way: forward from (0,0) through the fourth side first.
    {"a closed square in drawing order is one chain",
     {line(0, 0, 1000, 0), line(1000, 0, 1000, 1000), line(1000, 1000, 0, 1000), line(0, 1000, 0, 0)},
     "0 1 2 3",
     "0 3 2 1"},
    {"an identical copy is never joined: it chains alone",
     {line(0, 0, 1000, 0), line(0, 0, 1000, 0)},
     "0 | 1",
     "0 | 1"},
    // Forward the zero-length line joins by its first point, unmarked; reversed it is met in the backward
    // pass, again by its first point, and so marked.
    {"a zero-length line at the free end is placed once",
     {line(0, 0, 1000, 0), line(1000, 0, 1000, 0), line(1000, 0, 2000, 0)},
     "0 1 2",
     "2 1B 0"},
    {"two zero-length copies stay apart", {line(5, 5, 5, 5), line(5, 5, 5, 5)}, "0 | 1", "0 | 1"},
    {"the earliest position wins over joining by the first point",
     {line(0, 0, 1000, 0), line(1000, 500, 1000, 0), line(1000, 0, 2000, 0)},
     "0 1B | 2",
     "1B 0 | 2"},
    // Both ends of the short segment touch the free end: by its first point wins (reversed it is reached
    // in the backward pass, where that means a mark).
    {"joining by the first point wins over the second",
     {line(0, 0, 1000, 0), line(1000, 0, 1000.005, 0)},
     "0 1",
     "1B 0"},
    // After L2 the scan starts again at position 0 and takes the spur at position 1, not the one at 3.
    {"each find restarts the scan at the start of the pool",
     {line(0, 0, 1000, 0), line(2000, 0, 2000, 500), line(1000, 0, 2000, 0), line(2000, 0, 2000, -500)},
     "0 2 1 | 3",
     "1 2 0 | 3"},
    {"the backward pass grows from the seed's first point",
     {line(1000, 0, 2000, 0), line(2000, 0, 3000, 0), line(0, 0, 1000, 0)},
     "2 0 1",
     "1 0 2"},
    {"backward, a segment reached by its first point is cut reversed",
     {line(1000, 0, 2000, 0), line(1000, 0, 0, 0)},
     "1B 0",
     "0 1B"},
    // Reversed the pool holds the same two segments the other way round, so the forward pass finds it.
    {"a copy lying the other way is joined", {line(0, 0, 1000, 0), line(1000, 0, 0, 0)}, "0 1", "0 1"},
    {"a segment that touches nothing is a chain of its own", {line(0, 0, 1000, 0)}, "0", "0"},
    {"an arc joins by its point at the end angle first",
     {line(0, 0, 1000, 0), arc(1000, 0, 1000, 1000, 0, 0), line(1000, 1000, 0, 1000)},
     "0 1 2",
     "2 1 0"},
    {"an arc joined by its point at the start angle is cut reversed",
     {line(0, 0, 1000, 0), arc(1000, 1000, 1000, 0, 0, 0)},
     "0 1B",
     "1B 0"},
    {"an arc's centre plays no part", {line(0, 0, 1000, 0), arc(1500, 0, 1000, 500, 1000, 0)}, "0 | 1", "0 | 1"},
};

TEST(Chaining, EveryCaseAlsoMirroredAndReversed)
{
    const Variant variants[] = {
        {"as drawn", 1, 1, false},
        {"mirrored in X", -1, 1, false},
        {"mirrored in Y", 1, -1, false},
        {"mirrored in both", -1, -1, false},
        {"reversed", 1, 1, true},
        {"reversed and mirrored in X", -1, 1, true},
        {"reversed and mirrored in Y", 1, -1, true},
        {"reversed and mirrored in both", -1, -1, true},
    };
    for (const ChainingCase& row : kCases) {
        for (const Variant& variant : variants) {
            if (variant.reversed && !row.expectedReversed)
                continue;
            SCOPED_TRACE(std::string(row.name) + ", " + variant.name);
            std::vector<std::string> pool;
            for (const Segment& segment : row.pool)
                pool.push_back(recordOf(segment, variant));
            EXPECT_EQ(chainsText(chainSegments(pool)), variant.reversed ? *row.expectedReversed : row.expected);
        }
    }
}

TEST(Chaining, AnEmptyRecordIsNeverFoundButSeedsLikeAPointAtTheOrigin)
{
    EXPECT_TRUE(chainSegments({}).empty());
    // Scans pass over an empty text, so the line back from (10,0) joins the first one, not the empty one.
    EXPECT_EQ(chainsText(chainSegments({"LINE 0,0,1000,0", "", "LINE 1000,0,0,0"})), "0 2 | 1");
    // As a seed it is read like any record: a line from (0,0) to (0,0), which the line from (0,0) continues.
    EXPECT_EQ(chainsText(chainSegments({"", "LINE 0,0,1000,0"})), "0 1");
}

TEST(Chaining, FarOutCoordinatesShareACellAndAreStillComparedExactly)
{
    // Past the last cell every point lands in one border cell: only the exact test tells them apart.
    // Record 1 starts one unit (the spacing of doubles there) from where record 0 ends.
    const std::vector<std::string> pool = {
        "LINE 3E+15,0,5E+15,0", "LINE 5000000000000001,0,1,1",     "LINE 7E+15,0,9E+15,0",
        "LINE 5E+15,0,9E+15,0", "LINE -4E+15,1E+20,-4E+15,-1E+20", "LINE 1E+20,1E+20,-4E+15,1E+20"};
    EXPECT_EQ(chainsText(chainSegments(pool)), "0 3 2B | 1 | 5 4");
}

TEST(Chaining, ManyCopiesAtOnePointChainOneByOne)
{
    // A pile of identical zero-length segments: each is a copy lying the same way as every other.
    const std::vector<std::string> pool(200, "LINE 7,7,7,7");
    const std::vector<Chain> chains = chainSegments(pool);
    ASSERT_EQ(chains.size(), 200u);
    for (std::size_t index = 0; index < chains.size(); ++index)
        EXPECT_EQ(chains[index], (Chain{{static_cast<int>(index), false}}));
}

} // namespace
} // namespace dxfcut
