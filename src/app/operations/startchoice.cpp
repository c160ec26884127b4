// A start chosen in the preview: kept in the shared state and planned at once, until the next read.
#include "startchoice.h"

#include "planpass.h"
#include "startmarks.h"

namespace dxfcut {

std::optional<PlanSummary> chooseStart(SharedState& state, FileSystem& files, MessageBox& messages, Point inPreview,
                                       AxisFactors axes)
{
    if (!leadsOn(state.Options))
        return std::nullopt;
    // An axis factor is its own inverse: mirrored once more, the point is back on the plan's own cut.
    addChosenStart(state.chosenStarts, {inPreview.x * axes.x, inPreview.y * axes.y});
    return PlanByLayer(state, files, messages, state.StartFolder);
}

} // namespace dxfcut
