// A drawing of the plan kept for the plan and view it was made for, replayed while neither changes.
#pragma once

#include "canvas.h"
#include "canvasrecording.h"
#include "viewmapping.h"
#include "workinglist.h"

#include <functional>
#include <string>
#include <vector>

namespace dxfcut {

// Drawing the same plan in the same view again replays what the first drawing put on the canvas, instead of
// reading the plan and working out every arc's one-degree segments once more.
class KeptDrawing {
public:
    // Puts on `canvas` what `draw` puts on a canvas for this plan and view: `draw` runs into the recording
    // the first time and whenever the plan or the view's mapping (scale, square, quadrant, drag) has changed.
    void draw(const WorkingList& plan, const ViewState& view, Canvas& canvas, const std::function<void(Canvas&)>& draw);

private:
    bool keptFor(const WorkingList& plan, const ViewState& view) const;

    bool m_kept = false;
    std::vector<std::string> m_plan;
    ViewState m_view;
    CanvasRecording m_recording;
};

} // namespace dxfcut
