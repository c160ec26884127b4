// The plan as the machine will cut it with an axis reversed: the preview draws this one.
#include "mirroredplan.h"

#include "numbertext.h"
#include "planrecord.h"

namespace dxfcut {
namespace {

std::string pointText(Point point, AxisFactors axes)
{
    return numberText(point.x * axes.x) + "," + numberText(point.y * axes.y);
}

std::string mirroredArc(std::string_view record, AxisFactors axes)
{
    const ArcRecord arc = readArc(record);
    bool reversed = isReversed(record);
    Point atStart = arc.atStartAngle;
    Point atEnd = arc.atEndAngle;
    double startAngle = arc.startAngle;
    double endAngle = arc.endAngle;
    if (axes.x * axes.y < 0) {
        // A mirror turns clockwise into counter-clockwise: the cut from E to S is now the reversed cut of
        // the arc whose S is the old E.
        std::swap(atStart, atEnd);
        std::swap(startAngle, endAngle);
        reversed = !reversed;
    }
    return "ARC " + pointText(arc.centre, axes) + "," + numberText(arc.radius) + "," +
           numberText(mirroredAngle(startAngle, axes)) + "," + numberText(mirroredAngle(endAngle, axes)) + "," +
           pointText(atEnd, axes) + "," + pointText(atStart, axes) + (reversed ? ",B" : "");
}

std::string mirroredRecord(const std::string& record, AxisFactors axes)
{
    const std::string mark = isReversed(record) ? ",B" : "";
    switch (recordKind(record)) {
    case RecordKind::Line: {
        const Line line = readLine(record);
        return "LINE " + pointText(line.start, axes) + "," + pointText(line.end, axes) + mark;
    }
    case RecordKind::Circle: {
        const Circle circle = readCircle(record);
        return "CIRCLE " + pointText(circle.centre, axes) + "," + numberText(circle.radius) + mark;
    }
    case RecordKind::Arc: return mirroredArc(record, axes);
    case RecordKind::TravelMark:
    case RecordKind::Other: break;
    }
    return record;
}

} // namespace

Point mirroredPoint(Point point, AxisFactors axes)
{
    return {point.x * axes.x, point.y * axes.y};
}

double mirroredAngle(double degrees, AxisFactors axes)
{
    double angle = degrees;
    if (axes.x < 0)
        angle = 180 - angle;
    if (axes.y < 0)
        angle = -angle;
    while (angle < 0)
        angle += 360;
    while (angle >= 360)
        angle -= 360;
    return angle;
}

std::vector<std::string> mirroredPlan(const std::vector<std::string>& plan, AxisFactors axes)
{
    std::vector<std::string> mirrored;
    mirrored.reserve(plan.size());
    for (const std::string& record : plan)
        mirrored.push_back(mirroredRecord(record, axes));
    return mirrored;
}

std::vector<NearMiss> mirroredNearMisses(const std::vector<NearMiss>& misses, AxisFactors axes)
{
    std::vector<NearMiss> mirrored = misses;
    for (NearMiss& miss : mirrored) {
        miss.first = {miss.first.x * axes.x, miss.first.y * axes.y};
        miss.second = {miss.second.x * axes.x, miss.second.y * axes.y};
    }
    return mirrored;
}

} // namespace dxfcut
