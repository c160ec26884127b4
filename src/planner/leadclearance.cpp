// Whether a lead keeps clear of a layer's contours: every piece of every figure, found through a grid.
#include "leadclearance.h"

#include <algorithm>
#include <cmath>

namespace dxfcut {
namespace {

// However far out a drawing reaches, its longest side spans at most this many cells.
constexpr double kMostCellsPerSide = 256;

} // namespace

LeadClearance::LeadClearance(const std::vector<Figure>& figures, double reach, double tolerance)
    : m_figures(figures), m_tolerance(tolerance)
{
    if (figures.empty())
        return;
    Bounds all = figures.front().bounds;
    for (const Figure& figure : figures)
        all.include(figure.bounds);
    const double side = std::max(all.high.x - all.low.x, all.high.y - all.low.y);
    m_cell = std::max({2 * reach, side / kMostCellsPerSide, 1.0});
    for (std::size_t figure = 0; figure < figures.size(); ++figure) {
        const std::vector<Bounds>& boxes = figures[figure].pieceBounds;
        m_firstPiece.push_back(m_seen.size());
        m_seen.resize(m_seen.size() + boxes.size(), -1);
        for (std::size_t piece = 0; piece < boxes.size(); ++piece) {
            for (long row = cellOf(boxes[piece].low.y); row <= cellOf(boxes[piece].high.y); ++row) {
                for (long column = cellOf(boxes[piece].low.x); column <= cellOf(boxes[piece].high.x); ++column)
                    m_cells.push_back({cellKey(column, row), static_cast<int>(figure), static_cast<int>(piece)});
            }
        }
    }
    std::sort(m_cells.begin(), m_cells.end(), [](const PieceAt& a, const PieceAt& b) { return a.cell < b.cell; });
}

std::int64_t LeadClearance::cellKey(long column, long row) const
{
    return (static_cast<std::int64_t>(row) << 32) ^ (static_cast<std::int64_t>(column) & 0xffffffff);
}

long LeadClearance::cellOf(double value) const
{
    return static_cast<long>(std::clamp(std::floor(value / m_cell), -1e9, 1e9));
}

bool LeadClearance::clear(const Segment& lead, int own, Point start)
{
    ++m_query;
    const Bounds box = pieceBounds(lead);
    const double slack = 2 * m_tolerance;
    for (long row = cellOf(box.low.y - slack); row <= cellOf(box.high.y + slack); ++row) {
        for (long column = cellOf(box.low.x - slack); column <= cellOf(box.high.x + slack); ++column) {
            const std::int64_t key = cellKey(column, row);
            auto at = std::lower_bound(m_cells.begin(), m_cells.end(), key,
                                       [](const PieceAt& piece, std::int64_t cell) { return piece.cell < cell; });
            for (; at != m_cells.end() && at->cell == key; ++at) {
                int& seen =
                    m_seen[m_firstPiece[static_cast<std::size_t>(at->figure)] + static_cast<std::size_t>(at->piece)];
                if (seen == m_query)
                    continue;
                seen = m_query;
                const Segment& piece =
                    m_figures[static_cast<std::size_t>(at->figure)].contour[static_cast<std::size_t>(at->piece)];
                if (touches(lead, piece, at->figure == own, start))
                    return false;
            }
        }
    }
    return true;
}

// The nearest approach of two pieces lies at an end of one of them, where their carriers meet, or where one
// passes nearest to the other's centre: the lead is looked at in exactly those places.
bool LeadClearance::touches(const Segment& lead, const Segment& piece, bool own, Point start)
{
    m_fractions.assign({0.0, 1.0});
    appendMeetings(lead, piece, m_tolerance, m_fractions);
    for (const double fraction : m_fractions) {
        const Point point = pointAlong(lead, fraction);
        if (own && distance(point, start) <= 4 * m_tolerance)
            continue; // where the lead meets its own contour
        if (distanceTo(point, piece) <= m_tolerance)
            return true;
    }
    return false;
}

} // namespace dxfcut
