// LIT: one planner pass, from a group's records to the plan, the cutting program and the drill block.
#include "lit.h"

#include "planpass.h"

namespace dxfcut {

PassResult LIT(SharedState& state, DumpWriter& dumps)
{
    PassResult result = extendPlanForEmission(state);
    result.planTotals = emitPlan(state);
    // Only a pass that got this far leaves dumps: a list that overflowed has thrown past them.
    dumps.dump("LIST1.txt", state.List1.lines());
    dumps.dump("LIST6.txt", state.List6.lines());
    return result;
}

} // namespace dxfcut
