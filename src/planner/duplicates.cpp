// Copies and overlaps among a layer's lines, arcs and circles, found before the chaining so each is cut once.
#include "duplicates.h"

#include "circlegrid.h"
#include "duplicatearcs.h"
#include "duplicatelines.h"
#include "planrecord.h"

#include <algorithm>
#include <optional>

namespace dxfcut {
namespace {

double lengthOf(const Segment& segment)
{
    if (const Line* line = std::get_if<Line>(&segment))
        return line->length();
    const ArcRecord& arc = std::get<ArcRecord>(segment);
    return arc.radius * std::min(arc.sweep(), 360.0);
}

// A circle within the tolerance of an earlier one of the layer is left out whole.
void removeRepeatedCircles(const std::vector<std::string>& bodies, double tolerance,
                           std::vector<DuplicateOutcome>& outcomes)
{
    CircleGrid kept(tolerance);
    std::vector<Circle> circles;
    for (std::size_t index = 0; index < bodies.size(); ++index) {
        if (selectionKind(bodies[index]) != RecordKind::Circle)
            continue;
        const Circle circle = readCircle(bodies[index]);
        bool repeated = false;
        kept.near(circle.centre, circle.radius, [&](int item) {
            const Circle& other = circles[static_cast<std::size_t>(item)];
            repeated = repeated || kept.same(circle.centre, circle.radius, other.centre, other.radius);
        });
        if (repeated) {
            outcomes[index] = {{}, {circle}, circle.length(), false};
            continue;
        }
        kept.add(circle.centre, circle.radius, static_cast<int>(circles.size()));
        circles.push_back(circle);
    }
}

DuplicateRemoval gathered(const std::vector<DuplicateOutcome>& outcomes)
{
    DuplicateRemoval removal;
    DuplicatesFound& found = removal.found;
    for (const DuplicateOutcome& outcome : outcomes) {
        removal.bodies.insert(removal.bodies.end(), outcome.bodies.begin(), outcome.bodies.end());
        if (outcome.whole)
            continue;
        found.removed.insert(found.removed.end(), outcome.removed.begin(), outcome.removed.end());
        found.savedLength += outcome.saved;
        ++(outcome.bodies.empty() ? found.removedWhole : found.shortened);
    }
    return removal;
}

} // namespace

DuplicateRemoval removeDuplicates(const std::vector<std::string>& bodies, double tolerance)
{
    std::vector<DuplicateOutcome> outcomes(bodies.size());
    std::vector<std::optional<Segment>> segments(bodies.size());
    std::vector<std::size_t> order;
    for (std::size_t index = 0; index < bodies.size(); ++index) {
        const RecordKind kind = selectionKind(bodies[index]);
        outcomes[index] = {{bodies[index]}, {}, 0, true};
        if (kind == RecordKind::Line || kind == RecordKind::Arc) {
            segments[index] = readSegment(bodies[index]);
            order.push_back(index);
        }
    }
    // The longer record keeps what two share, so that a record never loses a stretch in its middle to a
    // shorter one; of equal ones the earlier in the drawing.
    std::vector<double> lengths(bodies.size(), 0);
    for (const std::size_t index : order)
        lengths[index] = lengthOf(*segments[index]);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return lengths[a] > lengths[b]; });
    LineOverlaps lines(tolerance);
    ArcOverlaps arcs(tolerance);
    for (const std::size_t index : order) {
        if (const Line* line = std::get_if<Line>(&*segments[index]))
            outcomes[index] = lines.take(*line, bodies[index]);
        else
            outcomes[index] = arcs.take(std::get<ArcRecord>(*segments[index]), bodies[index]);
    }
    removeRepeatedCircles(bodies, tolerance, outcomes);
    return gathered(outcomes);
}

std::vector<std::string> cutOnce(const std::vector<std::string>& bodies, double tolerance, DuplicatesFound& found)
{
    DuplicateRemoval removal = removeDuplicates(bodies, tolerance);
    found.removedWhole += removal.found.removedWhole;
    found.shortened += removal.found.shortened;
    found.savedLength += removal.found.savedLength;
    found.removed.insert(found.removed.end(), removal.found.removed.begin(), removal.found.removed.end());
    return std::move(removal.bodies);
}

} // namespace dxfcut
