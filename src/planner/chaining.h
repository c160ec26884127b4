// Segment chaining: joins a group's lines and arcs into runs that are cut without lifting the tool.
#pragma once

#include "segmentindex.h"

#include <string>
#include <vector>

namespace dxfcut {

// One record of a chain: its position in the pool as given, and whether it is cut reversed (",B").
struct ChainLink {
    int record = 0;
    bool reversed = false;
    bool operator==(const ChainLink&) const = default;
};
using Chain = std::vector<ChainLink>;

// A record of the chaining pool, read once for the chaining, the figures and the near misses. An empty
// text reads as a line of zeros and is never joined.
struct PoolSegment {
    Segment segment;
    bool joinable = true;
};
std::vector<PoolSegment> readPool(const std::vector<std::string>& pool);

// Greedy and first-fit. A chain starts from the earliest segment still waiting (the seed), grows from
// the seed's second point, then from its first point; each step takes the earliest waiting segment of
// which an end touches the free end, by its first point before its second. A segment that has the
// current one's ends in the same order (itself or a copy) is passed over. Chains come in the order
// built, each in cutting order; every record of the pool is in exactly one chain.
// Records are LINE and ARC record texts (anything not starting with "ARC" is read as a line); an empty
// text is never joined but still seeds a chain. Coordinates are finite, as the reader writes them.
// `tolerance` is the touch tolerance in hundredths of a drawing unit, positive and finite.
std::vector<Chain> chainPool(const std::vector<PoolSegment>& pool, double tolerance = kTouchTolerance);
inline std::vector<Chain> chainSegments(const std::vector<std::string>& pool, double tolerance = kTouchTolerance)
{
    return chainPool(readPool(pool), tolerance);
}

} // namespace dxfcut
