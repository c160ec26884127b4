// Test helpers for plans: plan a layer's records with options, and check the plan's invariants.
#pragma once

#include "planpass.h"
#include "planrecord.h"
#include "segmentindex.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace dxfcut::testing {

using Lines = std::vector<std::string>;

// One planner pass over one layer's record bodies (hundredths) with the given options; the plan (List6).
inline Lines planLayer(const Lines& bodies, const AdvancedOptions& options, Lines earlierPlan = {})
{
    SharedState state;
    state.Options = options;
    for (const std::string& record : earlierPlan)
        state.List6.append(record);
    for (const std::string& body : bodies)
        state.List1.append(body);
    extendPlan(state);
    return state.List6.lines();
}

// An arc record with its end points worked out from its angles, as a reader of the drawing finds them.
inline ArcRecord drawnArc(Point centre, double radius, double from, double to)
{
    ArcRecord arc;
    arc.centre = centre;
    arc.radius = radius;
    arc.startAngle = from;
    arc.endAngle = to;
    const auto at = [&](double degrees) {
        const double radians = degrees * std::numbers::pi / 180;
        return Point{centre.x + radius * std::cos(radians), centre.y + radius * std::sin(radians)};
    };
    arc.atEndAngle = at(to);
    arc.atStartAngle = at(from);
    return arc;
}

inline std::string withoutMark(const std::string& record)
{
    return isReversed(record) ? record.substr(0, record.size() - 2) : record;
}

// Where a plan record's cut starts and ends (hundredths).
inline SegmentEnds cutOf(const std::string& record)
{
    if (recordKind(record) == RecordKind::Circle) {
        const Circle circle = readCircle(record);
        const Point top{circle.centre.x, circle.centre.y + circle.radius};
        return {top, top};
    }
    const SegmentEnds ends = segmentEnds(record);
    return isReversed(record) ? SegmentEnds{ends.second, ends.first} : ends;
}

// The invariants every assembled plan keeps, whatever the options: it starts with "UP", never has two in a
// row, puts one before every circle and before a segment that follows a circle, joins every other segment
// to the end of the cut before it within `tolerance` (hundredths), and ends with "UP" unless its last
// record is a circle. The first broken rule, or an empty text.
inline std::string brokenInvariant(const Lines& plan, double tolerance)
{
    if (plan.empty() || plan.front() != "UP")
        return "the plan does not start with UP";
    for (std::size_t k = 1; k < plan.size(); ++k) {
        const RecordKind kind = recordKind(plan[k]);
        const RecordKind before = recordKind(plan[k - 1]);
        const std::string where = " at " + std::to_string(k) + ": " + plan[k];
        if (kind == RecordKind::TravelMark && before == RecordKind::TravelMark)
            return "two UP in a row" + where;
        if (kind == RecordKind::Circle && before != RecordKind::TravelMark)
            return "a circle without UP" + where;
        if ((kind == RecordKind::Line || kind == RecordKind::Arc) && before == RecordKind::Circle)
            return "a segment straight after a circle" + where;
        if ((kind == RecordKind::Line || kind == RecordKind::Arc) && before != RecordKind::TravelMark &&
            !touchesWithin(cutOf(plan[k - 1]).second, cutOf(plan[k]).first, tolerance))
            return "a segment that does not continue the cut" + where;
        if (kind == RecordKind::Other)
            return "a record of no kind" + where;
    }
    if (plan.back() != "UP" && recordKind(plan.back()) != RecordKind::Circle)
        return "the plan ends neither with UP nor with a circle";
    return {};
}

// The cut records without their marks, sorted: the same for two plans of the same records.
inline Lines sortedRecords(const Lines& plan)
{
    Lines records;
    for (const std::string& record : plan) {
        if (record != "UP")
            records.push_back(withoutMark(record));
    }
    std::sort(records.begin(), records.end());
    return records;
}

// Each run of segments between travel marks as its sorted records, the runs sorted: which segments
// are joined into one cut, whatever the order and direction they are cut in.
inline std::vector<Lines> sortedRuns(const Lines& plan)
{
    std::vector<Lines> runs;
    Lines run;
    const auto close = [&] {
        if (!run.empty())
            runs.push_back(run);
        run.clear();
    };
    for (const std::string& record : plan) {
        const RecordKind kind = recordKind(record);
        if (kind == RecordKind::Line || kind == RecordKind::Arc) {
            run.push_back(withoutMark(record));
            std::sort(run.begin(), run.end());
        } else {
            close();
        }
    }
    close();
    std::sort(runs.begin(), runs.end());
    return runs;
}

} // namespace dxfcut::testing
