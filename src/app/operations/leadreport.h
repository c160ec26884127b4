// The leads of a job in words: how many contours got one, and how many found no room for one.
#pragma once

#include "advancedoptions.h"
#include "planbylayer.h"

#include <string>

namespace dxfcut {

// The command line's line "leads: ..."; empty when there are no leads.
std::string leadsReportLine(const PlanSummary& plan, const AdvancedOptions& options);

// The status bar's part; empty when there are no leads.
std::string leadsStatusText(const PlanSummary& plan, const AdvancedOptions& options);

} // namespace dxfcut
