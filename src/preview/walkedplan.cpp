// The plan's steps as one walk reads them, kept and read again only once the plan has changed.
#include "walkedplan.h"

#include <optional>
#include <utility>

namespace dxfcut {

const std::vector<PlanStep>& WalkedPlan::steps(const WorkingList& plan)
{
    if (m_walked && m_lines == plan.lines())
        return m_steps;
    m_steps.clear();
    for (PlanWalk walk(plan.lines()); std::optional<PlanStep> step = walk.next();)
        m_steps.push_back(std::move(*step));
    m_lines = plan.lines();
    m_walked = true;
    return m_steps;
}

} // namespace dxfcut
