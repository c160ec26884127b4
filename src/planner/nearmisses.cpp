// Near misses: chain ends that do not touch but lie so close to another end that a join was likely meant.
#include "nearmisses.h"

#include "plancut.h"
#include "segmentindex.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <map>
#include <utility>

namespace dxfcut {
namespace {

// The free ends in chain order, each distinct position once (copies of one end all touch each other), with
// the chains that end there.
struct FreeEnds {
    std::vector<Point> positions;
    std::vector<std::vector<int>> chains; // for each position
    std::vector<bool> bendsBack;          // for each chain: long enough for its own ends to be a gap
};

double chainLength(const std::vector<PoolSegment>& pool, const Chain& chain)
{
    double length = 0;
    for (const ChainLink& link : chain)
        length += cutLength(segmentCut(pool[static_cast<std::size_t>(link.record)].segment, link.reversed));
    return length;
}

FreeEnds freeEnds(const std::vector<PoolSegment>& pool, const std::vector<Chain>& chains, double tolerance,
                  double reach)
{
    FreeEnds ends;
    std::map<std::pair<std::uint64_t, std::uint64_t>, std::size_t> seen;
    const auto add = [&](Point point, int chain) {
        const auto [found, isNew] =
            seen.emplace(std::pair(std::bit_cast<std::uint64_t>(point.x), std::bit_cast<std::uint64_t>(point.y)),
                         ends.positions.size());
        if (isNew) {
            ends.positions.push_back(point);
            ends.chains.emplace_back();
        }
        std::vector<int>& owners = ends.chains[found->second];
        if (owners.empty() || owners.back() != chain)
            owners.push_back(chain);
    };
    ends.bendsBack.resize(chains.size());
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
        ends.bendsBack[index] = chainLength(pool, chain) >= reach;
        add(start, static_cast<int>(index));
        add(end, static_cast<int>(index));
    }
    return ends;
}

// Two positions make a near miss when they are the ends of two different chains, or the two ends of one
// chain that bends back.
bool differentEnds(const FreeEnds& ends, std::size_t a, std::size_t b)
{
    for (const int first : ends.chains[a]) {
        for (const int second : ends.chains[b]) {
            if (first != second || ends.bendsBack[static_cast<std::size_t>(first)])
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

} // namespace

std::vector<NearMiss> findNearMisses(const std::vector<PoolSegment>& pool, const std::vector<Chain>& chains,
                                     double tolerance)
{
    const double reach = kNearMissReach * tolerance;
    const FreeEnds free = freeEnds(pool, chains, tolerance, reach);
    const std::vector<Point>& ends = free.positions;
    std::map<Cell, std::vector<std::size_t>> cells;
    for (std::size_t end = 0; end < ends.size(); ++end)
        cells[cellOf(ends[end], reach)].push_back(end);

    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    for (std::size_t end = 0; end < ends.size(); ++end) {
        const Cell centre = cellOf(ends[end], reach);
        for (std::int64_t dx = -1; dx <= 1; ++dx) {
            for (std::int64_t dy = -1; dy <= 1; ++dy) {
                const auto found = cells.find({centre.first + dx, centre.second + dy});
                if (found == cells.end())
                    continue;
                for (std::size_t other : found->second) {
                    const Point a = ends[end];
                    const Point b = ends[other];
                    if (other > end && !touchesWithin(a, b, tolerance) && distance(a, b) < reach &&
                        differentEnds(free, end, other))
                        pairs.push_back({end, other});
                }
            }
        }
    }
    std::sort(pairs.begin(), pairs.end());
    std::vector<NearMiss> misses;
    misses.reserve(pairs.size());
    for (const auto& [a, b] : pairs) {
        const Point first{ends[a].x / kHundredthsPerUnit, ends[a].y / kHundredthsPerUnit};
        const Point second{ends[b].x / kHundredthsPerUnit, ends[b].y / kHundredthsPerUnit};
        const double apart = distance(ends[a], ends[b]) / kHundredthsPerUnit;
        misses.push_back({first, second, apart});
    }
    return misses;
}

} // namespace dxfcut
