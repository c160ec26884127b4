// The two halves of a planner pass: extending the plan with a group, and emitting the whole plan.
#pragma once

#include "lit.h"
#include "sharedstate.h"

namespace dxfcut {

// Takes the group's LINE and ARC records of List1 through the pool (List2) into chains, appends them and
// then the group's circles to the plan in List6, puts the leading travel mark in front (by way of List7)
// and collapses the plan into List1 and back into List6. List2 to List5 and List7 end empty.
PassResult extendPlan(SharedState& state);

// Emits the plan of List6 as the cutting program in List1 and the drill block in List9, with the axis
// factors in force.
void emitPlan(SharedState& state);

} // namespace dxfcut
