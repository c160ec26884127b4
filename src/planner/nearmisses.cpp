// Near misses: chain ends that do not touch but lie so close to another end that a join was likely meant.
#include "nearmisses.h"

#include "plancut.h"
#include "segmentindex.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>

namespace dxfcut {
namespace {

// The free ends in chain order, each distinct position once (copies of one end all touch each other), with
// the chains that end there: those of position p are owners[ownersBegin[p], ownersBegin[p + 1]).
struct FreeEnds {
    std::vector<Point> positions;
    std::vector<std::size_t> ownersBegin;
    std::vector<int> owners;
    std::vector<bool> bendsBack; // for each chain: long enough for its own ends to be a gap
};

struct ChainEnd {
    Point point;
    int chain = 0;
};

using PointBits = std::pair<std::uint64_t, std::uint64_t>;

PointBits bitsOf(Point point)
{
    return {std::bit_cast<std::uint64_t>(point.x), std::bit_cast<std::uint64_t>(point.y)};
}

double chainLength(const std::vector<PoolSegment>& pool, const Chain& chain)
{
    double length = 0;
    for (const ChainLink& link : chain)
        length += cutLength(segmentCut(pool[static_cast<std::size_t>(link.record)].segment, link.reversed));
    return length;
}

// The start and end of every open chain, in chain order.
std::vector<ChainEnd> openEnds(const std::vector<PoolSegment>& pool, const std::vector<Chain>& chains, double tolerance,
                               double reach, std::vector<bool>& bendsBack)
{
    std::vector<ChainEnd> ends;
    ends.reserve(2 * chains.size());
    bendsBack.assign(chains.size(), false);
    for (std::size_t index = 0; index < chains.size(); ++index) {
        const Chain& chain = chains[index];
        const ChainLink& first = chain.front();
        const ChainLink& last = chain.back();
        const Point start = cutStart(segmentCut(pool[static_cast<std::size_t>(first.record)].segment, first.reversed));
        const Point end = cutEnd(segmentCut(pool[static_cast<std::size_t>(last.record)].segment, last.reversed));
        if (touchesWithin(start, end, tolerance))
            continue; // closed
        // A chain shorter than the reach always has its two ends within the reach of each other, whatever
        // its shape: a lone short line is no contour left open. One at least as long as the reach whose ends
        // still come that near has turned back on itself, which is what a contour that misses closing does.
        bendsBack[index] = chainLength(pool, chain) >= reach;
        ends.push_back({start, static_cast<int>(index)});
        ends.push_back({end, static_cast<int>(index)});
    }
    return ends;
}

// Equal positions gathered by sorting, numbered in the order they first come.
FreeEnds gatherPositions(const std::vector<ChainEnd>& ends, std::vector<bool> bendsBack)
{
    std::vector<std::size_t> order(ends.size());
    for (std::size_t index = 0; index < order.size(); ++index)
        order[index] = index;
    std::sort(order.begin(), order.end(), [&ends](std::size_t a, std::size_t b) {
        const PointBits first = bitsOf(ends[a].point), second = bitsOf(ends[b].point);
        return first != second ? first < second : a < b;
    });
    // Runs of one position in `order`, each led by its first end; by that end they come in chain order.
    std::vector<std::size_t> runStarts;
    for (std::size_t at = 0; at < order.size(); ++at) {
        if (at == 0 || bitsOf(ends[order[at]].point) != bitsOf(ends[order[at - 1]].point))
            runStarts.push_back(at);
    }
    std::sort(runStarts.begin(), runStarts.end(),
              [&order](std::size_t a, std::size_t b) { return order[a] < order[b]; });

    FreeEnds free;
    free.bendsBack = std::move(bendsBack);
    free.positions.reserve(runStarts.size());
    free.ownersBegin.reserve(runStarts.size() + 1);
    for (const std::size_t runStart : runStarts) {
        const PointBits bits = bitsOf(ends[order[runStart]].point);
        free.positions.push_back(ends[order[runStart]].point);
        free.ownersBegin.push_back(free.owners.size());
        for (std::size_t at = runStart; at < order.size() && bitsOf(ends[order[at]].point) == bits; ++at) {
            const int chain = ends[order[at]].chain;
            if (free.owners.size() == free.ownersBegin.back() || free.owners.back() != chain)
                free.owners.push_back(chain);
        }
    }
    free.ownersBegin.push_back(free.owners.size());
    return free;
}

// Two positions make a near miss when they are the ends of two different chains, or the two ends of one
// chain that bends back.
bool differentEnds(const FreeEnds& ends, std::size_t a, std::size_t b)
{
    for (std::size_t i = ends.ownersBegin[a]; i < ends.ownersBegin[a + 1]; ++i) {
        const int first = ends.owners[i];
        for (std::size_t j = ends.ownersBegin[b]; j < ends.ownersBegin[b + 1]; ++j) {
            if (first != ends.owners[j] || ends.bendsBack[static_cast<std::size_t>(first)])
                return true;
        }
    }
    return false;
}

using Cell = std::pair<std::int64_t, std::int64_t>;

Cell cellOf(Point point, double size)
{
    const auto coordinate = [size](double value) {
        const double cell = std::floor(value / size);
        return std::isfinite(cell) ? static_cast<std::int64_t>(std::clamp(cell, -1e15, 1e15)) : 0;
    };
    return {coordinate(point.x), coordinate(point.y)};
}

// The pairs of positions, each once as (earlier, later), that lie within the reach and make a near miss.
std::vector<std::pair<std::size_t, std::size_t>> nearPairs(const FreeEnds& free, double tolerance, double reach)
{
    const std::vector<Point>& ends = free.positions;
    std::vector<std::pair<Cell, std::size_t>> cells;
    cells.reserve(ends.size());
    for (std::size_t end = 0; end < ends.size(); ++end)
        cells.push_back({cellOf(ends[end], reach), end});
    std::sort(cells.begin(), cells.end());

    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    for (std::size_t end = 0; end < ends.size(); ++end) {
        const Cell centre = cellOf(ends[end], reach);
        for (std::int64_t dx = -1; dx <= 1; ++dx) {
            for (std::int64_t dy = -1; dy <= 1; ++dy) {
                const Cell cell{centre.first + dx, centre.second + dy};
                // Past `end` in its cell only: every pair is looked at from its earlier position.
                auto found = std::lower_bound(cells.begin(), cells.end(), std::pair(cell, end + 1));
                for (; found != cells.end() && found->first == cell; ++found) {
                    const Point a = ends[end];
                    const Point b = ends[found->second];
                    if (!touchesWithin(a, b, tolerance) && distance(a, b) < reach &&
                        differentEnds(free, end, found->second))
                        pairs.push_back({end, found->second});
                }
            }
        }
    }
    std::sort(pairs.begin(), pairs.end());
    return pairs;
}

NearMiss nearMiss(Point a, Point b)
{
    return {{a.x / kHundredthsPerUnit, a.y / kHundredthsPerUnit},
            {b.x / kHundredthsPerUnit, b.y / kHundredthsPerUnit},
            distance(a, b) / kHundredthsPerUnit};
}

// The two ends of the one open chain of a layer (a lone line most often): a miss only when the chain bends
// back and they are two positions that come that near.
std::vector<NearMiss> ownEndsMiss(const std::vector<ChainEnd>& open, const std::vector<bool>& bendsBack,
                                  double tolerance, double reach)
{
    const Point a = open[0].point, b = open[1].point;
    if (bitsOf(a) == bitsOf(b) || !bendsBack[static_cast<std::size_t>(open[0].chain)] ||
        touchesWithin(a, b, tolerance) || !(distance(a, b) < reach))
        return {};
    return {nearMiss(a, b)};
}

// A layer of one chain (a layer of one line most often) needs none of the lists the general case builds: its
// ends are a miss only as ownEndsMiss judges them, and its length is only measured when they come near.
std::vector<NearMiss> loneChainMiss(const std::vector<PoolSegment>& pool, const Chain& chain, double tolerance,
                                    double reach)
{
    const ChainLink& first = chain.front();
    const ChainLink& last = chain.back();
    const Point start = cutStart(segmentCut(pool[static_cast<std::size_t>(first.record)].segment, first.reversed));
    const Point end = cutEnd(segmentCut(pool[static_cast<std::size_t>(last.record)].segment, last.reversed));
    if (touchesWithin(start, end, tolerance) || bitsOf(start) == bitsOf(end) || !(distance(start, end) < reach) ||
        !(chainLength(pool, chain) >= reach))
        return {};
    return {nearMiss(start, end)};
}

} // namespace

std::vector<NearMiss> findNearMisses(const std::vector<PoolSegment>& pool, const std::vector<Chain>& chains,
                                     double tolerance)
{
    const double reach = kNearMissReach * tolerance;
    if (chains.size() == 1)
        return loneChainMiss(pool, chains.front(), tolerance, reach);
    std::vector<bool> bendsBack;
    const std::vector<ChainEnd> open = openEnds(pool, chains, tolerance, reach, bendsBack);
    if (open.empty())
        return {};
    if (open.size() == 2)
        return ownEndsMiss(open, bendsBack, tolerance, reach);
    const FreeEnds free = gatherPositions(open, std::move(bendsBack));
    std::vector<NearMiss> misses;
    for (const auto& [a, b] : nearPairs(free, tolerance, reach))
        misses.push_back(nearMiss(free.positions[a], free.positions[b]));
    return misses;
}

} // namespace dxfcut
