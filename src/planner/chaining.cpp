// Segment chaining: joins a group's lines and arcs into runs that are cut without lifting the tool.
#include "chaining.h"

#include "planrecord.h"
#include "segmentindex.h"

#include <cmath>

namespace dxfcut {
namespace {

// The forward pass grows the chain from the seed's second point, the backward pass from its first.
enum class Pass { Forward, Backward };
enum class Join { None, ByFirst, BySecond };

// How a waiting segment would join the current one (first point `f`, free end `g`). Points are compared
// on the doubles read back from the record texts, with no epsilon: with the tolerance 0.01, 0 and 0.01 do
// not touch, while 1000 and 1000.01 do, their difference as doubles being just below 0.01.
Join joinOf(const SegmentEnds& candidate, Point f, Point g, Pass pass, double tolerance)
{
    const auto touches = [tolerance](Point a, Point b) { return touchesWithin(a, b, tolerance); };
    // The current segment itself, or a copy lying the same way, would fold the chain back on itself.
    const bool sameWay = pass == Pass::Forward ? touches(candidate.first, f) && touches(candidate.second, g)
                                               : touches(candidate.second, f) && touches(candidate.first, g);
    if (sameWay)
        return Join::None;
    if (touches(candidate.first, g))
        return Join::ByFirst;
    if (touches(candidate.second, g))
        return Join::BySecond;
    return Join::None;
}

// What the chaining of one pool writes while it works, kept from pool to pool: a drawing's layers and
// passes reuse the memory of the largest pool so far instead of asking for fresh pages each time.
struct ChainingMemory {
    std::vector<SegmentEnds> ends;
    std::vector<bool> joinable;
    SegmentIndex index;
};

class ChainBuilder {
public:
    ChainBuilder(const std::vector<PoolSegment>& pool, double tolerance, ChainingMemory& memory);
    std::vector<Chain> build();

private:
    // The free end of the chain: a point, and the group it is an end of (its second point or its first),
    // or no group when it is the end of a seed the index does not hold.
    struct FreeEnd {
        Point at;
        int group = -1;
        bool second = false;
    };

    Chain chainFrom(int seed);
    void grow(Pass pass, int seed, Point f, FreeEnd g, bool& seedPlaced, Chain& placed);
    template <typename Accepts>
    SegmentIndex::Found earliestAt(const FreeEnd& end, Accepts&& accepts);

    double m_tolerance;
    const std::vector<SegmentEnds>& m_ends;
    SegmentIndex& m_index;
    int m_waiting; // records still in the pool, the seed of the chain being built not counted
};

void poolEnds(const std::vector<PoolSegment>& pool, std::vector<SegmentEnds>& ends)
{
    ends.clear();
    ends.reserve(pool.size());
    for (const PoolSegment& record : pool)
        ends.push_back(endsOf(record.segment));
}

void joinable(const std::vector<PoolSegment>& pool, std::vector<bool>& flags)
{
    flags.clear();
    flags.reserve(pool.size());
    for (const PoolSegment& record : pool)
        flags.push_back(record.joinable);
}

ChainingMemory& prepared(const std::vector<PoolSegment>& pool, double tolerance, ChainingMemory& memory)
{
    poolEnds(pool, memory.ends);
    joinable(pool, memory.joinable);
    memory.index.rebuild(memory.ends, memory.joinable, tolerance);
    return memory;
}

ChainBuilder::ChainBuilder(const std::vector<PoolSegment>& pool, double tolerance, ChainingMemory& memory)
    : m_tolerance(tolerance), m_ends(prepared(pool, tolerance, memory).ends), m_index(memory.index),
      m_waiting(static_cast<int>(pool.size()))
{
}

std::vector<Chain> ChainBuilder::build()
{
    std::vector<Chain> chains;
    const int count = static_cast<int>(m_ends.size());
    for (int seed = 0; seed < count; ++seed) {
        if (m_index.inPool(seed))
            chains.push_back(chainFrom(seed));
    }
    return chains;
}

Chain ChainBuilder::chainFrom(int seed)
{
    // The seed is out of the search at once: with finite coordinates it is always passed over as the
    // current segment itself, and it leaves the pool with this chain whatever happens.
    m_index.remove(seed);
    --m_waiting;
    const SegmentEnds seedEnds = m_ends[static_cast<std::size_t>(seed)];
    const int seedGroup = m_index.groupOf(seed);
    bool seedPlaced = false;
    Chain forward;
    grow(Pass::Forward, seed, seedEnds.first, {seedEnds.second, seedGroup, true}, seedPlaced, forward);
    Chain backward;
    if (m_waiting > 0)
        grow(Pass::Backward, seed, seedEnds.second, {seedEnds.first, seedGroup, false}, seedPlaced, backward);

    // The backward part was placed walking away from the seed: reversed, it leads up to the seed.
    Chain chain(backward.rbegin(), backward.rend());
    chain.insert(chain.end(), forward.begin(), forward.end());
    if (chain.empty())
        chain.push_back({seed, false});
    return chain;
}

template <typename Accepts>
SegmentIndex::Found ChainBuilder::earliestAt(const FreeEnd& end, Accepts&& accepts)
{
    if (end.group >= 0)
        return m_index.earliestAtEnd(end.group, end.second, accepts);
    return m_index.earliest(end.at, accepts);
}

void ChainBuilder::grow(Pass pass, int seed, Point f, FreeEnd g, bool& seedPlaced, Chain& placed)
{
    for (;;) {
        const auto joins = [&](const SegmentEnds& ends) {
            return joinOf(ends, f, g.at, pass, m_tolerance) != Join::None;
        };
        const SegmentIndex::Found found = earliestAt(g, joins);
        if (found.record < 0)
            return;
        const SegmentEnds& ends = m_index.endsOfGroup(found.group);
        const bool bySecond = joinOf(ends, f, g.at, pass, m_tolerance) == Join::BySecond;
        if (!seedPlaced) {
            placed.push_back({seed, false});
            seedPlaced = true;
        }
        // Forward, a segment reached by its second point is cut reversed; backward, walking against the
        // cutting direction, one reached by its first point is.
        placed.push_back({found.record, pass == Pass::Forward ? bySecond : !bySecond});
        f = bySecond ? ends.second : ends.first;
        g = {bySecond ? ends.first : ends.second, found.group, !bySecond};
        m_index.take(found);
        --m_waiting;
    }
}

} // namespace

std::vector<PoolSegment> readPool(const std::vector<std::string>& pool)
{
    // The texts lie wherever they were made, not necessarily in pool order: asked for a few records ahead,
    // each is in the cache by the time it is read.
    constexpr std::size_t kReadAhead = 8;
    std::vector<PoolSegment> segments;
    segments.reserve(pool.size());
    for (std::size_t index = 0; index < pool.size(); ++index) {
        if (index + kReadAhead < pool.size())
            __builtin_prefetch(pool[index + kReadAhead].data());
        segments.push_back({readSegment(pool[index]), !pool[index].empty()});
    }
    return segments;
}

std::vector<Chain> chainPool(const std::vector<PoolSegment>& pool, double tolerance)
{
    // A lone segment is a chain of its own, cut as drawn: a layer of one line needs no index.
    if (pool.size() == 1)
        return {Chain{{0, false}}};
    thread_local ChainingMemory memory;
    return ChainBuilder(pool, tolerance, memory).build();
}

} // namespace dxfcut
