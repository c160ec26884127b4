// The leads of a job in words: how many contours got one, and how many found no room for one.
#include "leadreport.h"

#include "planpass.h"

namespace dxfcut {

std::string leadsReportLine(const PlanSummary& plan, const AdvancedOptions& options)
{
    if (!leadsOn(options))
        return "";
    std::string line = "leads:              " + std::to_string(plan.contoursWithLead) + " contours with a lead-in";
    if (plan.contoursWithoutLead > 0)
        line += ", " + std::to_string(plan.contoursWithoutLead) + " without (no room beside the other contours)";
    return line;
}

std::string leadsStatusText(const PlanSummary& plan, const AdvancedOptions& options)
{
    if (!leadsOn(options))
        return "";
    std::string text = "引入線 " + std::to_string(plan.contoursWithLead) + " 條";
    if (plan.contoursWithoutLead > 0)
        text += "," + std::to_string(plan.contoursWithoutLead) + " 個輪廓無處引入";
    return text;
}

} // namespace dxfcut
