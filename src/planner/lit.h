// LIT: one planner pass, from a group's records to the plan, the cutting program and the drill block.
#pragma once

#include "kerfoffset.h"
#include "nearmisses.h"
#include "plantotals.h"
#include "sharedstate.h"
#include "textfiles.h"

#include <vector>

namespace dxfcut {

struct PassResult {
    int chains = 0;                   // chains this pass added to the plan (a lone segment is a chain of one)
    std::vector<NearMiss> nearMisses; // between the ends of this pass's chains
    double travelSaved = 0;           // hundredths: what shortest travel saved on this pass's layer
    KerfFigures kerf;                 // what the kerf compensation offset, left alone and left out
    int contoursWithLead = 0;         // closed contours and circles that got a lead-in
    int contoursWithoutLead = 0;      // those where no lead fits beside the other contours
    PlanTotals planTotals;            // of the whole plan as LIT emitted it (none from a pass that emits nothing)
};

// Takes the LINE/ARC/CIRCLE record bodies of List1 into the plan in List6 (chains first, then
// circles), then emits the whole plan into List1 (cutting program) and List9 (drill block) with the
// axis factors in force, and dumps LIST1.txt and LIST6.txt. With only command lines in List1 the
// plan stays as it is and the program is emitted again.
// Throws ListFullError when a list would pass 32,767 lines; the caller reports it.
PassResult LIT(SharedState& state, DumpWriter& dumps);

} // namespace dxfcut
