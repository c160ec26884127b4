// Curves read and planned against lines of the same number, and the biarc fit's arcs against a plain subdivision.
#include "benchports.h"
#include "biarc.h"
#include "bspline.h"
#include "dxfreader.h"
#include "ellipse.h"
#include "filesystem.h"
#include "messagebox.h"
#include "numbertext.h"
#include "planbylayer.h"
#include "sharedstate.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>
#include <memory>
#include <numbers>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace dxfcut {
namespace {

using bench::DiscardingFileSystem;
using bench::SilentMessageBox;

constexpr int kCurves = 1000;
constexpr int kControls = 8;
constexpr double kTolerance = 0.01;

enum class Bend { Gentle, Uneven, Wavy };

// A clamped cubic of eight control points 12 apart, each curve in a place of its own: a gentle bend, the same
// bend made uneven by up to 1 at each control point, or a zigzag of control points up to 6 off the line.
BSplineData splineOf(int index, Bend shape, std::mt19937& random)
{
    std::uniform_real_distribution<double> jitter(-1, 1);
    BSplineData data;
    data.degree = 3;
    data.knots = {0, 0, 0, 0, 0.2, 0.4, 0.6, 0.8, 1, 1, 1, 1};
    const double x = 100.0 * (index % 40);
    const double y = 30.0 * (index / 40);
    for (int control = 0; control < kControls; ++control) {
        const double bend = 8 * std::sin(control * std::numbers::pi / 7);
        const double height = shape == Bend::Wavy     ? 6 * jitter(random)
                              : shape == Bend::Uneven ? bend + jitter(random)
                                                      : bend;
        data.controls.push_back({x + 12.0 * control, y + height});
    }
    return data;
}

std::string pair(int code, const std::string& value)
{
    return (code < 10 ? "  " : code < 100 ? " " : "") + std::to_string(code) + "\r\n" + value + "\r\n";
}

std::string splineDrawing(const std::vector<BSplineData>& splines)
{
    std::string text = pair(0, "SECTION") + pair(2, "ENTITIES");
    for (const BSplineData& spline : splines) {
        text += pair(0, "SPLINE") + pair(5, "2A") + pair(100, "AcDbEntity") + pair(8, "1") + pair(100, "AcDbSpline") +
                pair(70, "8") + pair(71, "3") + pair(72, "12") + pair(73, "8") + pair(74, "0") + pair(42, "0.0000001") +
                pair(43, "0.0000001");
        for (const double knot : spline.knots)
            text += pair(40, numberText(knot));
        for (const Point& control : spline.controls)
            text += pair(10, numberText(control.x)) + pair(20, numberText(control.y)) + pair(30, "0.0");
    }
    return text + pair(0, "ENDSEC") + pair(0, "EOF");
}

// The same number of lines, each from the first to the last control point of its spline.
std::string lineDrawing(const std::vector<BSplineData>& splines)
{
    std::string text = pair(0, "SECTION") + pair(2, "ENTITIES");
    for (const BSplineData& spline : splines)
        text += pair(0, "LINE") + pair(5, "2A") + pair(100, "AcDbEntity") + pair(8, "1") + pair(100, "AcDbLine") +
                pair(10, numberText(spline.controls.front().x)) + pair(20, numberText(spline.controls.front().y)) +
                pair(30, "0.0") + pair(11, numberText(spline.controls.back().x)) +
                pair(21, numberText(spline.controls.back().y)) + pair(31, "0.0");
    return text + pair(0, "ENDSEC") + pair(0, "EOF");
}

// The fastest of a few reads and plans of the drawing, in seconds, with the records it made.
double planSeconds(const std::string& drawing, int& records)
{
    double fastest = INFINITY;
    for (int run = 0; run < 5; ++run) {
        DiscardingFileSystem files(drawing);
        SilentMessageBox messages;
        SharedState state;
        state.XScale = 100;
        state.YScale = 100;
        state.DrawingFileName = "drawing.dxf";
        state.Options.curves = true;
        const auto start = std::chrono::steady_clock::now();
        const PlanSummary summary = PlanByLayer(state, files, messages, "");
        const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
        fastest = std::min(fastest, taken.count());
        const auto lines = summary.read.read.find("LINE");
        records = lines == summary.read.read.end() ? 0 : lines->second;
        for (const auto& [kind, count] : summary.read.curves)
            records += count.arcs + count.lines;
    }
    return fastest;
}

// The fastest of a few reads alone, in seconds.
double readSeconds(const std::string& drawing)
{
    double fastest = INFINITY;
    ReadOptions options;
    options.curves = true;
    for (int run = 0; run < 5; ++run) {
        std::istringstream input(drawing);
        WorkingList records("List1");
        const auto start = std::chrono::steady_clock::now();
        readDrawing(input, 100, 100, records, options);
        const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
        fastest = std::min(fastest, taken.count());
    }
    return fastest;
}

// The fastest of a few fits of every curve alone, without the reading of their numbers and the records.
double fitSeconds(const std::vector<BSplineData>& splines)
{
    double fastest = INFINITY;
    for (int run = 0; run < 5; ++run) {
        long pieces = 0;
        const auto start = std::chrono::steady_clock::now();
        for (const BSplineData& spline : splines)
            pieces += static_cast<long>(fitArcs(BSpline(spline), kTolerance).shapes.size());
        const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
        fastest = std::min(fastest, pieces > 0 ? taken.count() : INFINITY);
    }
    return fastest;
}

struct ArcCounts {
    long fitted = 0;
    long uniform = 0;
};

void addCounts(ArcCounts& counts, const PlaneCurve& curve)
{
    const CurveFit fit = fitArcs(curve, kTolerance);
    counts.fitted += fit.arcs + fit.lines;
    counts.uniform += uniformArcCount(curve, kTolerance, 4096);
}

void printArcRatio(const char* name, const ArcCounts& counts, int curves)
{
    std::cout << name << ": " << static_cast<double>(counts.fitted) / curves << " pieces a curve fitted, "
              << static_cast<double>(counts.uniform) / curves << " arcs a curve in equal spans: ratio "
              << static_cast<double>(counts.fitted) / static_cast<double>(counts.uniform) << '\n';
}

} // namespace
} // namespace dxfcut

