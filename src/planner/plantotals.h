// What the job summary needs of a plan, gathered step by step on a walk that something else makes anyway.
#pragma once

#include "planwalk.h"

namespace dxfcut {

// Hundredths, as the records hold them: every cut by its length, every travel straight from where the cut
// before it ended; the chains and circles that the travels lead to and the circles cut.
struct PlanTotals {
    int chains = 0;
    int circles = 0;
    double cutLength = 0;
    double travelLength = 0;

    // Takes the walk's next step; the steps of one walk, in its order, give one plan's totals.
    void add(const PlanStep& step);
};

// The totals of a whole plan (List6), from a walk of its own.
PlanTotals planTotals(const std::vector<std::string>& plan);

} // namespace dxfcut
