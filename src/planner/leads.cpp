// Where each closed contour of a layer starts, and the leads on which the tool reaches it and leaves it.
#include "leads.h"

#include "contourrecords.h"
#include "figureassembly.h"
#include "leadclearance.h"
#include "nesting.h"
#include "numbertext.h"
#include "recordfields.h"
#include "startpoint.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <optional>
#include <span>
#include <utility>

namespace dxfcut {
namespace {

constexpr double kShorterLeads[] = {1.0, 0.5, 0.25};

Point plus(Point a, Point b)
{
    return {a.x + b.x, a.y + b.y};
}

Point scaled(Point a, double factor)
{
    return {a.x * factor, a.y * factor};
}

double cross(Point a, Point b)
{
    return a.x * b.y - a.y * b.x;
}

double degreesOf(Point from, Point to)
{
    return std::atan2(to.y - from.y, to.x - from.x) * 180 / std::numbers::pi;
}

// Which way is off the part at a point where the cut runs along `direction`.
struct OffSide {
    bool left = false;
    Point at(Point direction) const
    {
        return left ? Point{-direction.y, direction.x} : Point{direction.y, -direction.x};
    }
};

// A quarter circle of radius `length` about `centre`, from `from` to `to`, running counter-clockwise when
// `counterClockwise`. An arc record runs counter-clockwise from a50 at S to a51 at E and is cut from E to S,
// or reversed from S to E.
ContourRecord quarterArc(const PointText& from, const PointText& to, Point centre, double length, bool counterClockwise,
                         NumberMemo& numbers)
{
    const PointText middle = PointText::of(centre, numbers);
    const MemoText radius = numbers.text(length);
    const PointText& low = counterClockwise ? from : to; // the end at a50
    const PointText& high = counterClockwise ? to : from;
    const double startAngle = degreesOf(middle.at, low.at);
    const MemoText lowAngle = numbers.text(startAngle);
    const MemoText highAngle = numbers.text(startAngle + 90);
    std::string text = joinedRecord(
        "ARC", {middle.x, middle.y, radius.view(), lowAngle.view(), highAngle.view(), high.x, high.y, low.x, low.y},
        counterClockwise);
    // Every field is a number text just written: the arc is what those texts read as.
    ArcRecord arc;
    arc.centre = middle.at;
    arc.radius = radius.value;
    arc.startAngle = lowAngle.value;
    arc.endAngle = highAngle.value;
    arc.atEndAngle = high.at;
    arc.atStartAngle = low.at;
    return {std::move(text), ArcCut{arc, counterClockwise}};
}

// The lead-in from the pierce point to the start, and the lead-out from the end away from the part.
ContourRecord leadIn(const PointText& start, Point direction, Point off, double length, LeadShape shape,
                     NumberMemo& numbers)
{
    if (shape == LeadShape::Line)
        return lineRecord(PointText::of(plus(start.at, scaled(off, length)), numbers), start);
    const Point centre = plus(start.at, scaled(off, length));
    const PointText pierce = PointText::of(plus(centre, scaled(direction, -length)), numbers);
    return quarterArc(pierce, start, centre, length, cross(direction, off) > 0, numbers);
}

ContourRecord leadOut(const PointText& end, Point direction, Point off, double length, LeadShape shape,
                      NumberMemo& numbers)
{
    if (shape == LeadShape::Line)
        return lineRecord(end, PointText::of(plus(end.at, scaled(off, length)), numbers));
    const Point centre = plus(end.at, scaled(off, length));
    const PointText away = PointText::of(plus(centre, scaled(direction, length)), numbers);
    return quarterArc(end, away, centre, length, cross(direction, off) > 0, numbers);
}

// The record's line or arc as its text reads, which its cut was read from.
Segment segmentOf(const ContourRecord& record)
{
    if (const ArcCut* arc = std::get_if<ArcCut>(&record.cut))
        return arc->arc;
    return std::get<LineCut>(record.cut).line;
}

struct ContourPlacement {
    Point pierce;
    bool withLead = false;
};

// The placed contour's texts, taken out of its records and put behind the layer's placed records: they
// are done with once placed.
void putTexts(std::optional<ContourRecord>&& in, std::span<ContourRecord> records, ContourStart& started,
              std::vector<ContourRecord>&& again, std::optional<ContourRecord>&& out, std::vector<std::string>& placed)
{
    if (in)
        placed.push_back(std::move(in->text));
    const std::size_t count = cutCount(records, started);
    for (std::size_t k = 0; k < count; ++k)
        placed.push_back(std::move(cutRecord(records, started, k).text));
    for (ContourRecord& record : again)
        placed.push_back(std::move(record.text));
    if (out)
        placed.push_back(std::move(out->text));
}

class LayerPlacer {
public:
    // The placed contours' records go behind those in `placed`.
    LayerPlacer(const std::vector<Figure>& figures, const LeadRules& rules, std::vector<std::string>& placed)
        : m_figures(figures), m_rules(rules),
          m_clearance(figures, std::max(rules.leadIn, rules.leadOut), rules.tolerance), m_placed(placed)
    {
    }