int main()
{
    using namespace dxfcut;
    const struct {
        Bend shape;
        const char* name;
    } bends[] = {{Bend::Gentle, "gently bent"}, {Bend::Uneven, "unevenly bent"}, {Bend::Wavy, "wavy"}};
    for (const auto& [shape, name] : bends) {
        std::mt19937 random(2026);
        std::vector<BSplineData> splines;
        for (int index = 0; index < kCurves; ++index)
            splines.push_back(splineOf(index, shape, random));
        int splineRecords = 0;
        int lineRecords = 0;
        const double splineTime = planSeconds(splineDrawing(splines), splineRecords);
        const double lineTime = planSeconds(lineDrawing(splines), lineRecords);
        std::cout << kCurves << " " << name << " cubic splines of " << kControls
                  << " control points, read and planned: " << splineTime * 1000 << " ms (" << splineRecords
                  << " records)\n"
                  << kCurves << " lines, read and planned: " << lineTime * 1000 << " ms (" << lineRecords
                  << " records)\n"
                  << "ratio: " << splineTime / lineTime << " (to stay under 10)\n";
        std::cout << "read alone: " << readSeconds(splineDrawing(splines)) * 1000 << " ms against "
                  << readSeconds(lineDrawing(splines)) * 1000 << " ms; fitting alone: " << fitSeconds(splines) * 1000
                  << " ms\n";
        ArcCounts splineCounts;
        for (const BSplineData& spline : splines)
            addCounts(splineCounts, BSpline(spline));
        printArcRatio(name, splineCounts, kCurves);
    }

    ArcCounts ellipseCounts;
    const int ellipses = 50;
    for (int index = 0; index < ellipses; ++index) {
        EllipseData ellipse;
        ellipse.majorAxis = {20 * std::cos(index * 0.1), 20 * std::sin(index * 0.1)};
        ellipse.ratio = 0.05 + 0.95 * index / (ellipses - 1);
        ellipse.end = 2 * std::numbers::pi;
        addCounts(ellipseCounts, Ellipse(ellipse));
    }
    printArcRatio("ellipses of major axis 20, ratios 0.05 to 1", ellipseCounts, ellipses);
    return 0;
}
