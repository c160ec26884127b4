// Test drawings for the kerf and the cut direction: outlines in hundredths as LINE, ARC and CIRCLE records,
// and the plan split back into its contours.
#pragma once

#include "numbertext.h"
#include "planchecks.h"
#include "plancut.h"
#include "planpass.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace dxfcut::testing {

using Records = std::vector<std::string>;

inline std::string pointText(Point point)
{
    return numberText(point.x) + "," + numberText(point.y);
}

inline std::string lineRecord(Point from, Point to)
{
    return "LINE " + pointText(from) + "," + pointText(to);
}

inline Point atAngle(Point centre, double radius, double degrees)
{
    const double radians = degrees * std::numbers::pi / 180;
    return {centre.x + radius * std::cos(radians), centre.y + radius * std::sin(radians)};
}

// Counter-clockwise from `from` degrees to `to` degrees, as the reader writes an arc.
inline std::string arcRecord(Point centre, double radius, double from, double to)
{
    return "ARC " + pointText(centre) + "," + numberText(radius) + "," + numberText(from) + "," + numberText(to) + "," +
           pointText(atAngle(centre, radius, to)) + "," + pointText(atAngle(centre, radius, from));
}

inline std::string circleRecord(Point centre, double radius)
{
    return "CIRCLE " + pointText(centre) + "," + numberText(radius);
}

// Lines through the corners in turn, the last back to the first.
inline Records polygon(const std::vector<Point>& corners)
{
    Records records;
    for (std::size_t k = 0; k < corners.size(); ++k)
        records.push_back(lineRecord(corners[k], corners[(k + 1) % corners.size()]));
    return records;
}

inline Records rectangle(Point low, Point high)
{
    return polygon({low, {high.x, low.y}, high, {low.x, high.y}});
}

// A rectangle whose top-right corner is rounded with radius `round`.
inline Records roundedRectangle(Point low, Point high, double round)
{
    return {lineRecord(low, {high.x, low.y}), lineRecord({high.x, low.y}, {high.x, high.y - round}),
            arcRecord({high.x - round, high.y - round}, round, 0, 90),
            lineRecord({high.x - round, high.y}, {low.x, high.y}), lineRecord({low.x, high.y}, low)};
}

// A slot along x from `left` to `right` (the centres of its round ends), `width` across.
inline Records slot(Point left, double length, double width)
{
    const double half = width / 2;
    const Point right{left.x + length, left.y};
    return {lineRecord({left.x, left.y - half}, {right.x, right.y - half}), arcRecord(right, half, -90, 90),
            lineRecord({right.x, right.y + half}, {left.x, left.y + half}), arcRecord(left, half, 90, 270)};
}

// The plan's contours: each run of segments between travel marks, and each circle alone.
inline std::vector<std::vector<Cut>> planContours(const std::vector<std::string>& plan)
{
    std::vector<std::vector<Cut>> contours;
    std::vector<Cut> run;
    for (const std::string& record : plan) {
        const RecordKind kind = recordKind(record);
        if (kind == RecordKind::Line || kind == RecordKind::Arc) {
            run.push_back(*readCut(record));
            continue;
        }
        if (!run.empty())
            contours.push_back(run);
        run.clear();
        if (kind == RecordKind::Circle)
            contours.push_back({*readCut(record)});
    }
    if (!run.empty())
        contours.push_back(run);
    return contours;
}

// Points along a cut in its direction, `count` of them past its start, ending at its end.
inline std::vector<Point> samplesOf(const Cut& cut, int count)
{
    std::vector<Point> points;
    for (int step = 0; step <= count; ++step) {
        const double fraction = static_cast<double>(step) / count;
        if (const LineCut* line = std::get_if<LineCut>(&cut)) {
            const Point from = line->start();
            const Point to = line->end();
            points.push_back({from.x + (to.x - from.x) * fraction, from.y + (to.y - from.y) * fraction});
        } else if (const ArcCut* arc = std::get_if<ArcCut>(&cut)) {
            const double sweep = arc->arc.sweep();
            const double from = arc->reversed ? arc->arc.startAngle : arc->arc.startAngle + sweep;
            points.push_back(
                atAngle(arc->arc.centre, arc->arc.radius, from + (arc->reversed ? sweep : -sweep) * fraction));
        } else {
            const Circle circle = std::get<CircleCut>(cut).circle;
            points.push_back(atAngle(circle.centre, circle.radius, 90 - 360 * fraction));
        }
    }
    return points;
}

// The plan of one layer with the options, and what the kerf compensation counted.
struct PlannedLayer {
    std::vector<std::string> plan;
    KerfFigures kerf;
};

inline PlannedLayer planWith(const Records& bodies, const AdvancedOptions& options)
{
    SharedState state;
    state.Options = options;
    for (const std::string& body : bodies)
        state.List1.append(body);
    PassResult result = extendPlan(state);
    return {state.List6.lines(), std::move(result.kerf)};
}

inline AdvancedOptions kerfOf(double width)
{
    AdvancedOptions options;
    options.kerf = true;
    options.kerfWidth = width;
    return options;
}

} // namespace dxfcut::testing
