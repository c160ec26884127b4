// The two halves of a planner pass: extending the plan with a group, and emitting the whole plan.
#include "planpass.h"

#include "chaining.h"
#include "cuttingorder.h"
#include "emission.h"
#include "figureassembly.h"
#include "planassembly.h"
#include "planrecord.h"

#include <algorithm>
#include <cmath>

namespace dxfcut {
namespace {

// Fills the pool from the group and hands it over to the chaining, which keeps it in its own index.
std::vector<std::string> takePool(const std::vector<std::string>& group, WorkingList& pool)
{
    // Taken straight into the chaining's own list, counted as the pool would count them.
    std::vector<std::string> segments = pool.lines();
    for (const std::string& record : group) {
        const RecordKind kind = selectionKind(record);
        if (kind != RecordKind::Line && kind != RecordKind::Arc)
            continue;
        if (segments.size() >= static_cast<std::size_t>(WorkingList::kMaxLines))
            throw ListFullError(pool.name());
        segments.push_back(record);
    }
    pool.clear();
    return segments;
}

std::vector<std::string> circlesOf(const std::vector<std::string>& group)
{
    std::vector<std::string> circles;
    std::copy_if(group.begin(), group.end(), std::back_inserter(circles),
                 [](const std::string& record) { return selectionKind(record) == RecordKind::Circle; });
    return circles;
}

// Returns the travel that shortest travel saved (hundredths).
double appendInCuttingOrder(SharedState& state, const std::vector<std::string>& group,
                            const std::vector<std::string>& pool, const std::vector<PoolSegment>& segments,
                            const std::vector<Chain>& chains, double tolerance)
{
    const std::vector<std::string> circles = circlesOf(group);
    const std::vector<Figure> figures = layerFigures(segments, chains, circles, tolerance);
    const OrderRules rules{state.Options.shortestTravel, state.Options.insideFirst, tolerance};
    const OrderedFigures ordered = orderFigures(figures, planEndPoint(state.List6.lines()), rules);
    appendFigures(pool, chains, circles, figures, ordered.order, state.List5, state.List6);
    return ordered.travelSaved;
}

} // namespace

double recordTolerance(double drawingUnits)
{
    const AdvancedOptions defaults;
    const double tolerance = std::isnan(drawingUnits) ? defaults.tolerance : drawingUnits;
    return std::clamp(tolerance, kSmallestTolerance, kLargestTolerance) * kHundredthsPerUnit;
}

namespace {

// Appends the group of List1 to the plan in List6, uncollapsed: its chains, then its circles, or all of
// them in their cutting order.
PassResult appendGroup(SharedState& state)
{
    const std::vector<std::string>& group = state.List1.lines();
    const std::vector<std::string> pool = takePool(group, state.List2);
    const double tolerance = recordTolerance(state.Options.tolerance);
    // Read once here: the chaining, the figures and the near misses all look at the same segments.
    const std::vector<PoolSegment> segments = readPool(pool);
    const std::vector<Chain> chains = chainPool(segments, tolerance);
    double travelSaved = 0;
    if (state.Options.shortestTravel || state.Options.insideFirst) {
        travelSaved = appendInCuttingOrder(state, group, pool, segments, chains, tolerance);
    } else {
        appendChains(pool, chains, state.List5, state.List6);
        appendCircles(group, state.List6);
    }
    return {static_cast<int>(chains.size()), findNearMisses(segments, chains, tolerance), travelSaved};
}

// The leading mark and the collapse of a plan whose first `planned` lines came out of them already: the
// collapse of the whole plan starts with those lines unchanged, so only the group's part is rewritten.
// The lists the whole rewrite goes through are checked by count: List7 would hold the plan and its
// leading mark, List1 the collapsed plan.
void collapseGroupPart(SharedState& state, std::size_t planned)
{
    WorkingList& plan = state.List6;
    if (plan.count() >= WorkingList::kMaxLines)
        throw ListFullError(state.List7.name());
    CollapseState collapse = planned == 0 ? CollapseState{true, false} : collapseStateAfter(plan.lines(), planned);
    // Most groups come out of the collapse as they went in: the plan stays as it is.
    if (planned > 0 && collapseKeepsAll(plan.lines(), planned, plan.lines().size(), collapse))
        return;
    std::vector<std::string> part;
    if (planned == 0)
        part.emplace_back(kTravelMark);
    collapseFrom(plan.lines(), planned, collapse, part);
    if (planned + part.size() > static_cast<std::size_t>(WorkingList::kMaxLines))
        throw ListFullError(state.List1.name());
    while (static_cast<std::size_t>(plan.count()) > planned)
        plan.remove(plan.count() - 1);
    for (std::string& record : part)
        plan.append(std::move(record));
}

} // namespace

namespace {

// A plan that a collapse left, leading mark first: collapsing it again after a leading mark of its own
// drops that mark and keeps the rest, so only what a pass appends to it needs the collapse.
bool collapsedWithMark(const std::vector<std::string>& plan, std::size_t planned)
{
    return planned == 0 || (recordKind(plan.front()) == RecordKind::TravelMark &&
                            collapseKeepsAll(plan, 1, planned, CollapseState{true, false}));
}

} // namespace

PassResult extendPlan(SharedState& state)
{
    const auto planned = static_cast<std::size_t>(state.List6.count());
    const bool collapsed = collapsedWithMark(state.List6.lines(), planned);
    PassResult result = appendGroup(state);
    if (collapsed) {
        collapseGroupPart(state, planned);
        state.List7.clear();
        state.List1.clear();
        for (const std::string& record : state.List6.lines())
            state.List1.append(record); // where the whole collapse would have left the plan
    } else {
        putLeadingMark(state.List6, state.List7);
        state.List1.clear();
        collapsePlan(state.List6, state.List1);
        state.List6.clear();
        for (const std::string& record : state.List1.lines())
            state.List6.append(record);
    }
    return result;
}

PassResult extendCollapsedPlan(SharedState& state)
{
    const auto planned = static_cast<std::size_t>(state.List6.count());
    PassResult result = appendGroup(state);
    collapseGroupPart(state, planned);
    state.List7.clear();
    return result;
}

void emitPlan(SharedState& state)
{
    emitProgram(state.List6.lines(), {state.XDirection, state.YDirection}, state.List1, state.List9);
}

} // namespace dxfcut
