// A restart asked for on the command line, held against the plan that was read.
#pragma once

#include "jobrequest.h"
#include "sharedstate.h"

#include <ostream>

namespace dxfcut {

// True when the request asks for no restart or its contour is in the plan (List6); otherwise says how many
// contours the plan has on `err`, and the job ends with kExitUsage before any program file is written.
bool restartInPlan(const JobRequest& request, const SharedState& state, std::ostream& err);

} // namespace dxfcut
