// The plan's steps as one walk reads them, kept and read again only once the plan has changed.
#pragma once

#include "planwalk.h"
#include "workinglist.h"

#include <string>
#include <vector>

namespace dxfcut {

// A redraw at a new scale or drag draws the same plan again: its records are read once for all of them.
class WalkedPlan {
public:
    // Every step PlanWalk yields for the plan, in order; walked anew when the plan's lines differ from those
    // of the last call.
    const std::vector<PlanStep>& steps(const WorkingList& plan);

private:
    bool m_walked = false;
    std::vector<std::string> m_lines; // the plan the steps were walked from
    std::vector<PlanStep> m_steps;
};

} // namespace dxfcut
