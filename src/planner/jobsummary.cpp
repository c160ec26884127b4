// The whole job before it runs: what is cut, how far the tool travels, how long the cutting takes.
#include "jobsummary.h"

#include "commandlines.h"
#include "numbertext.h"
#include "planrecord.h"
#include "segmentindex.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dxfcut {
namespace {

// As the emission sweeps it: an end angle below the start angle goes once round.
double arcLength(const ArcRecord& arc)
{
    const double endAngle = arc.endAngle < arc.startAngle ? arc.endAngle + 360 : arc.endAngle;
    return arc.radius * (endAngle - arc.startAngle) * std::numbers::pi / 180;
}

struct Cut {
    Point start;
    Point end;
    double length = 0;
};

// Hundredths, as the records hold them.
Cut cutOf(const std::string& record, RecordKind kind)
{
    if (kind == RecordKind::Circle) {
        const CircleRecord circle = readCircle(record);
        const Point top{circle.centre.x, circle.centre.y + circle.radius};
        return {top, top, 2 * std::numbers::pi * circle.radius};
    }
    const SegmentEnds ends = segmentEnds(record);
    const bool reversed = isReversed(record);
    const Point start = reversed ? ends.second : ends.first;
    const Point end = reversed ? ends.first : ends.second;
    const double length = kind == RecordKind::Arc ? arcLength(readArc(record)) : distance(start, end);
    return {start, end, length};
}

void addPlan(const std::vector<std::string>& plan, JobSummary& summary)
{
    Point at{0, 0};
    bool afterMark = false;
    double cut = 0;
    double travel = 0;
    for (const std::string& record : plan) {
        const RecordKind kind = recordKind(record);
        if (kind == RecordKind::TravelMark || kind == RecordKind::Other) {
            afterMark = afterMark || kind == RecordKind::TravelMark;
            continue;
        }
        const Cut piece = cutOf(record, kind);
        if (afterMark) {
            travel += distance(at, piece.start);
            summary.chains += kind == RecordKind::Circle ? 0 : 1;
        }
        summary.circles += kind == RecordKind::Circle ? 1 : 0;
        cut += piece.length;
        at = piece.end;
        afterMark = false;
    }
    summary.cutLength = cut / kHundredthsPerUnit;
    summary.travelLength = travel / kHundredthsPerUnit;
}

std::optional<double> speedOf(const std::string& text)
{
    const double speed = textToNumber(text);
    return std::isfinite(speed) && speed > 0 ? std::optional<double>(speed) : std::nullopt;
}

} // namespace

JobSummary summarizeJob(const std::vector<std::string>& plan, const std::vector<std::string>& program,
                        const std::string& travelSpeed, const std::string& lowSpeed)
{
    JobSummary summary;
    addPlan(plan, summary);
    summary.travels = static_cast<int>(std::count(program.begin(), program.end(), std::string(kToolDown)));
    summary.programLines = static_cast<int>(program.size());
    const std::optional<double> travelling = speedOf(travelSpeed);
    const std::optional<double> cutting = speedOf(lowSpeed);
    if (travelling && cutting)
        summary.estimatedCuttingSeconds = summary.cutLength / *cutting + summary.travelLength / *travelling;
    return summary;
}

} // namespace dxfcut
