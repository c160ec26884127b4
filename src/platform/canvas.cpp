// The preview's drawing area as the logic sees it: a kept picture is a recording unless the area has its own.
#include "canvas.h"

#include "canvasrecording.h"

namespace dxfcut {
namespace {

struct RecordedPicture : CanvasPicture {
    CanvasRecording recording;
};

} // namespace

std::unique_ptr<CanvasPicture> Canvas::keep(const std::function<void(Canvas&)>& draw)
{
    auto picture = std::make_unique<RecordedPicture>();
    draw(picture->recording);
    return picture;
}

void Canvas::place(const CanvasPicture& picture)
{
    if (const auto* recorded = dynamic_cast<const RecordedPicture*>(&picture))
        recorded->recording.replay(*this);
}

} // namespace dxfcut
