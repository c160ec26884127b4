// OP: the read of the chosen drawing into List1, with its dump TRY1.txt.
#include "op.h"

#include <algorithm>
#include <cmath>

namespace dxfcut {
namespace {

// What the advanced options ask of the reader. A polyline's arc must end within the chaining
// tolerance of its vertices (in record units), and never further off than the plain touch rule allows.
ReadOptions readOptions(const SharedState& state)
{
    ReadOptions options;
    options.polylines = state.Options.polylines;
    options.blocks = state.Options.blocks;
    const double smallerScale = std::min(std::fabs(state.XScale), std::fabs(state.YScale));
    options.endTolerance = std::min(options.endTolerance, state.Options.tolerance * smallerScale);
    return options;
}

ReadReport unopenedDrawing(const std::string& path)
{
    ReadReport report;
    report.failed = true;
    report.failure = path.empty() ? "尚未選擇圖檔" : "無法開啟圖檔 " + path;
    return report;
}

void showFailure(const ReadReport& report, const WorkingList& list, MessageBox& messages)
{
    if (report.listFull)
        messages.show(listFullMessage(list.name()), MessageButtons::Ok, kMessageTitle);
    else
        messages.show("失敗", MessageButtons::Ok, kProgramTitle);
}

} // namespace

ReadReport OP(SharedState& state, FileSystem& files, MessageBox& messages, DumpWriter& dumps)
{
    state.List1.clear();
    const auto drawing = files.openRead(state.DrawingFileName);
    const ReadReport report = drawing
                                  ? readDrawing(*drawing, state.XScale, state.YScale, state.List1, readOptions(state))
                                  : unopenedDrawing(state.DrawingFileName);
    if (report.failed) {
        // Nothing of a partly read drawing may reach the planner, and TRY1.txt keeps the last good read.
        state.List1.clear();
        showFailure(report, state.List1, messages);
        return report;
    }
    dumps.dump("TRY1.txt", state.List1.lines());
    return report;
}

} // namespace dxfcut
