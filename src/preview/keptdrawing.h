// A drawing of the plan kept for the plan and view it was made for, replayed while neither changes.
#pragma once

#include "canvas.h"
#include "viewmapping.h"
#include "workinglist.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace dxfcut {

// Drawing the same plan in the same view again puts down the picture the canvas kept of the first drawing,
// instead of reading the plan and drawing every arc's one-degree segments once more. Used with one canvas.
class KeptDrawing {
public:
    // Puts on `canvas` what `draw` puts on a canvas for this plan and view: `draw` runs into a picture that
    // the canvas keeps the first time and whenever the plan or the view's mapping (scale, square, quadrant,
    // drag) has changed, or the canvas could not put the picture down as it was (it changed its size).
    void draw(const WorkingList& plan, const ViewState& view, Canvas& canvas, const std::function<void(Canvas&)>& draw);

private:
    bool keptFor(const WorkingList& plan, const ViewState& view, const Canvas& canvas) const;

    std::vector<std::string> m_plan;
    ViewState m_view;
    std::unique_ptr<CanvasPicture> m_picture;
};

} // namespace dxfcut
