// 全圖: the quadrant view and the scale under which the whole plan fits into the drawing square.
#include "viewfit.h"

#include "planrecord.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace dxfcut {
namespace {

constexpr double kFilledShare = 0.95;
constexpr double kOpeningScale = 0.5;

void include(PlanBox& box, double x, double y)
{
    box.left = std::min(box.left, x);
    box.right = std::max(box.right, x);
    box.bottom = std::min(box.bottom, y);
    box.top = std::max(box.top, y);
}

// The arc is drawn counter-clockwise from a50 to a51 (through 0 degrees when a51 is smaller): its end points
// S and E and every axis direction the sweep passes bound it. The record's own end points, not the angles
// through ANG, whose constant would put the end at 90 degrees a hair left of the centre.
void includeArc(PlanBox& box, const ArcRecord& arc)
{
    const double start = arc.startAngle;
    const double end = arc.endAngle < start ? arc.endAngle + 360 : arc.endAngle;
    if (!(end > start)) // the preview draws nothing for an empty sweep
        return;
    include(box, arc.atStartAngle.x, arc.atStartAngle.y);
    include(box, arc.atEndAngle.x, arc.atEndAngle.y);
    for (double axis = std::ceil(start / 90) * 90; axis <= end; axis += 90) {
        const long quarter = (std::lround(axis / 90) % 4 + 4) % 4; // 0 right, 1 up, 2 left, 3 down
        const double cosine = quarter == 0 ? 1 : quarter == 2 ? -1 : 0;
        const double sine = quarter == 1 ? 1 : quarter == 3 ? -1 : 0;
        include(box, arc.centre.x + arc.radius * cosine, arc.centre.y + arc.radius * sine);
    }
}

double fitted(double squareSide, double extent, double current)
{
    return extent > 0 ? std::min(current, kFilledShare * squareSide / extent) : current;
}

} // namespace

PlanBox planBox(const WorkingList& plan)
{
    PlanBox box; // holds the plan origin from the start
    for (const std::string& record : plan.lines()) {
        switch (recordKind(record)) {
        case RecordKind::Line: {
            const LineRecord line = readLine(record);
            include(box, line.start.x, line.start.y);
            include(box, line.end.x, line.end.y);
            break;
        }
        case RecordKind::Arc: includeArc(box, readArc(record)); break;
        case RecordKind::Circle: {
            const CircleRecord circle = readCircle(record);
            include(box, circle.centre.x - circle.radius, circle.centre.y - circle.radius);
            include(box, circle.centre.x + circle.radius, circle.centre.y + circle.radius);
            break;
        }
        default: break;
        }
    }
    return box;
}

FitView fitWholePlan(const WorkingList& plan, double squareWidth, double squareHeight)
{
    const PlanBox box = planBox(plan);
    const bool right = box.left >= 0, left = box.right <= 0, up = box.bottom >= 0, down = box.top <= 0;
    int mode = 5;
    if (right && up)
        mode = 1;
    else if (left && up)
        mode = 2;
    else if (left && down)
        mode = 3;
    else if (right && down)
        mode = 4;
    const double width = std::max(box.right, -box.left);
    const double height = std::max(box.top, -box.bottom);
    const double side = mode == 5 ? 0.5 : 1.0; // all four quadrants: the origin sits in the middle
    if (!(width > 0) && !(height > 0))
        return {mode, kOpeningScale};
    const double scale = fitted(side * squareWidth, width, std::numeric_limits<double>::infinity());
    return {mode, fitted(side * squareHeight, height, scale)};
}

} // namespace dxfcut