    // `records` is the contour's, in cutting order; their texts are moved out once it is placed.
    ContourPlacement place(int figure, std::span<ContourRecord> records, bool hole);

private:
    ContourPlacement withoutLead(std::span<ContourRecord> records, StartPlace place);
    std::optional<ContourPlacement> tryPlace(int figure, std::span<ContourRecord> records, ContourStart& started,
                                             std::vector<ContourRecord>& again, const CutEnd& end,
                                             std::optional<Point> centre, OffSide off, double factor);

    const std::vector<Figure>& m_figures;
    const LeadRules& m_rules;
    LeadClearance m_clearance;
    NumberMemo m_numbers;
    std::vector<std::string>& m_placed;
    std::vector<StartPlace> m_places; // kept between contours, as the list of each contour's records is
};

// A hole narrower than twice the lead has no room for one beside its contour: it is pierced at its middle.
bool narrowHole(const Figure& figure, bool hole, double leadIn)
{
    const double narrowest =
        std::min(figure.bounds.high.x - figure.bounds.low.x, figure.bounds.high.y - figure.bounds.low.y);
    return hole && narrowest < 2 * leadIn;
}

// Whether the point lies inside the figure's outline of chords, by the parity of the edges that a ray
// towards +x crosses, each edge's ends counted on one side only.
bool insideOutline(Point point, const std::vector<Point>& outline)
{
    bool inside = false;
    for (std::size_t k = 0; k < outline.size(); ++k) {
        const Point& a = outline[k];
        const Point& b = outline[(k + 1) % outline.size()];
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y))
            inside = !inside;
    }
    return inside;
}

// A circle's centre, or the middle of a chain's box; nothing where that lies outside the contour. The middle
// of a circle cut as two half arcs lies on both arcs' chord, where the arcs alone cannot tell the sides
// apart: the outline's chords decide it there.
std::optional<Point> middleOf(const Figure& figure)
{
    if (figure.kind == FigureKind::Circle)
        return figure.centre;
    const Point middle{(figure.bounds.low.x + figure.bounds.high.x) / 2,
                       (figure.bounds.low.y + figure.bounds.high.y) / 2};
    const bool inside = insideContour(middle, figure.contour) || insideOutline(middle, figure.outline);
    return inside ? std::optional<Point>(middle) : std::nullopt;
}

// The contour from a place without a lead: where none fits, it still starts where the rule puts it.
ContourPlacement LayerPlacer::withoutLead(std::span<ContourRecord> records, StartPlace place)
{
    ContourStart started = startOn(records, place, m_numbers);
    CutEnd end; // no lead leaves where the cut ends
    std::vector<ContourRecord> again = overcutRecords(records, started, m_rules.overcut, end, m_numbers);
    const Point start = started.start.at;
    putTexts(std::nullopt, records, started, std::move(again), std::nullopt, m_placed);
    return {start, false};
}

ContourPlacement LayerPlacer::place(int index, std::span<ContourRecord> records, bool hole)
{
    const Figure& figure = m_figures[static_cast<std::size_t>(index)];
    const OffSide off{runsCounterClockwise(records, figure, m_numbers) == hole};
    const bool narrow = narrowHole(figure, hole, m_rules.leadIn);
    const std::optional<Point> centre = narrow ? middleOf(figure) : std::nullopt;
    startPlaces(records, figure.kind == FigureKind::Circle, m_places);
    if (const std::optional<StartPlace> chosen = chosenPlace(records, figure, m_rules.chosenStarts))
        m_places.insert(m_places.begin(), *chosen);
    if (narrow && !centre)
        return withoutLead(records, m_places.front());
    for (const StartPlace& place : m_places) {
        ContourStart started = startOn(records, place, m_numbers);
        // Where the cut ends matters only to a lead-out.
        CutEnd end = m_rules.leadOut > 0 ? CutEnd{started.start, started.direction} : CutEnd{};
        std::vector<ContourRecord> again = overcutRecords(records, started, m_rules.overcut, end, m_numbers);
        // From the middle of a hole a lead is as long as it is; beside a contour it may be shortened.
        for (std::size_t shorter = 0; shorter < (centre ? 1 : std::size(kShorterLeads)); ++shorter) {
            const double factor = kShorterLeads[shorter];
            if (std::optional<ContourPlacement> placed =
                    tryPlace(index, records, started, again, end, centre, off, factor))
                return *placed;
        }
    }
    return withoutLead(records, m_places.front());
}

