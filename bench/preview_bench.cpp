// The preview's redraw of a plan at the list limit on the Qt canvas, against the read of its drawing.
#include "benchports.h"
#include "filesystem.h"
#include "imagecanvas.h"
#include "layergroups.h"
#include "messagebox.h"
#include "op.h"
#include "planpass.h"
#include "previewcontrols.h"
#include "sharedstate.h"
#include "textfiles.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace dxfcut {
namespace {

using bench::DiscardingFileSystem;
using bench::medianSeconds;
using bench::SilentMessageBox;

std::string lineEntity(double x1, double y1, double x2, double y2)
{
    return "0\nLINE\n8\n0\n10\n" + std::to_string(x1) + "\n20\n" + std::to_string(y1) + "\n11\n" + std::to_string(x2) +
           "\n21\n" + std::to_string(y2) + "\n";
}

std::string arcEntity(double x, double y, double start, double end)
{
    return "0\nARC\n8\n0\n10\n" + std::to_string(x) + "\n20\n" + std::to_string(y) + "\n40\n5\n50\n" +
           std::to_string(start) + "\n51\n" + std::to_string(end) + "\n";
}

// One path of 16,000 segments, 7,840 of them half circles: 80 rows there and back, each 98 times a line and
// a half circle, three lines up to the next row, 83 lines up at the end. Its plan has 16,002 records.
// (Its program would not fit in a working list: an arc takes three program lines.)
std::string pathAtTheListLimit()
{
    std::string entities;
    double x = 0, y = 0;
    for (int row = 0; row < 80; ++row) {
        const double way = row % 2 ? -1 : 1;
        for (int unit = 0; unit < 98; ++unit, x += 20 * way) {
            entities += lineEntity(x, y, x + 10 * way, y);
            entities += way > 0 ? arcEntity(x + 15, y, 180, 360) : arcEntity(x - 15, y, 0, 180);
        }
        for (int step = 0; step < (row < 79 ? 3 : 83); ++step, y += 10)
            entities += lineEntity(x, y, x, y + 10);
    }
    return "0\nSECTION\n2\nENTITIES\n" + entities + "0\nENDSEC\n0\nEOF\n";
}

SharedState drawingState()
{
    SharedState shared;
    shared.XScale = 100;
    shared.YScale = 100;
    shared.DrawingFileName = "path.dxf";
    return shared;
}

struct PlannedPath {
    DiscardingFileSystem files;
    SilentMessageBox messages;
    SharedState state = drawingState();
    double read = 0; // seconds, the median of five reads

    PlannedPath()
    {
        files.drawing = pathAtTheListLimit();
        // The plan alone, as a pass makes it: the preview draws only the plan.
        DumpWriter planDumps(files, "");
        OP(state, files, messages, planDumps);
        const std::vector<std::string> records = state.List1.lines();
        state.List1.clear();
        for (const std::string& record : records)
            state.List1.append(std::string(splitLayer(record).body));
        extendPlan(state);
        read = medianSeconds(5, [this] {
            SharedState shared = drawingState();
            DumpWriter dumps(files, "");
            OP(shared, files, messages, dumps);
            benchmark::DoNotOptimize(shared.List1.count());
        });
    }
};

// How each redraw comes about.
enum class Redraw {
    SameView, // the view as it was, as when the window is drawn again
    Zoom,     // a scale of its own every time (in and out by turns), as the wheel does
    Drag,     // the same scale, the view moved by a few pixels (there and back by turns), as the mouse does
};

// The whole plan in view, in the window's picture (569 x 507 pixels at 96 dpi); "to_read" is the median
// redraw over the read.
void redraw(benchmark::State& state, bool orderMarks, Redraw how)
{
    PlannedPath path;
    ViewState view;
    ImageCanvas canvas(QSize(569, 507), 1.0 / 15);
    PreviewControls controls(path.state.List6, view, canvas, path.messages);
    controls.Form_Load();
    controls.fitWholePlan();
    controls.setOrderMarks(orderMarks);
    canvas.image();
    std::vector<double> times;
    bool there = true;
    const QPointF drag = canvas.toPicture(QPointF(3, 2)); // three pixels across and two down
    for (auto _ : state) {
        times.push_back(medianSeconds(1, [&] {
            if (how == Redraw::Zoom)
                controls.zoomAbout(4000, 4000, there ? kZoomInFactor : 1 / kZoomInFactor);
            else if (how == Redraw::Drag)
                controls.pan(there ? drag.x() : -drag.x(), there ? drag.y() : -drag.y());
            else
                controls.redrawSelected();
            benchmark::DoNotOptimize(canvas.image().constBits());
        }));
        there = !there;
    }
    std::nth_element(times.begin(), times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2), times.end());
    state.counters["to_read"] = times[times.size() / 2] / path.read;
    state.counters["read_ms"] = path.read * 1000;
    state.counters["plan_records"] = path.state.List6.count();
}
BENCHMARK_CAPTURE(redraw, plain, false, Redraw::SameView)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(redraw, order_marks, true, Redraw::SameView)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(redraw, zoomed, false, Redraw::Zoom)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(redraw, zoomed_order_marks, true, Redraw::Zoom)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(redraw, dragged, false, Redraw::Drag)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(redraw, dragged_order_marks, true, Redraw::Drag)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace dxfcut

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0); // no screen needed: the canvas is an image
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
