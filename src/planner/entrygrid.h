// A grid over the joints of a layer's figures: the nearest start of a cut still to be made.
#pragma once

#include "figures.h"

#include <cmath>
#include <cstddef>
#include <vector>

namespace dxfcut {

struct NearestEntry {
    int figure = -1; // -1: no figure was eligible
    int joint = 0;
    double distance = 0;
};

class EntryGrid {
public:
    // Every joint of every figure, in cells about as many as the joints; `from` lies inside the grid too.
    EntryGrid(const std::vector<Figure>& figures, Point from);

    // The figure is cut: its joints are dropped as the search meets them.
    void retire(int figure) { m_retired[static_cast<std::size_t>(figure)] = true; }

    // The nearest joint to `at` among figures not retired for which `eligible(figure)` holds; on equal
    // distances the lower figure, then the lower joint. `at` must lie inside the grid's bounds.
    template <typename Eligible>
    NearestEntry nearest(Point at, Eligible&& eligible);

private:
    struct Entry {
        Point point;
        int figure = 0;
        int joint = 0;
    };
    std::vector<Entry>* cellAt(long column, long row);
    long columnOf(double x) const;
    long rowOf(double y) const;
    template <typename Eligible>
    void searchCell(std::vector<Entry>& cell, Point at, Eligible& eligible, NearestEntry& best);

    Point m_low;
    double m_cellSize = 1;
    long m_columns = 1;
    long m_rows = 1;
    std::vector<std::vector<Entry>> m_cells;
    std::vector<bool> m_retired;
};

// For every figure, the `count` figures (fewer where there are not so many) with the joints nearest to its
// first joint, nearest first: the moves of the travel's improvement look among these only.
std::vector<std::vector<int>> nearestNeighbours(const std::vector<Figure>& figures, Point from, int count);

template <typename Eligible>
void EntryGrid::searchCell(std::vector<Entry>& cell, Point at, Eligible& eligible, NearestEntry& best)
{
    std::erase_if(cell, [this](const Entry& entry) { return m_retired[static_cast<std::size_t>(entry.figure)]; });
    for (const Entry& entry : cell) {
        if (!eligible(entry.figure))
            continue;
        const double apart = dxfcut::distance(entry.point, at);
        const bool better = best.figure < 0 || apart < best.distance ||
                            (apart == best.distance &&
                             (entry.figure < best.figure || (entry.figure == best.figure && entry.joint < best.joint)));
        if (better)
            best = {entry.figure, entry.joint, apart};
    }
}

template <typename Eligible>
NearestEntry EntryGrid::nearest(Point at, Eligible&& eligible)
{
    const long column = columnOf(at.x);
    const long row = rowOf(at.y);
    NearestEntry best;
    const long lastRing = std::max(m_columns, m_rows);
    for (long ring = 0; ring <= lastRing; ++ring) {
        for (long dx = -ring; dx <= ring; ++dx) {
            // The ring's cells only: the top and bottom rows whole, the columns between at both sides.
            const bool edgeColumn = dx == -ring || dx == ring;
            for (long dy = -ring; dy <= ring; dy += edgeColumn ? 1 : 2 * std::max(ring, 1L)) {
                if (std::vector<Entry>* cell = cellAt(column + dx, row + dy))
                    searchCell(*cell, at, eligible, best);
            }
        }
        // Any joint beyond this ring is at least `ring` cells away from `at`.
        if (best.figure >= 0 && best.distance <= static_cast<double>(ring) * m_cellSize)
            break;
    }
    return best;
}

} // namespace dxfcut
