// A restart from one contour: the plan from that contour on, and the program and drill block it emits.
#include "restartplan.h"

#include "planwalk.h"

namespace dxfcut {

std::optional<std::size_t> restartMark(const std::vector<std::string>& plan, int from)
{
    for (PlanWalk walk(plan); const std::optional<PlanStep> step = walk.next();)
        if (const Travel* travel = step->travel(); travel && travel->number == from)
            return static_cast<std::size_t>(step->record);
    return std::nullopt;
}

// A contour starts at each travel, and the walk makes a travel of every mark whose next record is a line,
// an arc or a circle by its first three characters: telling the kinds apart is enough, and no record's
// numbers need reading, which on a long plan is most of the walk's work.
int contourCount(const std::vector<std::string>& plan)
{
    int count = 0;
    for (std::size_t mark = 0; mark + 1 < plan.size(); ++mark)
        if (recordKind(plan[mark]) == RecordKind::TravelMark && selectionKind(plan[mark + 1]) != RecordKind::Other)
            ++count;
    return count;
}

std::optional<std::vector<std::string>> planFrom(const std::vector<std::string>& plan, int from)
{
    if (from < 1)
        return std::nullopt;
    const std::optional<std::size_t> mark = restartMark(plan, from);
    if (!mark)
        return std::nullopt;
    return std::vector<std::string>(plan.begin() + static_cast<std::ptrdiff_t>(*mark), plan.end());
}

bool emitRestart(const std::vector<std::string>& plan, int from, AxisFactors axes, WorkingList& program,
                 WorkingList& drill)
{
    const std::optional<std::vector<std::string>> rest = planFrom(plan, from);
    if (!rest)
        return false;
    emitProgram(*rest, axes, program, drill);
    return true;
}

} // namespace dxfcut
