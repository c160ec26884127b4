// PlanByLayer: reads the drawing and plans it layer by layer into the command program.
#pragma once

#include "duplicates.h"
#include "dxfreader.h"
#include "filesystem.h"
#include "kerfoffset.h"
#include "messagebox.h"
#include "nearmisses.h"
#include "plantotals.h"
#include "sharedstate.h"

#include <string>
#include <vector>

namespace dxfcut {

struct PlanSummary {
    ReadReport read;
    int chains = 0;                        // chains in the plan, over all layers
    bool planFull = false;                 // a planning list passed 32,767 lines: the empty plan stands instead
    std::vector<NearMiss> nearMisses;      // chain ends that almost touch, layer by layer (none for the empty plan)
    DuplicatesFound duplicates;            // with the option, what was not cut twice (none for the empty plan)
    KerfFigures kerf;                      // the kerf compensation's counts and what it left out, over all layers
    int contoursWithLead = 0;              // with a lead-in: closed contours and circles that got one
    int contoursWithoutLead = 0;           // and those where none fits beside the layer's other contours
    std::vector<std::string> dumpFailures; // dump files (TRY1, LIST1, LIST6) that could not be written
    PlanTotals planTotals;                 // of the plan in List6 as its emission walked it, for the job summary
    double travelSaved = 0; // drawing units: with shortest travel, each layer's travel in the order the other
                            // rules alone give less that in its own, from the same start; 0 without it
};

// Empties the planner's lists and the plan, runs OP, then plans each layer (the distinct layer numbers
// in ascending order, a plain empty group when there are none) so that List1 ends with the command
// program of all layers, List6 with the plan and List9 with the drill block; List2 to List5, List7 and
// List8 end empty. After a read failure, or when a list would pass its limit (reported here), the empty
// plan stands: plan "UP", program "CALL $UP". Dumps go to `dumpFolder`; those that could not be
// written are reported once at the end.
PlanSummary PlanByLayer(SharedState& state, FileSystem& files, MessageBox& messages, const std::string& dumpFolder);

} // namespace dxfcut
