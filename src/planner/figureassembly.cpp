// A layer's chains and circles appended to the plan in their cutting order.
#include "figureassembly.h"

#include "planassembly.h"
#include "plancut.h"

#include <algorithm>

namespace dxfcut {

Chain placedChain(const Chain& chain, FigureKind kind, int joint)
{
    Chain placed = chain;
    if (kind == FigureKind::OpenChain && joint == 1) {
        std::reverse(placed.begin(), placed.end());
        for (ChainLink& link : placed)
            link.reversed = !link.reversed;
    } else if (kind == FigureKind::ClosedChain) {
        std::rotate(placed.begin(), placed.begin() + joint, placed.end());
    }
    return placed;
}

void appendFigures(const std::vector<std::string>& pool, const std::vector<Chain>& chains,
                   const std::vector<std::string>& circles, const std::vector<Figure>& figures,
                   const std::vector<FigureStart>& order, WorkingList& assembled, WorkingList& plan)
{
    for (const FigureStart& placed : order) {
        const Figure& figure = figures[static_cast<std::size_t>(placed.figure)];
        const auto source = static_cast<std::size_t>(figure.source);
        if (figure.kind == FigureKind::Circle) {
            plan.append(std::string(kTravelMark));
            plan.append(circles[source]);
            continue;
        }
        appendChain(pool, placedChain(chains[source], figure.kind, placed.joint), assembled, plan);
    }
}

Point planEndPoint(const std::vector<std::string>& plan)
{
    // From the back, since a plan grows by whole layers and only its last cut counts. A segment is read as
    // the chaining reads it, the way the plan's records were made.
    for (auto record = plan.rbegin(); record != plan.rend(); ++record) {
        switch (recordKind(*record)) {
        case RecordKind::Circle: return readCircle(*record).top();
        case RecordKind::Line:
        case RecordKind::Arc: return cutEnd(segmentCut(readSegment(*record), isReversed(*record)));
        default: break;
        }
    }
    return {0, 0};
}

} // namespace dxfcut
