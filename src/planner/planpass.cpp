// The two halves of a planner pass: extending the plan with a group, and emitting the whole plan.
#include "planpass.h"

#include "chaining.h"
#include "cuttingorder.h"
#include "emission.h"
#include "figureassembly.h"
#include "leads.h"
#include "planassembly.h"
#include "planrecord.h"

#include <algorithm>
#include <cmath>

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

std::vector<std::string> circlesOf(const std::vector<std::string>& group)
{
    std::vector<std::string> circles;
    std::copy_if(group.begin(), group.end(), std::back_inserter(circles),
                 [](const std::string& record) { return selectionKind(record) == RecordKind::Circle; });
    return circles;
}

LeadRules leadRules(const SharedState& state, double tolerance)
{
    const AdvancedOptions& options = state.Options;
    return {options.leadIn * kHundredthsPerUnit,  options.leadShape, options.leadOut * kHundredthsPerUnit,
            options.overcut * kHundredthsPerUnit, tolerance,         &state.chosenStarts};
}

// With leads, every closed contour gets its start and leads before the cutting order, which then travels
// to the pierce points.
void appendInCuttingOrder(SharedState& state, const std::vector<std::string>& group,
                          const std::vector<std::string>& pool, const std::vector<PoolSegment>& segments,
                          const std::vector<Chain>& chains, double tolerance, PassResult& result)
{
    const std::vector<std::string> circles = circlesOf(group);
    std::vector<Figure> figures = layerFigures(segments, chains, circles, tolerance);
    const bool withLeads = leadsOn(state.Options);
    const LayerLeads leads =
        withLeads ? placeLeads(closedContours(pool, chains, circles, figures), figures, leadRules(state, tolerance))
                  : LayerLeads{};
    const OrderRules rules{state.Options.shortestTravel, state.Options.insideFirst, tolerance,
                           withLeads ? &leads.inside : nullptr};
    const std::vector<FigureStart> order = cuttingOrder(figures, planEndPoint(state.List6.lines()), rules);
    if (withLeads)
        appendWithLeads(pool, chains, circles, figures, order, leads, state.List5, state.List6);
    else
        appendFigures(pool, chains, circles, figures, order, state.List5, state.List6);
    result.contoursWithLead = leads.withLead;
    result.contoursWithoutLead = leads.withoutLead;
}

} // namespace

bool leadsOn(const AdvancedOptions& options)
{
    return options.leadIn > 0;
}

double recordTolerance(double drawingUnits)
{
    const AdvancedOptions defaults;
    const double tolerance = std::isnan(drawingUnits) ? defaults.tolerance : drawingUnits;
    return std::clamp(tolerance, kSmallestTolerance, kLargestTolerance) * kHundredthsPerUnit;
}

PassResult extendPlan(SharedState& state)
{
    const std::vector<std::string> group = state.List1.lines();
    const std::vector<std::string> pool = takePool(group, state.List2);
    const double tolerance = recordTolerance(state.Options.tolerance);
    // Read once here: the chaining, the figures and the near misses all look at the same segments.
    const std::vector<PoolSegment> segments = readPool(pool);
    const std::vector<Chain> chains = chainPool(segments, tolerance);
    PassResult result;
    if (state.Options.shortestTravel || state.Options.insideFirst || leadsOn(state.Options)) {
        appendInCuttingOrder(state, group, pool, segments, chains, tolerance, result);
    } else {
        appendChains(pool, chains, state.List5, state.List6);
        appendCircles(group, state.List6);
    }
    putLeadingMark(state.List6, state.List7);

    state.List1.clear();
    collapsePlan(state.List6, state.List1);
    state.List6.clear();
    for (const std::string& record : state.List1.lines())
        state.List6.append(record);
    result.chains = static_cast<int>(chains.size());
    result.nearMisses = findNearMisses(segments, chains, tolerance);
    return result;
}

void emitPlan(SharedState& state)
{
    emitProgram(state.List6.lines(), {state.XDirection, state.YDirection}, state.List1, state.List9);
}

} // namespace dxfcut
