// PlanByLayer: reads the drawing and plans it layer by layer into the command program.
#include "planbylayer.h"

#include "layergroups.h"
#include "lit.h"
#include "op.h"
#include "planpass.h"
#include "segmentindex.h"
#include "textfiles.h"

#include <utility>

namespace dxfcut {
namespace {

void clearScratch(SharedState& state)
{
    for (WorkingList* list : {&state.List2, &state.List3, &state.List4, &state.List5})
        list->clear();
}

// Plans every layer group into the one plan of List6 and leaves the whole program in List1.
// Each pass re-emits the whole plan and the next pass throws that away, so only the last group gets a
// full LIT; the plan grows by appending, so a program too long for List1 on an earlier pass is too
// long on the last one as well. The earlier groups are added to the plan where it ends, the plan before
// them left as it is. This keeps a drawing of many layers from costing layers x plan.
// The records are grouped straight out of List1, and the last pass's program stays where it is made:
// List8 and List7, which they would pass through, hold no more than List1 does, so neither could be
// the list that overflows.
PassResult planLayers(SharedState& state, DumpWriter& dumps, DuplicatesFound& duplicates)
{
    std::vector<LayerGroup> groups = groupByLayer(state.List1.takeLines());
    if (groups.empty())
        groups.push_back({}); // no records at all: one pass on an empty group still makes the plan "UP"

    PassResult total;
    for (std::size_t index = 0; index < groups.size(); ++index) {
        if (state.Options.removeDuplicates)
            groups[index].bodies = cutOnce(groups[index].bodies, recordTolerance(state.Options.tolerance), duplicates);
        state.List1.assign(std::move(groups[index].bodies)); // the group is not looked at again
        const bool last = index + 1 == groups.size();
        const PassResult pass = last ? LIT(state, dumps) : extendCollapsedPlan(state);
        total.chains += pass.chains;
        total.nearMisses.insert(total.nearMisses.end(), pass.nearMisses.begin(), pass.nearMisses.end());
        total.travelSaved += pass.travelSaved;
        total.kerf.add(pass.kerf);
        total.contoursWithLead += pass.contoursWithLead;
        total.contoursWithoutLead += pass.contoursWithoutLead;
        if (last)
            total.planTotals = pass.planTotals;
        if (!last)
            state.List1.clear();
        clearScratch(state);
    }
    state.List7.clear();
    state.List8.clear();
    return total;
}

// Nothing of a plan that did not fit may be uploaded: plan "UP", program "CALL $UP", drill label alone.
PlanTotals planNothing(SharedState& state, DumpWriter& dumps)
{
    for (WorkingList* list : {&state.List1, &state.List2, &state.List3, &state.List4, &state.List5, &state.List6,
                              &state.List7, &state.List8, &state.List9})
        list->clear();
    return LIT(state, dumps).planTotals;
}

} // namespace

PlanSummary PlanByLayer(SharedState& state, FileSystem& files, MessageBox& messages, const std::string& dumpFolder)
{
    PlanSummary summary;
    DumpWriter dumps(files, dumpFolder);
    clearScratch(state);
    state.List6.clear();
    // After a failed read OP leaves List1 empty, so the drawing is planned as an empty one.
    summary.read = OP(state, files, messages, dumps);
    try {
        PassResult planned = planLayers(state, dumps, summary.duplicates);
        summary.chains = planned.chains;
        summary.nearMisses = std::move(planned.nearMisses);
        summary.travelSaved = planned.travelSaved / kHundredthsPerUnit;
        summary.kerf = std::move(planned.kerf);
        summary.contoursWithLead = planned.contoursWithLead;
        summary.contoursWithoutLead = planned.contoursWithoutLead;
        summary.planTotals = planned.planTotals;
    } catch (const ListFullError& error) {
        messages.show(listFullMessage(error.listName()), MessageButtons::Ok, kMessageTitle);
        summary.planTotals = planNothing(state, dumps);
        summary.duplicates = {};
        summary.planFull = true;
    }
    summary.dumpFailures = dumps.failedPaths();
    if (!summary.dumpFailures.empty())
        messages.show(dumps.failureMessage(), MessageButtons::Ok, kMessageTitle);
    return summary;
}

} // namespace dxfcut
