// The two halves of a planner pass: extending the plan with a group, and emitting the whole plan.
#include "planpass.h"

#include "chaining.h"
#include "emission.h"
#include "planassembly.h"
#include "planrecord.h"

namespace dxfcut {
namespace {

// Fills the pool from the group and hands it over to the chaining, which keeps it in its own index.
std::vector<std::string> takePool(const std::vector<std::string>& group, WorkingList& pool)
{
    for (const std::string& record : group) {
        const RecordKind kind = selectionKind(record);
        if (kind == RecordKind::Line || kind == RecordKind::Arc)
            pool.append(record);
    }
    std::vector<std::string> segments = pool.lines();
    pool.clear();
    return segments;
}

} // namespace

PassResult extendPlan(SharedState& state)
{
    const std::vector<std::string> group = state.List1.lines();
    const std::vector<std::string> pool = takePool(group, state.List2);
    const std::vector<Chain> chains = chainSegments(pool);
    appendChains(pool, chains, state.List5, state.List6);
    appendCircles(group, state.List6);
    putLeadingMark(state.List6, state.List7);

    state.List1.clear();
    collapsePlan(state.List6, state.List1);
    state.List6.clear();
    for (const std::string& record : state.List1.lines())
        state.List6.append(record);
    return {static_cast<int>(chains.size())};
}

void emitPlan(SharedState& state)
{
    emitProgram(state.List6.lines(), {state.XDirection, state.YDirection}, state.List1, state.List9);
}

} // namespace dxfcut
