// Command emission: the plan written out as the cutting program and the drill block.
#include "emission.h"

#include "angles.h"
#include "commandlines.h"
#include "commandnumbers.h"
#include "numbertext.h"
#include "planrecord.h"

#include <cmath>
#include <optional>
#include <string_view>

namespace dxfcut {
namespace {

struct Emitter {
    AxisFactors axes;
    WorkingList& program;
    WorkingList& drill;

    double x(double hundredths) const { return commandCoordinate(hundredths, axes.x); }
    double y(double hundredths) const { return commandCoordinate(hundredths, axes.y); }

    std::optional<Point> travelTarget(std::string_view next) const;
    void travel(Point target);
    void line(std::string_view record);
    void arc(std::string_view record);
    void circle(std::string_view record);
    void end() { program.append(std::string(kMotionEnd)); }
};

// Where the travel before a record ends, as command numbers: where its cut starts, or a circle's top.
std::optional<Point> Emitter::travelTarget(std::string_view next) const
{
    const bool reversed = isReversed(next);
    switch (selectionKind(next)) {
    case RecordKind::Circle: {
        const CircleRecord circle = readCircle(next);
        const double radius = textToNumber(circleRadiusText(circle.radius));
        return Point{axes.x * circleCentreCoordinate(circle.centre.x),
                     axes.y * (circleCentreCoordinate(circle.centre.y) + radius)};
    }
    case RecordKind::Line: {
        const LineRecord line = readLine(next);
        const Point start = reversed ? line.end : line.start;
        return Point{x(start.x), y(start.y)};
    }
    case RecordKind::Arc: {
        const ArcRecord arc = readArc(next);
        const Point start = reversed ? arc.atStartAngle : arc.atEndAngle;
        return Point{x(start.x), y(start.y)};
    }
    default:
        return std::nullopt;
    }
}

void Emitter::travel(Point target)
{
    const std::string toX = positionXLine(target.x);
    const std::string toY = positionYLine(target.y);
    for (std::string_view line : {kToolUp, std::string_view(toX), std::string_view(toY), kMotionEnd, kToolDown})
        program.append(std::string(line));
    for (std::string_view line : {kWait, std::string_view(toX), std::string_view(toY), kMotionEnd})
        drill.append(std::string(line));
}

void Emitter::line(std::string_view record)
{
    const LineRecord line = readLine(record);
    const Point to = isReversed(record) ? line.start : line.end;
    program.append(straightMoveLine(x(to.x), y(to.y)));
    end();
}

void Emitter::arc(std::string_view record)
{
    const ArcRecord arc = readArc(record);
    double endAngle = arc.endAngle;
    if (endAngle < arc.startAngle)
        endAngle += 360;
    const double sweep = endAngle - arc.startAngle;
    const bool reversed = isReversed(record);
    const ArcDirection direction = reversed ? ArcDirection::CounterClockwise : ArcDirection::Clockwise;
    const Point target = reversed ? arc.atEndAngle : arc.atStartAngle;
    const std::string radius = numberText(arcRadius(arc.radius));
    // An end point and a radius leave the controller two arcs to choose from; an arc over a quarter turn
    // goes through its middle point first, so no line of it is past half a turn. ANG's own constant
    // places that point.
    if (sweep > 90) {
        const double middle = ANG(arc.startAngle + sweep / 2);
        const Point through{arc.centre.x + arc.radius * std::cos(middle), arc.centre.y + arc.radius * std::sin(middle)};
        program.append(arcLine(direction, x(through.x), y(through.y), radius));
    }
    program.append(arcLine(direction, x(target.x), y(target.y), radius));
    end();
}

// Four clockwise quarters from the top point, where the travel left the tool, back to it.
void Emitter::circle(std::string_view record)
{
    const CircleRecord circle = readCircle(record);
    const double centreX = circleCentreCoordinate(circle.centre.x);
    const double centreY = circleCentreCoordinate(circle.centre.y);
    const std::string radiusText = circleRadiusText(circle.radius);
    const double radius = textToNumber(radiusText);
    const Point quarters[] = {{centreX + radius, centreY}, {centreX, centreY - radius},
                              {centreX - radius, centreY}, {centreX, centreY + radius}};
    for (const Point& quarter : quarters)
        program.append(arcLine(ArcDirection::Clockwise, axes.x * quarter.x, axes.y * quarter.y, radiusText));
    end();
}

} // namespace

void emitProgram(const std::vector<std::string>& plan, AxisFactors axes, WorkingList& program, WorkingList& drill)
{
    program.clear();
    drill.clear();
    drill.append(std::string(kDrillLabel));
    Emitter emitter{axes, program, drill};
    for (std::size_t position = 0; position < plan.size(); ++position) {
        const std::string& record = plan[position];
        switch (recordKind(record)) {
        case RecordKind::TravelMark:
            // The last mark has nothing to travel to; the closing "CALL $UP" stands for it.
            if (position + 1 < plan.size()) {
                if (const auto target = emitter.travelTarget(plan[position + 1]))
                    emitter.travel(*target);
            }
            break;
        case RecordKind::Line: emitter.line(record); break;
        case RecordKind::Arc: emitter.arc(record); break;
        case RecordKind::Circle: emitter.circle(record); break;
        case RecordKind::Other: break;
        }
    }
    program.append(std::string(kToolUp));
}

} // namespace dxfcut
