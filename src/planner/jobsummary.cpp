// The whole job before it runs: what is cut, how far the tool travels, how long the cutting takes.
#include "jobsummary.h"

#include "commandlines.h"
#include "numbertext.h"
#include "planwalk.h"
#include "segmentindex.h"

#include <algorithm>
#include <cmath>
#include <variant>

namespace dxfcut {
namespace {

// Hundredths, as the records hold them: every cut by its length, every travel straight from where the cut
// before it ended.
void addPlan(const std::vector<std::string>& plan, JobSummary& summary)
{
    double cut = 0;
    double travel = 0;
    for (PlanWalk walk(plan); const std::optional<PlanStep> step = walk.next();) {
        if (const Travel* move = step->travel()) {
            travel += distance(move->from, move->to());
            summary.chains += std::holds_alternative<CircleCut>(move->next) ? 0 : 1;
            continue;
        }
        const Cut& piece = *step->cut();
        summary.circles += std::holds_alternative<CircleCut>(piece) ? 1 : 0;
        cut += cutLength(piece);
    }
    summary.cutLength = cut / kHundredthsPerUnit;
    summary.travelLength = travel / kHundredthsPerUnit;
}

std::optional<double> speedOf(const std::string& text)
{
    const double speed = textToNumber(text);
    return std::isfinite(speed) && speed > 0 ? std::optional<double>(speed) : std::nullopt;
}

} // namespace

JobSummary summarizeJob(const std::vector<std::string>& plan, const std::vector<std::string>& program,
                        const std::string& travelSpeed, const std::string& lowSpeed)
{
    JobSummary summary;
    addPlan(plan, summary);
    summary.travels = static_cast<int>(std::count(program.begin(), program.end(), std::string(kToolDown)));
    summary.programLines = static_cast<int>(program.size());
    const std::optional<double> travelling = speedOf(travelSpeed);
    const std::optional<double> cutting = speedOf(lowSpeed);
    if (travelling && cutting)
        summary.estimatedCuttingSeconds = summary.cutLength / *cutting + summary.travelLength / *travelling;
    return summary;
}

} // namespace dxfcut
