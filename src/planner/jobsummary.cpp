// The whole job before it runs: what is cut, how far the tool travels, how long the cutting takes.
#include "jobsummary.h"

#include "commandlines.h"
#include "numbertext.h"
#include "plantotals.h"
#include "segmentindex.h"

#include <algorithm>
#include <cmath>
#include <variant>

namespace dxfcut {
namespace {

std::optional<double> speedOf(const std::string& text)
{
    const double speed = textToNumber(text);
    return std::isfinite(speed) && speed > 0 ? std::optional<double>(speed) : std::nullopt;
}

} // namespace

JobSummary summarizeJob(const std::vector<std::string>& plan, const std::vector<std::string>& program,
                        const std::string& travelSpeed, const std::string& lowSpeed)
{
    return summarizeJob(planTotals(plan), program, travelSpeed, lowSpeed);
}

JobSummary summarizeJob(const PlanTotals& plan, const std::vector<std::string>& program, const std::string& travelSpeed,
                        const std::string& lowSpeed)
{
    JobSummary summary;
    summary.chains = plan.chains;
    summary.circles = plan.circles;
    summary.cutLength = plan.cutLength / kHundredthsPerUnit;
    summary.travelLength = plan.travelLength / kHundredthsPerUnit;
    summary.travels = static_cast<int>(std::count(program.begin(), program.end(), std::string(kToolDown)));
    summary.programLines = static_cast<int>(program.size());
    const std::optional<double> travelling = speedOf(travelSpeed);
    const std::optional<double> cutting = speedOf(lowSpeed);
    if (travelling && cutting)
        summary.estimatedCuttingSeconds = summary.cutLength / *cutting + summary.travelLength / *travelling;
    return summary;
}

} // namespace dxfcut
