// What the job summary needs of a plan, gathered step by step on a walk that something else makes anyway.
#include "plantotals.h"

#include <variant>

namespace dxfcut {

void PlanTotals::add(const PlanStep& step)
{
    if (const Travel* move = step.travel()) {
        travelLength += distance(move->from, move->to());
        chains += std::holds_alternative<CircleCut>(move->next) ? 0 : 1;
        return;
    }
    const Cut& piece = *step.cut();
    circles += std::holds_alternative<CircleCut>(piece) ? 1 : 0;
    cutLength += dxfcut::cutLength(piece);
}

PlanTotals planTotals(const std::vector<std::string>& plan)
{
    PlanTotals totals;
    for (PlanWalk walk(plan); const std::optional<PlanStep> step = walk.next();)
        totals.add(*step);
    return totals;
}

} // namespace dxfcut
