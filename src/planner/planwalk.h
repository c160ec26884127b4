// One walk over the plan: its travels and cuts in the order the program makes them, each record read once.
#pragma once

#include "plancut.h"

#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace dxfcut {

// The tool up, across to where the next cut starts, and down again. Hundredths of a drawing unit.
struct Travel {
    Point from;     // where the last cut ended; the plan origin before the first
    Cut next;       // the cut it leads to, which is the walk's next step
    int number = 0; // 1 for the plan's first travel, and so on: the chains and circles in cutting order

    Point to() const { return cutStart(next); }
};

struct PlanStep {
    int record = 0; // the plan line that makes the step: the travel mark, or the cut's own record
    std::variant<Travel, Cut> move;

    const Travel* travel() const { return std::get_if<Travel>(&move); }
    const Cut* cut() const { return std::get_if<Cut>(&move); }
};

// Goes through the plan (List6) as the emission reads it. A travel mark makes a travel when the record after
// it is a line, an arc or a circle by its first three characters ("LIN", "ARC", "CIR"); the last mark, and a
// mark before another mark or a record of any other kind, make none. Every record that is a line, an arc or
// a circle by its first two characters makes its cut, whether a travel led to it or not; anything else makes
// no step. The plan must outlive the walk and stay unchanged while it runs.
class PlanWalk {
public:
    explicit PlanWalk(const std::vector<std::string>& plan) : m_plan(plan) {}

    // The next step, or nothing once the plan's lines are all gone through.
    std::optional<PlanStep> next();

private:
    std::optional<Travel> travelAfter(std::size_t mark);

    const std::vector<std::string>& m_plan;
    std::size_t m_position = 0;
    Point m_tool;
    int m_travels = 0;
    std::optional<Cut> m_ahead; // the record after the last travel mark, read once for the travel and its cut
};

} // namespace dxfcut