// The contour's texts are moved into the placement once the leads fit, and left as they are otherwise.
std::optional<ContourPlacement> LayerPlacer::tryPlace(int figure, std::span<ContourRecord> records,
                                                      ContourStart& started, std::vector<ContourRecord>& again,
                                                      const CutEnd& end, std::optional<Point> centre, OffSide off,
                                                      double factor)
{
    ContourRecord in = centre ? lineRecord(PointText::of(*centre, m_numbers), started.start)
                              : leadIn(started.start, started.direction, off.at(started.direction),
                                       m_rules.leadIn * factor, m_rules.shape, m_numbers);
    if (!m_clearance.clear(segmentOf(in), figure, started.start.at))
        return std::nullopt;
    std::optional<ContourRecord> out;
    if (m_rules.leadOut > 0) {
        out = centre ? lineRecord(end.at, PointText::of(*centre, m_numbers))
                     : leadOut(end.at, end.direction, off.at(end.direction), m_rules.leadOut * factor, m_rules.shape,
                               m_numbers);
        if (!m_clearance.clear(segmentOf(*out), figure, end.at.at))
            return std::nullopt;
    }
    const Point pierce = cutStart(in.cut);
    putTexts(std::move(in), records, started, std::move(again), std::move(out), m_placed);
    return ContourPlacement{pierce, true};
}

} // namespace

LayerContours closedContours(std::vector<std::string>& pool, const std::vector<Chain>& chains,
                             const std::vector<std::string>& circles, const std::vector<Figure>& figures)
{
    LayerContours contours;
    contours.spans.resize(figures.size());
    std::size_t records = 0;
    for (const Figure& figure : figures)
        records += figure.kind == FigureKind::Circle        ? 2
                   : figure.kind == FigureKind::ClosedChain ? figure.contour.size()
                                                            : 0;
    contours.records.reserve(records);
    NumberMemo numbers;
    for (std::size_t index = 0; index < figures.size(); ++index) {
        const Figure& figure = figures[index];
        const auto source = static_cast<std::size_t>(figure.source);
        const std::size_t first = contours.records.size();
        if (figure.kind == FigureKind::Circle)
            appendCircleRecords(circles[source], Circle{figure.centre, figure.radius}, numbers, contours.records);
        else if (figure.kind == FigureKind::ClosedChain)
            takeChainRecords(pool, chains[source], figure.contour, contours.records);
        contours.spans[index] = {first, contours.records.size() - first};
    }
    return contours;
}

LayerLeads placeLeads(LayerContours contours, std::vector<Figure>& figures, const LeadRules& rules)
{
    LayerLeads leads;
    leads.placed.resize(figures.size());
    leads.inside = figuresInside(figures, rules.tolerance);
    const std::vector<int> depth = nestingDepths(figures, leads.inside);
    leads.records.reserve(contours.records.size() + 3 * figures.size());
    LayerPlacer placer(figures, rules, leads.records);
    // Each contour is placed where its records lie in the layer's list: the texts move from there into the plan.
    const std::span<ContourRecord> all(contours.records);
    for (std::size_t index = 0; index < figures.size(); ++index) {
        const RecordSpan span = contours.spans[index];
        if (figures[index].kind == FigureKind::OpenChain || span.count == 0)
            continue;
        const std::span<ContourRecord> contour = all.subspan(span.first, span.count);
        const std::size_t first = leads.records.size();
        const ContourPlacement placement = placer.place(static_cast<int>(index), contour, depth[index] % 2 == 1);
        leads.placed[index] = {first, leads.records.size() - first};
        (placement.withLead ? leads.withLead : leads.withoutLead) += 1;
        figures[index].joints = {placement.pierce};
    }
    return leads;
}

void appendWithLeads(const std::vector<std::string>& pool, const std::vector<Chain>& chains,
                     const std::vector<std::string>& circles, const std::vector<Figure>& figures,
                     const std::vector<FigureStart>& order, LayerLeads& leads, WorkingList& assembled,
                     WorkingList& plan)
{
    // A plan that starts with this layer is given its room at once; one that grows layer by layer grows as
    // a list does, so that many layers cost no more than one.
    if (plan.count() == 0)
        plan.reserve(
            static_cast<int>(std::min<std::size_t>(leads.records.size() + order.size(), WorkingList::kMaxLines)));
    for (const FigureStart& placed : order) {
        RecordSpan& range = leads.placed[static_cast<std::size_t>(placed.figure)];
        if (range.count == 0) {
            appendFigures(pool, chains, circles, figures, {placed}, assembled, plan);
            continue;
        }
        // Through `assembled` by count only, as a chain goes: a contour that would not fit there stops the
        // pass before any of it reaches the plan.
        assembled.clear();
        if (range.count + 1 > static_cast<std::size_t>(WorkingList::kMaxLines))
            throw ListFullError(assembled.name());
        for (std::size_t k = range.first; k < range.first + range.count; ++k)
            plan.append(std::move(leads.records[k]));
        plan.append(std::string(kTravelMark));
        range.count = 0;
    }
}

} // namespace dxfcut
