// Near misses: chain ends that do not touch but lie so close to another end that a join was likely meant.
#pragma once

#include "chaining.h"

#include <string>
#include <vector>

namespace dxfcut {

// Two free chain ends, in drawing units, and how far apart they are.
struct NearMiss {
    Point first;
    Point second;
    double distance = 0;
    bool operator==(const NearMiss&) const = default;
};

// How much farther than the join tolerance an end may lie from another and still be reported.
inline constexpr double kNearMissReach = 100;

// The free ends are the start and the end of every open chain (a closed chain has none). Every pair of
// distinct end positions that do not touch within `tolerance` (hundredths, per axis, as the chaining
// joins) but lie less than kNearMissReach times `tolerance` apart (a distance) is one near miss, once,
// however many chains end there, provided they are the ends of two different chains, or the two ends of
// one chain at least kNearMissReach times `tolerance` long along its cuts (a contour left open; a shorter
// chain's own ends are always that near, so they tell nothing). Pairs come in the order of their first end in the
// chains, then of the second; `first` is the earlier of the two.
std::vector<NearMiss> findNearMisses(const std::vector<PoolSegment>& pool, const std::vector<Chain>& chains,
                                     double tolerance);

} // namespace dxfcut
