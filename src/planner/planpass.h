// The two halves of a planner pass: extending the plan with a group, and emitting the whole plan.
#pragma once

#include "lit.h"
#include "sharedstate.h"

namespace dxfcut {

// The join tolerance of the options (drawing units) in record hundredths; a value outside the settable
// range is brought to its nearer end, one that is no number gives the default.
double recordTolerance(double drawingUnits);

// Whether closed contours get a chosen start and leads: only with a lead-in.
bool leadsOn(const AdvancedOptions& options);

// Takes the group's LINE and ARC records of List1 through the pool (List2) into chains, joined within the
// tolerance of state.Options, and appends them and then the group's circles to the plan in List6; with
// shortest travel or inside first the chains and circles come in the cutting order those rules give,
// starting where the plan so far ends. Puts the leading travel mark in front (by way of List7) and
// collapses the plan into List1 and back into List6. List2 to List5 and List7 end empty.
PassResult extendPlan(SharedState& state);

// Emits the plan of List6 as the cutting program in List1 and the drill block in List9, with the axis
// factors in force.
void emitPlan(SharedState& state);

} // namespace dxfcut
