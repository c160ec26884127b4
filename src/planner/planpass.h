// The two halves of a planner pass: extending the plan with a group, and emitting the whole plan.
#pragma once

#include "lit.h"
#include "plantotals.h"
#include "sharedstate.h"

namespace dxfcut {

// The join tolerance of the options (drawing units) in record hundredths; a value outside the settable
// range is brought to its nearer end, one that is no number gives the default.
double recordTolerance(double drawingUnits);
// The kerf width of the options (drawing units) in record hundredths, brought into its range the same way.
double kerfHundredths(double drawingUnits);

// Whether closed contours get a chosen start and leads: only with a lead-in.
bool leadsOn(const AdvancedOptions& options);

// Takes the group's LINE and ARC records of List1 through the pool (List2) into chains, joined within the
// tolerance of state.Options, and appends them and then the group's circles to the plan in List6; with
// shortest travel or inside first the chains and circles come in the cutting order those rules give,
// starting where the plan so far ends. With the kerf or a cut direction on, the closed chains and circles are
// offset and turned first (kerfoffset.h, cutdirection.h), in that order, after the cutting order. Puts the leading
// travel mark in front (by way of List7) and collapses the plan into List1 and back into List6. List2 to List5 and
// List7 end empty.
PassResult extendPlan(SharedState& state);

// extendPlan for a pass that emits the plan next: List1, which the emission empties first, may be left
// holding anything; it is not filled with a copy of the plan.
PassResult extendPlanForEmission(SharedState& state);

// extendPlan for a plan in List6 that is empty or came out of extendPlan or this function: the plan and
// the lists end as extendPlan leaves them, List1 aside (it ends empty), but only the group's part of
// the plan is collapsed, so a pass costs its group and not the whole plan. A list that extendPlan would
// fill past its limit (List6, the leading mark's List7, the collapse's List1) throws the same ListFullError.
PassResult extendCollapsedPlan(SharedState& state);

// Emits the plan of List6 as the cutting program in List1 and the drill block in List9, with the axis
// factors in force; gives the plan's totals for the job summary, gathered on the emission's walk.
PlanTotals emitPlan(SharedState& state);

} // namespace dxfcut
