// The two halves of a planner pass: extending the plan with a group, and emitting the whole plan.
#include "planpass.h"

#include "chaining.h"
#include "cutdirection.h"
#include "cuttingorder.h"
#include "emission.h"
#include "figureassembly.h"
#include "kerfoffset.h"
#include "leads.h"
#include "nesting.h"
#include "planassembly.h"
#include "planrecord.h"
#include "shapedlayer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace dxfcut {
namespace {

// The group's lines and arcs, moved into the chaining's own list behind what the pool holds and counted as
// the pool would count them; the group keeps its other records, the circles among them, in their order.
std::vector<std::string> takePool(std::vector<std::string>& group, WorkingList& pool)
{
    std::vector<std::string> segments = pool.lines();
    segments.reserve(segments.size() + group.size());
    std::vector<std::string> rest;
    for (std::string& record : group) {
        const RecordKind kind = selectionKind(record);
        if (kind != RecordKind::Line && kind != RecordKind::Arc) {
            rest.push_back(std::move(record));
            continue;
        }
        if (segments.size() >= static_cast<std::size_t>(WorkingList::kMaxLines))
            throw ListFullError(pool.name());
        segments.push_back(std::move(record));
    }
    pool.clear();
    group = std::move(rest);
    return segments;
}

std::vector<std::string> circlesOf(const std::vector<std::string>& group)
{
    std::vector<std::string> circles;
    std::copy_if(group.begin(), group.end(), std::back_inserter(circles),
                 [](const std::string& record) { return selectionKind(record) == RecordKind::Circle; });
    return circles;
}

bool shapesContours(const AdvancedOptions& options)
{
    return options.kerf || options.direction != CutDirection::AsDrawn;
}

// The stages that change the contours themselves, on each contour in turn: how deep each lies, then the
// kerf, then the direction.
void appendShapedContours(SharedState& state, std::vector<std::string>& pool, const std::vector<PoolSegment>& segments,
                          const std::vector<Chain>& chains, std::vector<std::string>& circles,
                          const std::vector<Figure>& figures, const std::vector<FigureStart>& order,
                          const std::vector<std::vector<int>>& inside, KerfFigures& kerf)
{
    appendShapedFigures(pool, segments, chains, circles, figures, order, state.Options,
                        kerfHundredths(state.Options.kerfWidth) / 2, inside, kerf, state.List5, state.List6);
}

LeadRules leadRules(const SharedState& state, double tolerance)
{
    const AdvancedOptions& options = state.Options;
    return {options.leadIn * kHundredthsPerUnit,  options.leadShape, options.leadOut * kHundredthsPerUnit,
            options.overcut * kHundredthsPerUnit, tolerance,         &state.chosenStarts};
}

// With the kerf or a cut direction as well, the leads are laid on the contours as they will be cut: the
// layer is shaped first (the offset and the turn depend on nothing the cutting order decides), then read
// back as chains and circles, and the leads and the order take it as they take a drawn layer. So every
// pierce lies off the offset part, clear of the layer's other offset contours, and the travels end there.
void appendShapedWithLeads(SharedState& state, std::vector<std::string>& pool, const std::vector<PoolSegment>& segments,
                           const std::vector<Chain>& chains, std::vector<std::string>& circles,
                           std::vector<Figure>&& drawn, double tolerance, PassResult& result)
{
    ShapedLayer shaped = shapeLayer(pool, segments, chains, circles, drawn, state.Options,
                                    kerfHundredths(state.Options.kerfWidth) / 2, tolerance, result.kerf);
    // The drawn figures are not read again: the shaped ones take over their memory.
    std::vector<Figure> figures =
        layerFigures(shaped.segments, shaped.chains, shaped.circleValues, tolerance, std::move(drawn));
    LayerLeads leads = placeLeads(closedContours(shaped.pool, shaped.chains, shaped.circles, figures), figures,
                                  leadRules(state, tolerance));
    const OrderRules rules{state.Options.shortestTravel, state.Options.insideFirst, tolerance, &leads.inside};
    const OrderedFigures ordered = orderFigures(figures, planEndPoint(state.List6.lines()), rules);
    appendWithLeads(shaped.pool, shaped.chains, shaped.circles, figures, ordered.order, leads, state.List5,
                    state.List6);
    result.travelSaved = ordered.travelSaved;
    result.contoursWithLead = leads.withLead;
    result.contoursWithoutLead = leads.withoutLead;
}

// With leads, every closed contour gets its start and leads before the cutting order, which then travels
// to the pierce points.
void appendInCuttingOrder(SharedState& state, const std::vector<std::string>& group, std::vector<std::string>& pool,
                          const std::vector<PoolSegment>& segments, const std::vector<Chain>& chains, double tolerance,
                          PassResult& result)
{
    std::vector<std::string> circles = circlesOf(group);
    std::vector<Figure> figures = layerFigures(segments, chains, circles, tolerance);
    const bool shaped = shapesContours(state.Options);
    const bool withLeads = leadsOn(state.Options);
    if (shaped && withLeads) {
        appendShapedWithLeads(state, pool, segments, chains, circles, std::move(figures), tolerance, result);
        return;
    }
    LayerLeads leads =
        withLeads ? placeLeads(closedContours(pool, chains, circles, figures), figures, leadRules(state, tolerance))
                  : LayerLeads{};
    // The depths of the contours to shape and an inside-first order ask the same of the figures: found once.
    const std::vector<std::vector<int>> inside =
        shaped ? figuresInside(figures, tolerance) : std::vector<std::vector<int>>{};
    const OrderRules rules{state.Options.shortestTravel, state.Options.insideFirst, tolerance,
                           withLeads ? &leads.inside
                           : shaped  ? &inside
                                     : nullptr};
    const OrderedFigures ordered = orderFigures(figures, planEndPoint(state.List6.lines()), rules);
    if (shaped)
        appendShapedContours(state, pool, segments, chains, circles, figures, ordered.order, inside, result.kerf);
    else if (withLeads)
        appendWithLeads(pool, chains, circles, figures, ordered.order, leads, state.List5, state.List6);
    else
        appendFigures(pool, chains, circles, figures, ordered.order, state.List5, state.List6);
    result.travelSaved = ordered.travelSaved;
    result.contoursWithLead = leads.withLead;
    result.contoursWithoutLead = leads.withoutLead;
}

} // namespace

