// One walk over the plan: its travels and cuts in the order the program makes them, each record read once.
#include "planwalk.h"

namespace dxfcut {

std::optional<PlanStep> PlanWalk::next()
{
    while (m_position < m_plan.size()) {
        const std::size_t position = m_position++;
        const std::string& record = m_plan[position];
        const int line = static_cast<int>(position);
        if (recordKind(record) == RecordKind::TravelMark) {
            if (std::optional<Travel> travel = travelAfter(position))
                return PlanStep{line, std::move(*travel)};
            continue;
        }
        // A record a travel led to was read for it already.
        std::optional<Cut> cut = m_ahead ? std::move(m_ahead) : readCut(record);
        m_ahead.reset();
        if (!cut)
            continue;
        m_tool = cutEnd(*cut);
        return PlanStep{line, std::move(*cut)};
    }
    return std::nullopt;
}

// The travel from the tool to where the record after the mark starts its cut. A record that is a cut by
// its first three characters is one by its first two as well, so the cut read here is also its own step.
std::optional<Travel> PlanWalk::travelAfter(std::size_t mark)
{
    if (mark + 1 >= m_plan.size() || selectionKind(m_plan[mark + 1]) == RecordKind::Other)
        return std::nullopt;
    m_ahead = readCut(m_plan[mark + 1]);
    if (!m_ahead)
        return std::nullopt;
    return Travel{m_tool, *m_ahead, ++m_travels};
}

} // namespace dxfcut
