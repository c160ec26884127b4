// A spatial index over the chaining pool: which waiting segments have an end near a point.
#pragma once

#include "planrecord.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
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
// query looks at the 3 x 3 cells around its point, so a touching end can never hide in a cell that is not
// searched, however the division rounds. Segments with identical ends form one group: they pass or fail
// every test together, so a pile of copies costs one test, not one per copy.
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

    // The record leaves the pool.
    void remove(int record);
    bool inPool(int record) const { return m_inPool[static_cast<std::size_t>(record)]; }
    // The ends of an indexed record, read from its group: a search that just found the record has the group
    // at hand.
    const SegmentEnds& endsOf(int record) const
    {
        return m_groups[static_cast<std::size_t>(m_groupOf[static_cast<std::size_t>(record)])].ends;
    }

    // The earliest pool position among the indexed records in the pool that have an end near `at` and
    // whose ends `accepts` takes; -1 when there is none. `accepts` must only take ends of which one
    // touches `at`.
    template <typename Accepts>
    int earliest(Point at, Accepts&& accepts);

private:
    struct CellKey {
        std::int64_t x = 0;
        std::int64_t y = 0;
        bool operator==(const CellKey&) const = default;
    };
    // The groups of a cell are m_cellGroups[begin, end), ordered by the groups' first member.
    struct Cell {
        CellKey key;
        std::uint32_t begin = 0;
        std::uint32_t end = 0;
        std::uint32_t front = 0; // groups before it are all spent
        std::uint32_t spent = 0; // spent groups still in the cell
    };
    // The records with these ends, linked in ascending order through m_nextInGroup.
    struct Group {
        SegmentEnds ends;
        int firstMember = -1;
        int lastMember = -1;
        int firstLeft = -1; // members before it have left the pool; -1 when all have
        int left = 0;       // members still in the pool
        std::array<int, 2> cells{-1, -1};
    };

    void makeGroups(const std::vector<SegmentEnds>& ends, const std::vector<bool>& indexed);
    void placeGroupsByCell();
    CellKey cellOf(Point point) const;
    std::size_t firstSlot(CellKey key) const;
    int findCell(CellKey key) const;
    int addCell(CellKey key);
    void addToCell(Group& group, Point end);
    void listGroupsInCells();
    int firstMemberInPool(Group& group);
    void groupSpent(const Group& group);
    Cell* skipSpent(int cell);

    double m_cellSize;
    std::vector<bool> m_inPool;
    std::vector<int> m_groupOf;     // -1: not indexed
    std::vector<int> m_nextInGroup; // the next record with the same ends, -1 after the last
    std::vector<Group> m_groups;
    std::vector<Cell> m_cells;
    // The open-addressed table of the cells: a cell's index, or -1 for a free place; a power of two of them,
    // at most half taken. Small, so that the many searches that find an empty cell stay in the cache.
    std::vector<int> m_slots;
    std::vector<int> m_cellGroups;
    std::vector<int> m_groupByEnds;   // while the groups are made: the open-addressed table of their ends
    std::vector<int> m_byFirstMember; // the groups in order of their first member
    std::vector<std::pair<std::uint64_t, int>> m_placeOrder; // while the groups are laid out
    std::vector<Group> m_placedGroups;                       // while the groups are laid out
};

template <typename Accepts>
int SegmentIndex::earliest(Point at, Accepts&& accepts)
{
    const CellKey centre = cellOf(at);
    int best = -1;
    for (std::int64_t dx = -1; dx <= 1; ++dx) {
        for (std::int64_t dy = -1; dy <= 1; ++dy) {
            Cell* cell = skipSpent(findCell({centre.x + dx, centre.y + dy}));
            if (!cell)
                continue;
            for (std::uint32_t k = cell->front; k < cell->end; ++k) {
                Group& group = m_groups[static_cast<std::size_t>(m_cellGroups[k])];
                // Groups come in order of their first member, and no member in the pool is earlier.
                if (best >= 0 && group.firstMember >= best)
                    break;
                const int member = firstMemberInPool(group);
                if (member >= 0 && (best < 0 || member < best) && accepts(group.ends))
                    best = member;
            }
        }
    }
    return best;
}

} // namespace dxfcut
