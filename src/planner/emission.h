// Command emission: the plan written out as the cutting program and the drill block.
#pragma once

#include "plantotals.h"
#include "workinglist.h"

#include <string>
#include <vector>

namespace dxfcut {

// The axis direction factors in force, 1 or -1 each: they multiply every emitted X and Y.
struct AxisFactors {
    int x = 1;
    int y = 1;
};

// Clears both lists and writes the plan, record by record, as the cutting program (ending with
// "CALL $UP") and the drill block (the label, then one point per travel of the program, in the same
// order and with the same X and Y lines). Throws ListFullError when either list would overflow.
// With `totals`, the plan's totals for the job summary are gathered on the same walk.
void emitProgram(const std::vector<std::string>& plan, AxisFactors axes, WorkingList& program, WorkingList& drill,
                 PlanTotals* totals = nullptr);

} // namespace dxfcut
