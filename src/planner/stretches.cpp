// Stretches along a record and what is left of one when others cover parts of it, for the duplicate removal.
#include "stretches.h"

#include <algorithm>

namespace dxfcut {

std::vector<Stretch> uncovered(const Stretch& own, std::vector<Stretch> covers, double least)
{
    std::erase_if(covers, [&](const Stretch& cover) {
        return std::min(cover.high.at, own.high.at) - std::max(cover.low.at, own.low.at) <= least;
    });
    if (covers.empty())
        return {own};
    std::sort(covers.begin(), covers.end(), [](const Stretch& a, const Stretch& b) { return a.low.at < b.low.at; });
    std::vector<Stretch> pieces;
    StretchEnd cursor = own.low;
    for (const Stretch& cover : covers) {
        if (cover.low.at - cursor.at > least)
            pieces.push_back({cursor, cover.low});
        if (cover.high.at > cursor.at)
            cursor = cover.high;
    }
    if (own.high.at - cursor.at > least)
        pieces.push_back({cursor, own.high});
    return pieces;
}

std::vector<Stretch> lostBetween(const Stretch& own, const std::vector<Stretch>& pieces)
{
    std::vector<Stretch> lost;
    StretchEnd from = own.low;
    for (const Stretch& piece : pieces) {
        if (piece.low.at > from.at)
            lost.push_back({from, piece.low});
        from = piece.high;
    }
    if (own.high.at > from.at)
        lost.push_back({from, own.high});
    return lost;
}

bool keptWhole(const Stretch& own, const std::vector<Stretch>& pieces)
{
    return pieces.size() == 1 && pieces[0].low.at == own.low.at && pieces[0].high.at == own.high.at;
}

} // namespace dxfcut
