// Whether a lead keeps clear of a layer's contours: every piece of every figure, found through a grid.
#include "leadclearance.h"

#include <algorithm>
#include <cmath>

namespace dxfcut {
namespace {

// However far out a drawing reaches, its longest side spans at most this many cells.
constexpr double kMostCellsPerSide = 512;

} // namespace

LeadClearance::LeadClearance(const std::vector<Figure>& figures, double reach, double tolerance)
    : m_figures(figures), m_tolerance(tolerance), m_seen(figures.size())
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
        m_seen[figure].assign(boxes.size(), -1);
        for (std::size_t piece = 0; piece < boxes.size(); ++piece) {
            for (long row = cellOf(boxes[piece].low.y); row <= cellOf(boxes[piece].high.y); ++row) {
                for (long column = cellOf(boxes[piece].low.x); column <= cellOf(boxes[piece].high.x); ++column)
                    m_cells[cellKey(column, row)].push_back({static_cast<int>(figure), static_cast<int>(piece)});
            }
        }
    }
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
            const auto cell = m_cells.find(cellKey(column, row));
            if (cell == m_cells.end())
                continue;
            for (const PieceAt& at : cell->second) {
                int& seen = m_seen[static_cast<std::size_t>(at.figure)][static_cast<std::size_t>(at.piece)];
                if (seen == m_query)
                    continue;
                seen = m_query;
                const Segment& piece =
                    m_figures[static_cast<std::size_t>(at.figure)].contour[static_cast<std::size_t>(at.piece)];
                if (touches(lead, piece, at.figure == own, start))
                    return false;
            }
        }
    }
    return true;
}

// The nearest approach of two pieces lies at an end of one of them, where their carriers meet, or where one
// passes nearest to the other's centre: the lead is looked at in exactly those places.
bool LeadClearance::touches(const Segment& lead, const Segment& piece, bool own, Point start) const
{
    std::vector<double> fractions{0.0, 1.0};
    appendMeetings(lead, piece, m_tolerance, fractions);
    for (const double fraction : fractions) {
        const Point point = pointAlong(lead, fraction);
        if (own && distance(point, start) <= 4 * m_tolerance)
            continue; // where the lead meets its own contour
        if (distanceTo(point, piece) <= m_tolerance)
            return true;
    }
    return false;
}

} // namespace dxfcut
