// The whole job before it runs: what is cut, how far the tool travels, how long the cutting takes.
#pragma once

#include "plantotals.h"

#include <optional>
#include <string>
#include <vector>

namespace dxfcut {

// Lengths in drawing units (taken for millimetres where they meet the speeds), times in seconds.
struct JobSummary {
    int chains = 0; // runs of segments cut without lifting the tool
    int circles = 0;
    int travels = 0;         // travels of the program, one before every chain and circle
    double cutLength = 0;    // lines by their length, arcs by their sweep, circles whole
    double travelLength = 0; // straight from the origin to the first cut, then from each cut's end to the next
    int programLines = 0;    // lines of the cutting program
    // Cut length at the low speed plus travel length at the travel speed: an estimate only, since the
    // controller accelerates and brakes. Empty when either speed is not a positive number.
    std::optional<double> estimatedCuttingSeconds;
    // With shortest travel: the travel it saved, each layer in its order against the order the other rules
    // alone give (PlanSummary::travelSaved). The plan does not tell, so the caller fills it in.
    std::optional<double> travelSaved;
};

// From the plan (List6), the cutting program (List1) and the travel and low speeds of DATACAD.TXT as typed
// (mm/sec, read as numbers are read everywhere).
JobSummary summarizeJob(const std::vector<std::string>& plan, const std::vector<std::string>& program,
                        const std::string& travelSpeed, const std::string& lowSpeed);
// The same from the totals of that plan gathered on a walk already made (the emission's), not walked again.
JobSummary summarizeJob(const PlanTotals& plan, const std::vector<std::string>& program, const std::string& travelSpeed,
                        const std::string& lowSpeed);

} // namespace dxfcut
