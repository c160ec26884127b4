// A layer's chains and circles as the stages after the cutting order take them: records in cutting order.
#include "cutcontour.h"

#include "figureassembly.h"
#include "nesting.h"

#include <algorithm>
#include <utility>

namespace dxfcut {

std::vector<int> nestingDepths(const std::vector<Figure>& figures, double tolerance)
{
    return nestingDepths(figures, figuresInside(figures, tolerance));
}

CutContour& ContourSlots::add(FigureKind kind, int depth, int turn)
{
    if (m_used == m_slots.size())
        m_slots.emplace_back();
    CutContour& contour = m_slots[m_used++];
    contour.kind = kind;
    contour.depth = depth;
    contour.turn = turn;
    contour.records.clear();
    contour.cuts.clear();
    return contour;
}

void ContourSlots::add(CutContour&& contour)
{
    if (m_used == m_slots.size())
        m_slots.emplace_back();
    std::swap(m_slots[m_used++], contour);
}

void placeContour(std::vector<std::string>& pool, const std::vector<PoolSegment>& segments,
                  const std::vector<Chain>& chains, std::vector<std::string>& circles, const Figure& figure, int joint,
                  int depth, CutContour& contour)
{
    const auto source = static_cast<std::size_t>(figure.source);
    contour.kind = figure.kind;
    contour.depth = depth;
    contour.turn = 0;
    contour.records.clear();
    contour.cuts.clear();
    if (figure.kind == FigureKind::Circle) {
        // The figure's centre and radius are the circle's record as read.
        contour.records.push_back({std::move(circles[source]), false});
        contour.cuts.push_back(CircleCut{Circle{figure.centre, figure.radius}});
        return;
    }
    // From its first joint a chain is cut as it was built.
    const Chain turned = joint != 0 ? placedChain(chains[source], figure.kind, joint) : Chain{};
    const Chain& links = joint != 0 ? turned : chains[source];
    contour.records.reserve(links.size());
    contour.cuts.reserve(links.size());
    for (const ChainLink& link : links) {
        const auto record = static_cast<std::size_t>(link.record);
        contour.records.push_back({std::move(pool[record]), link.reversed});
        contour.cuts.push_back(segmentCut(segments[record].segment, link.reversed));
    }
}

std::vector<Cut> cutsOf(const CutContour& contour)
{
    if (contour.cuts.size() == contour.records.size())
        return contour.cuts;
    std::vector<Cut> cuts;
    for (const PlacedRecord& record : contour.records) {
        if (contour.kind == FigureKind::Circle)
            cuts.push_back(CircleCut{readCircle(record.text)});
        else
            cuts.push_back(segmentCut(readSegment(record.text), record.reversed));
    }
    return cuts;
}

void appendContour(CutContour& contour, WorkingList& assembled, WorkingList& plan)
{
    if (contour.kind == FigureKind::Circle) {
        plan.append(std::string(kTravelMark));
        plan.append(std::move(contour.records.front().text));
        return;
    }
    // Through `assembled` by count only, as a chain goes: a contour that would not fit there stops the
    // pass before any of it reaches the plan.
    assembled.clear();
    if (contour.records.size() + 1 > static_cast<std::size_t>(WorkingList::kMaxLines))
        throw ListFullError(assembled.name());
    for (PlacedRecord& record : contour.records) {
        if (record.reversed)
            record.text.append(",B");
        plan.append(std::move(record.text));
    }
    plan.append(std::string(kTravelMark));
}

} // namespace dxfcut
