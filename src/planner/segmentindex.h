// A spatial index over the chaining pool: which waiting segments have an end near a point.
#pragma once

#include "planrecord.h"

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace dxfcut {

// Two points touch when they differ by less than this on each axis (hundredths of a drawing unit).
inline constexpr double kTouchTolerance = 0.01;
// The join tolerance of the advanced options is in drawing units; its default must land on exactly the
// record tolerance above, or drawings would chain differently with the options untouched.
inline constexpr double kHundredthsPerUnit = 100;
static_assert(0.0001 * kHundredthsPerUnit == kTouchTolerance);

// Two points touch when both coordinate differences are strictly below `tolerance` (hundredths).
bool touchesWithin(Point a, Point b, double tolerance);

// Segments are bucketed by the cells of their two ends. A cell is twice the touch tolerance wide and a
// search looks at the 3 x 3 cells around its point, so a touching end can never hide in a cell that is not
// searched, however the division rounds. Segments with identical ends form one group: they pass or fail
// every test together, so a pile of copies costs one test, not one per copy.
// Groups and cells are laid out in the order of the cells, column by column, whatever order the pool lists
// the segments in, and every cell knows its occupied neighbours: a chain that walks from end to end reads
// memory near what it read last and looks nothing up. The index is built around one radix sort of the
// ends, linear in the pool.
class SegmentIndex {
public:
    // Indexes every record whose `indexed` flag is set; all records start out in the pool. `tolerance` is
    // the touch tolerance in hundredths, positive and finite.
    SegmentIndex(const std::vector<SegmentEnds>& ends, const std::vector<bool>& indexed,
                 double tolerance = kTouchTolerance);
    // An empty index, for rebuild().
    SegmentIndex() : m_cellSize(2 * kTouchTolerance) {}

    // Indexes another pool as the constructor would, in the memory this index already holds: a planner
    // that indexes layer after layer, or pool after pool, writes into memory it has used before instead of
    // fresh pages.
    void rebuild(const std::vector<SegmentEnds>& ends, const std::vector<bool>& indexed,
                 double tolerance = kTouchTolerance);

    // What a search found: a record's pool position and its group; -1 in both when nothing.
    struct Found {
        int record = -1;
        int group = -1;
    };

    // The record leaves the pool.
    void remove(int record);
    // The record a search just found leaves the pool.
    void take(Found found);
    bool inPool(int record) const { return m_inPool[static_cast<std::size_t>(record)]; }
    // The group of an indexed record, -1 for one that is not indexed.
    int groupOf(int record) const { return m_groupOf[static_cast<std::size_t>(record)]; }
    const SegmentEnds& endsOfGroup(int group) const { return m_groups[static_cast<std::size_t>(group)].ends; }

    // The earliest pool position among the indexed records in the pool that have an end near `at` and
    // whose ends `accepts` takes. `accepts` must only take ends of which one touches `at`. Each of the 3 x 3
    // cells is looked up by a binary search: for a point the index does not hold, such as the end of a
    // seed that is not indexed.
    template <typename Accepts>
    Found earliest(Point at, Accepts&& accepts);
    // The same search around an end of a group (its second point, or its first), whose cell and
    // neighbouring cells the index already knows.
    template <typename Accepts>
    Found earliestAtEnd(int group, bool second, Accepts&& accepts);

private:
    // Cells are ordered by column, then row.
    struct CellKey {
        std::int64_t x = 0;
        std::int64_t y = 0;
        auto operator<=>(const CellKey&) const = default;
    };
    // The groups of a cell are m_cellGroups[begin, end), ordered by the groups' first member; its occupied
    // neighbours m_neighbours[neighboursBegin, neighboursEnd).
    struct Cell {
        std::uint32_t begin = 0;
        std::uint32_t end = 0;
        std::uint32_t front = 0; // groups before it are all spent
        std::uint32_t spent = 0; // spent groups still in the cell
        std::uint32_t neighboursBegin = 0;
        std::uint32_t neighboursEnd = 0;
    };
    // The records with these ends, linked in ascending order through m_nextInGroup.
    struct Group {
        SegmentEnds ends;
        int firstMember = -1;
        int lastMember = -1;
        int firstLeft = -1; // members before it have left the pool; -1 when all have
        int left = 0;       // members still in the pool
        // The cells of the first and the second point; the second -1 when both lie in one cell.
        std::array<int, 2> cells{-1, -1};
    };
    // While the index is built: one end of an indexed record (the record times two, plus one for its
    // second point) and the place of the end's cell in the order of cells.
    struct EndOfRecord {
        std::uint64_t order = 0;
        std::uint32_t recordEnd = 0;
    };

    // How the ends were put in order of their cells: by one number per cell, column by column from `low`,
    // `rows` numbers to a column, or (far out) by the cells themselves.
    struct CellNumbering {
        bool byNumber = true;
        CellKey low;
        std::int64_t rows = 1;
        std::uint64_t numberOf(CellKey cell) const;
        CellKey cellOf(std::uint64_t number) const;
    };

    CellKey cellOf(Point point) const;
    CellNumbering numberCells(const std::vector<SegmentEnds>& ends, const std::vector<bool>& indexed);
    CellNumbering sortEndsByCell(const std::vector<SegmentEnds>& ends, const std::vector<bool>& indexed);
    void makeGroupsAndCells(const std::vector<SegmentEnds>& ends, const CellNumbering& numbering);
    void groupFirstPoints(const std::vector<SegmentEnds>& ends, std::size_t first, std::size_t last);
    int groupInCell(const SegmentEnds& ends, std::size_t cellGroups, std::size_t firstEnds);
    void joinGroup(int group, int record);
    void listGroupsInCells();
    int findCell(CellKey key) const;
    void findNeighbours();
    int firstMemberInPool(Group& group);
    void groupSpent(const Group& group);
    Cell* skipSpent(int cell);
    template <typename Accepts>
    void searchCell(int cell, Found& best, Accepts& accepts);

    double m_cellSize;
    std::vector<bool> m_inPool;
    std::vector<int> m_groupOf;     // -1: not indexed
    std::vector<int> m_nextInGroup; // the next record with the same ends, -1 after the last
    std::vector<Group> m_groups;    // in the order of the cells of their first points
    std::vector<Cell> m_cells;      // in the order of their keys
    std::vector<CellKey> m_cellKeys;
    std::vector<int> m_cellGroups;
    std::vector<int> m_neighbours;
    // While the index is built: the cells of the records' ends (two for each record), the ends in the
    // order of their cells with the radix sort's second buffer, and the open-addressed table of a crowded
    // cell's groups by their ends.
    std::vector<CellKey> m_endCells;
    std::vector<EndOfRecord> m_endsByCell;
    std::vector<EndOfRecord> m_endsBuffer;
    std::vector<int> m_groupByEnds;
};

template <typename Accepts>
void SegmentIndex::searchCell(int index, Found& best, Accepts& accepts)
{
    const Cell* cell = skipSpent(index);
    if (!cell)
        return;
    for (std::uint32_t k = cell->front; k < cell->end; ++k) {
        const int groupIndex = m_cellGroups[k];
        Group& group = m_groups[static_cast<std::size_t>(groupIndex)];
        // Groups come in order of their first member, and no member in the pool is earlier.
        if (best.record >= 0 && group.firstMember >= best.record)
            break;
        const int member = firstMemberInPool(group);
        if (member >= 0 && (best.record < 0 || member < best.record) && accepts(group.ends))
            best = {member, groupIndex};
    }
}

template <typename Accepts>
SegmentIndex::Found SegmentIndex::earliest(Point at, Accepts&& accepts)
{
    const CellKey centre = cellOf(at);
    Found best;
    for (std::int64_t dx = -1; dx <= 1; ++dx) {
        for (std::int64_t dy = -1; dy <= 1; ++dy)
            searchCell(findCell({centre.x + dx, centre.y + dy}), best, accepts);
    }
    return best;
}

template <typename Accepts>
SegmentIndex::Found SegmentIndex::earliestAtEnd(int group, bool second, Accepts&& accepts)
{
    const std::array<int, 2>& cells = m_groups[static_cast<std::size_t>(group)].cells;
    const int centre = second && cells[1] >= 0 ? cells[1] : cells[0];
    Found best;
    searchCell(centre, best, accepts);
    const Cell& cell = m_cells[static_cast<std::size_t>(centre)];
    for (std::uint32_t k = cell.neighboursBegin; k < cell.neighboursEnd; ++k)
        searchCell(m_neighbours[k], best, accepts);
    return best;
}

} // namespace dxfcut
