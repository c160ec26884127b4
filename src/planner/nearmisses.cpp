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

// The free ends in chain order, each distinct position once: copies of one end all touch each other.
std::vector<Point> freeEnds(const std::vector<PoolSegment>& pool, const std::vector<Chain>& chains, double tolerance)
{
    std::vector<Point> ends;
    std::map<std::pair<std::uint64_t, std::uint64_t>, bool> seen;
    const auto add = [&](Point point) {
        if (seen.emplace(std::pair(std::bit_cast<std::uint64_t>(point.x), std::bit_cast<std::uint64_t>(point.y)), true)
                .second)
            ends.push_back(point);
    };
    for (const Chain& chain : chains) {
        const ChainLink& first = chain.front();
        const ChainLink& last = chain.back();
        const Point start = cutStart(segmentCut(pool[static_cast<std::size_t>(first.record)].segment, first.reversed));
        const Point end = cutEnd(segmentCut(pool[static_cast<std::size_t>(last.record)].segment, last.reversed));
        if (touchesWithin(start, end, tolerance))
            continue; // closed
        add(start);
        add(end);
    }
    return ends;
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
    const std::vector<Point> ends = freeEnds(pool, chains, tolerance);
    const double reach = kNearMissReach * tolerance;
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
                    if (other > end && !touchesWithin(a, b, tolerance) && distance(a, b) < reach)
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
