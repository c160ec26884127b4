// Command emission: the plan written out as the cutting program and the drill block.
#include "emission.h"

#include "angles.h"
#include "commandlines.h"
#include "commandnumbers.h"
#include "numbertext.h"
#include "planwalk.h"

#include <algorithm>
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

    Point travelTarget(const Cut& next) const;
    void travel(const Travel& move);
    void cut(const LineCut& piece);
    void cut(const ArcCut& piece);
    void cut(const CircleCut& piece);
    void end() { program.appendCopy(kMotionEnd); }
};

// Where the travel ends, as command numbers: where the next cut starts; for a circle, the top point as its
// quarters are written, the rounded centre plus the rounded radius.
Point Emitter::travelTarget(const Cut& next) const
{
    if (const CircleCut* circle = std::get_if<CircleCut>(&next)) {
        const double radius = textToNumber(circleRadiusText(circle->circle.radius));
        return Point{axes.x * circleCentreCoordinate(circle->circle.centre.x),
                     axes.y * (circleCentreCoordinate(circle->circle.centre.y) + radius)};
    }
    const Point start = cutStart(next);
    return Point{x(start.x), y(start.y)};
}

void Emitter::travel(const Travel& move)
{
    const Point target = travelTarget(move.next);
    std::string toX = positionXLine(target.x);
    std::string toY = positionYLine(target.y);
    for (std::string_view line : {kToolUp, std::string_view(toX), std::string_view(toY), kMotionEnd, kToolDown})
        program.appendCopy(line);
    // The drill block's point is the program's: the same two lines, formed once.
    drill.appendCopy(kWait);
    drill.append(std::move(toX));
    drill.append(std::move(toY));
    drill.appendCopy(kMotionEnd);
}

void Emitter::cut(const LineCut& piece)
{
    const Point to = piece.end();
    program.append(straightMoveLine(x(to.x), y(to.y)));
    end();
}

void Emitter::cut(const ArcCut& piece)
{
    const ArcRecord& arc = piece.arc;
    const double sweep = arc.sweep();
    const ArcDirection direction = piece.reversed ? ArcDirection::CounterClockwise : ArcDirection::Clockwise;
    const Point target = piece.end();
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
void Emitter::cut(const CircleCut& piece)
{
    const Circle& circle = piece.circle;
    const double centreX = circleCentreCoordinate(circle.centre.x);
    const double centreY = circleCentreCoordinate(circle.centre.y);
    const std::string radiusText = circleRadiusText(circle.radius);
    const double radius = textToNumber(radiusText);
    const Point quarters[] = {{centreX + radius, centreY},
                              {centreX, centreY - radius},
                              {centreX - radius, centreY},
                              {centreX, centreY + radius}};
    for (const Point& quarter : quarters)
        program.append(arcLine(ArcDirection::Clockwise, axes.x * quarter.x, axes.y * quarter.y, radiusText));
    end();
}

} // namespace

void emitProgram(const std::vector<std::string>& plan, AxisFactors axes, WorkingList& program, WorkingList& drill,
                 PlanTotals* totals)
{
    program.clear();
    drill.clear();
    // Each plan record makes at most five program lines (a travel, or a circle's four quarters and its end)
    // and one drill point of four lines: room for that much at once spares the lists' moves as they grow.
    const std::size_t records = std::min(plan.size(), static_cast<std::size_t>(WorkingList::kMaxLines));
    program.reserve(static_cast<int>(5 * records + 1));
    drill.reserve(static_cast<int>(4 * records + 1));
    drill.appendCopy(kDrillLabel);
    Emitter emitter{axes, program, drill};
    // The last travel mark has nothing to travel to; the closing "CALL $UP" stands for it.
    for (PlanWalk walk(plan); const std::optional<PlanStep> step = walk.next();) {
        if (totals)
            totals->add(*step);
        if (const Travel* travel = step->travel())
            emitter.travel(*travel);
        else
            std::visit([&emitter](const auto& cut) { emitter.cut(cut); }, *step->cut());
    }
    program.appendCopy(kToolUp);
}

} // namespace dxfcut