double recordTolerance(double drawingUnits)
{
    const AdvancedOptions defaults;
    const double tolerance = std::isnan(drawingUnits) ? defaults.tolerance : drawingUnits;
    return std::clamp(tolerance, kSmallestTolerance, kLargestTolerance) * kHundredthsPerUnit;
}

bool leadsOn(const AdvancedOptions& options)
{
    return options.leadIn > 0;
}

double kerfHundredths(double drawingUnits)
{
    const AdvancedOptions defaults;
    const double width = std::isnan(drawingUnits) ? defaults.kerfWidth : drawingUnits;
    return std::clamp(width, kSmallestKerf, kLargestKerf) * kHundredthsPerUnit;
}

namespace {

// Appends the group of List1 to the plan in List6, uncollapsed: its chains, then its circles, or all of
// them in their cutting order. The group's records move out of List1, which every pass empties next.
PassResult appendGroup(SharedState& state)
{
    std::vector<std::string> group = state.List1.takeLines();
    std::vector<std::string> pool = takePool(group, state.List2);
    const double tolerance = recordTolerance(state.Options.tolerance);
    // Read once here: the chaining, the figures and the near misses all look at the same segments.
    const std::vector<PoolSegment> segments = readPool(pool);
    const std::vector<Chain> chains = chainPool(segments, tolerance);
    PassResult result;
    if (state.Options.shortestTravel || state.Options.insideFirst || shapesContours(state.Options) ||
        leadsOn(state.Options)) {
        appendInCuttingOrder(state, group, pool, segments, chains, tolerance, result);
    } else {
        appendChains(std::move(pool), chains, state.List5, state.List6); // the pool is not looked at again
        appendCircles(group, state.List6);
    }
    result.chains = static_cast<int>(chains.size());
    result.nearMisses = findNearMisses(segments, chains, tolerance);
    return result;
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
    if (planned == 0) {
        // The whole plan is rewritten behind its leading mark: its records move into the new plan, once it is
        // known to fit, so that a plan too long is left as it was.
        if (1 + collapsedCount(plan.lines(), 0, collapse) > static_cast<std::size_t>(WorkingList::kMaxLines))
            throw ListFullError(state.List1.name());
        part.reserve(plan.lines().size() + 1);
        part.emplace_back(kTravelMark);
        collapseFrom(plan.takeLines(), 0, collapse, part);
        plan.reserve(static_cast<int>(part.size()));
    } else {
        collapseFrom(plan.lines(), planned, collapse, part);
    }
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

namespace {

// extendPlan, with the copy of the plan into List1 that its own collapse leaves there made only when asked.
PassResult extendPlanLeaving(SharedState& state, bool planInList1)
{
    const auto planned = static_cast<std::size_t>(state.List6.count());
    const bool collapsed = collapsedWithMark(state.List6.lines(), planned);
    PassResult result = appendGroup(state);
    if (collapsed) {
        collapseGroupPart(state, planned);
        state.List7.clear();
        state.List1.clear();
        if (planInList1) {
            for (const std::string& record : state.List6.lines())
                state.List1.append(record); // where the whole collapse would have left the plan
        }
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

} // namespace

PassResult extendPlan(SharedState& state)
{
    return extendPlanLeaving(state, true);
}

PassResult extendPlanForEmission(SharedState& state)
{
    return extendPlanLeaving(state, false);
}

PassResult extendCollapsedPlan(SharedState& state)
{
    const auto planned = static_cast<std::size_t>(state.List6.count());
    PassResult result = appendGroup(state);
    collapseGroupPart(state, planned);
    state.List7.clear();
    return result;
}

PlanTotals emitPlan(SharedState& state)
{
    PlanTotals totals;
    emitProgram(state.List6.lines(), {state.XDirection, state.YDirection}, state.List1, state.List9, &totals);
    return totals;
}

} // namespace dxfcut
