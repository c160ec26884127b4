// A restart asked for on the command line, held against the plan that was read.
#include "restartrequest.h"

#include "restartplan.h"

namespace dxfcut {

bool restartInPlan(const JobRequest& request, const SharedState& state, std::ostream& err)
{
    const int contours = contourCount(state.List6.lines());
    if (request.restartFrom <= contours)
        return true;
    err << "dxfcut: --from " << request.restartFrom << ": " << request.drawing << " has " << contours
        << (contours == 1 ? " contour" : " contours") << " in cutting order\n";
    return false;
}

} // namespace dxfcut
