// Stretches along a record and what is left of one when others cover parts of it, for the duplicate removal.
#include "duplicatespans.h"

#include "extrusion.h"

#include <algorithm>

namespace dxfcut {

std::vector<Span> uncovered(const Span& own, std::vector<Span> covers, double least)
{
    std::erase_if(covers, [&](const Span& cover) {
        return std::min(cover.high.at, own.high.at) - std::max(cover.low.at, own.low.at) <= least;
    });
    if (covers.empty())
        return {own};
    std::sort(covers.begin(), covers.end(), [](const Span& a, const Span& b) { return a.low.at < b.low.at; });
    std::vector<Span> pieces;
    Bound cursor = own.low;
    for (const Span& cover : covers) {
        if (cover.low.at - cursor.at > least)
            pieces.push_back({cursor, cover.low});
        if (cover.high.at > cursor.at)
            cursor = cover.high;
    }
    if (own.high.at - cursor.at > least)
        pieces.push_back({cursor, own.high});
    return pieces;
}

std::vector<Span> lostBetween(const Span& own, const std::vector<Span>& pieces)
{
    std::vector<Span> lost;
    Bound from = own.low;
    for (const Span& piece : pieces) {
        if (piece.low.at > from.at)
            lost.push_back({from, piece.low});
        from = piece.high;
    }
    if (own.high.at > from.at)
        lost.push_back({from, own.high});
    return lost;
}

bool keptWhole(const Span& own, const std::vector<Span>& pieces)
{
    return pieces.size() == 1 && pieces[0].low.at == own.low.at && pieces[0].high.at == own.high.at;
}

double foldedAngle(double degrees)
{
    const double folded = wholeTurnAngle(degrees);
    return folded >= 360 ? 0 : folded;
}

} // namespace dxfcut
