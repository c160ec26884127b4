// A spatial index over the chaining pool: which waiting segments have an end near a point.
#include "segmentindex.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

namespace dxfcut {
namespace {

// Far out, every point falls into the same border cell and is still compared exactly; beyond about
// 1e14 hundredths neighbouring doubles are more than the tolerance apart anyway.
constexpr double kLastCell = 1e15;

std::uint64_t mix(std::uint64_t value)
{
    value ^= value >> 33;
    value *= 0xff51afd7ed558ccdULL;
    value ^= value >> 33;
    value *= 0xc4ceb9fe1a85ec53ULL;
    value ^= value >> 33;
    return value;
}

// Segments are the same for the chaining when their four coordinates are the same doubles.
struct EndsKey {
    std::array<std::uint64_t, 4> bits{};
    // Word by word: a comparison of the whole array calls memcmp for every probe.
    bool operator==(const EndsKey& other) const
    {
        return bits[0] == other.bits[0] && bits[1] == other.bits[1] && bits[2] == other.bits[2] &&
               bits[3] == other.bits[3];
    }
};

std::size_t endsHash(const EndsKey& key)
{
    std::uint64_t hash = 0;
    for (std::uint64_t bits : key.bits)
        hash = mix(hash ^ bits);
    return static_cast<std::size_t>(hash);
}

EndsKey endsKey(const SegmentEnds& ends)
{
    return {{std::bit_cast<std::uint64_t>(ends.first.x), std::bit_cast<std::uint64_t>(ends.first.y),
             std::bit_cast<std::uint64_t>(ends.second.x), std::bit_cast<std::uint64_t>(ends.second.y)}};
}

// A power of two at least twice `entries`, so that an open-addressed table stays at most half full.
std::size_t tableSize(std::size_t entries)
{
    return std::bit_ceil(std::max<std::size_t>(16, 2 * entries));
}

std::int64_t cellCoordinate(double value, double cellSize)
{
    const double cell = std::floor(value / cellSize);
    if (std::isnan(cell))
        return 0;
    return static_cast<std::int64_t>(std::clamp(cell, -kLastCell, kLastCell));
}

// How many ends ahead a pass over the ends in the order of their cells asks for the records it will read.
constexpr std::size_t kReadAhead = 16;

// Sorts by `keyOf`, keeping the order of equal keys: passes of 11 bits over the lowest `bits` bits of the
// key, each skipped when every item has the same digit there.
template <typename Item, typename KeyOf>
void radixSort(std::vector<Item>& items, std::vector<Item>& buffer, int bits, KeyOf keyOf)
{
    constexpr int kDigitBits = 11;
    constexpr std::uint64_t kDigitMask = (std::uint64_t{1} << kDigitBits) - 1;
    buffer.resize(items.size());
    std::array<std::size_t, kDigitMask + 1> counts{};
    for (int shift = 0; shift < bits; shift += kDigitBits) {
        counts.fill(0);
        for (const Item& item : items)
            ++counts[(keyOf(item) >> shift) & kDigitMask];
        if (std::find(counts.begin(), counts.end(), items.size()) != counts.end())
            continue;
        std::size_t next = 0;
        for (std::size_t& count : counts)
            next += std::exchange(count, next);
        for (const Item& item : items)
            buffer[counts[(keyOf(item) >> shift) & kDigitMask]++] = item;
        items.swap(buffer);
    }
}

} // namespace

bool touchesWithin(Point a, Point b, double tolerance)
{
    return std::fabs(a.x - b.x) < tolerance && std::fabs(a.y - b.y) < tolerance;
}

SegmentIndex::SegmentIndex(const std::vector<SegmentEnds>& ends, const std::vector<bool>& indexed, double tolerance)
{
    rebuild(ends, indexed, tolerance);
}

void SegmentIndex::rebuild(const std::vector<SegmentEnds>& ends, const std::vector<bool>& indexed, double tolerance)
{
    m_cellSize = 2 * tolerance;
    m_inPool.assign(ends.size(), true);
    m_groupOf.assign(ends.size(), -1);
    m_nextInGroup.assign(ends.size(), -1);
    makeGroupsAndCells(ends, sortEndsByCell(ends, indexed));
    listGroupsInCells();
    findNeighbours();
}

SegmentIndex::CellKey SegmentIndex::cellOf(Point point) const
{
    return {cellCoordinate(point.x, m_cellSize), cellCoordinate(point.y, m_cellSize)};
}

std::uint64_t SegmentIndex::CellNumbering::numberOf(CellKey cell) const
{
    return static_cast<std::uint64_t>((cell.x - low.x) * rows + (cell.y - low.y + 1));
}

SegmentIndex::CellKey SegmentIndex::CellNumbering::cellOf(std::uint64_t number) const
{
    const auto column = static_cast<std::int64_t>(number / static_cast<std::uint64_t>(rows));
    const auto row = static_cast<std::int64_t>(number % static_cast<std::uint64_t>(rows));
    return {low.x + column, low.y + row - 1};
}

// The cells of the indexed records' ends, and how to number them. Where the cells of the pool span few
// enough columns and rows, a cell's place in the order of cells is one number; far out they are ordered
// by the cells themselves.
SegmentIndex::CellNumbering SegmentIndex::numberCells(const std::vector<SegmentEnds>& ends,
                                                      const std::vector<bool>& indexed)
{
    m_endCells.resize(2 * ends.size());
    CellKey low{std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::max()};
    CellKey high{std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::min()};
    for (std::size_t record = 0; record < ends.size(); ++record) {
        if (!indexed[record])
            continue;
        const CellKey first = cellOf(ends[record].first), second = cellOf(ends[record].second);
        m_endCells[2 * record] = first;
        m_endCells[2 * record + 1] = second;
        low = {std::min({low.x, first.x, second.x}), std::min({low.y, first.y, second.y})};
        high = {std::max({high.x, first.x, second.x}), std::max({high.y, first.y, second.y})};
    }
    // A row above the highest and one below the lowest, so that a cell's neighbours never wrap round into
    // the next column. Cells lie within +-1e15, so none of this overflows.
    CellNumbering numbering{true, low, high.y < low.y ? 1 : high.y - low.y + 3};
    numbering.byNumber = high.x < low.x || high.x - low.x < (std::int64_t{1} << 61) / numbering.rows;
    return numbering;
}

// The ends of the indexed records in the order of their cells, the ends of one cell in pool order, radix
// sorted by their numbers; a record whose two ends share a cell is there once, by its first point.
SegmentIndex::CellNumbering SegmentIndex::sortEndsByCell(const std::vector<SegmentEnds>& ends,
                                                         const std::vector<bool>& indexed)
{
    const CellNumbering numbering = numberCells(ends, indexed);
    m_endsByCell.clear();
    std::uint64_t highest = 0;
    const auto add = [&](std::size_t recordEnd) {
        const std::uint64_t number = numbering.byNumber ? numbering.numberOf(m_endCells[recordEnd]) : 0;
        m_endsByCell.push_back({number, static_cast<std::uint32_t>(recordEnd)});
        highest = std::max(highest, number);
    };
    for (std::size_t record = 0; record < ends.size(); ++record) {
        if (!indexed[record])
            continue;
        add(2 * record);
        if (!(m_endCells[2 * record + 1] == m_endCells[2 * record]))
            add(2 * record + 1);
    }
    if (numbering.byNumber) {
        radixSort(m_endsByCell, m_endsBuffer, static_cast<int>(std::bit_width(highest)),
                  [](const EndOfRecord& end) { return end.order; });
    } else {
        std::stable_sort(m_endsByCell.begin(), m_endsByCell.end(), [this](const EndOfRecord& a, const EndOfRecord& b) {
            return m_endCells[a.recordEnd] < m_endCells[b.recordEnd];
        });
    }
    return numbering;
}

// Each run of ends in one cell becomes the cell (its `begin` and `end` for now the run in m_endsByCell),
// and the first points in it the groups, in pool order: groups lie in the order of cells, so that a chain
// walking from cell to cell reads groups near each other in memory, whatever order the pool lists them in.
void SegmentIndex::makeGroupsAndCells(const std::vector<SegmentEnds>& ends, const CellNumbering& numbering)
{
    const auto sameCell = [&](const EndOfRecord& a, const EndOfRecord& b) {
        return numbering.byNumber ? a.order == b.order : m_endCells[a.recordEnd] == m_endCells[b.recordEnd];
    };
    // At most one group per record and one cell per end: reserved, so that neither is copied as it grows.
    m_groups.clear();
    m_groups.reserve(m_endsByCell.size());
    m_cells.clear();
    m_cells.reserve(m_endsByCell.size());
    m_cellKeys.clear();
    m_cellKeys.reserve(m_endsByCell.size());
    for (std::size_t first = 0; first < m_endsByCell.size();) {
        std::size_t last = first + 1;
        while (last < m_endsByCell.size() && sameCell(m_endsByCell[last], m_endsByCell[first]))
            ++last;
        m_cells.push_back({static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(last), 0, 0, 0, 0});
        m_cellKeys.push_back(numbering.byNumber ? numbering.cellOf(m_endsByCell[first].order)
                                                : m_endCells[m_endsByCell[first].recordEnd]);
        groupFirstPoints(ends, first, last);
        first = last;
    }
}

// The groups of the records whose first points are among the ends [first, last) of the newest cell.
void SegmentIndex::groupFirstPoints(const std::vector<SegmentEnds>& ends, std::size_t first, std::size_t last)
{
    const auto cell = static_cast<int>(m_cells.size() - 1);
    const auto firstEnds =
        static_cast<std::size_t>(std::count_if(m_endsByCell.begin() + static_cast<std::ptrdiff_t>(first),
                                               m_endsByCell.begin() + static_cast<std::ptrdiff_t>(last),
                                               [](const EndOfRecord& end) { return end.recordEnd % 2 == 0; }));
    const std::size_t cellGroups = m_groups.size();
    for (std::size_t k = first; k < last; ++k) {
        // The records come in the order of their cells, not of the pool: asked for ahead, their ends are in
        // the cache when they are copied into their groups.
        if (k + kReadAhead < m_endsByCell.size())
            __builtin_prefetch(&ends[m_endsByCell[k + kReadAhead].recordEnd / 2]);
        if (m_endsByCell[k].recordEnd % 2 != 0)
            continue;
        const auto record = static_cast<int>(m_endsByCell[k].recordEnd / 2);
        const SegmentEnds& recordEnds = ends[static_cast<std::size_t>(record)];
        int group = groupInCell(recordEnds, cellGroups, firstEnds);
        if (group < 0) {
            group = static_cast<int>(m_groups.size());
            m_groups.push_back({recordEnds, record, -1, record, 0, {cell, -1}});
        }
        joinGroup(group, record);
    }
}

// The group among the cell's (its groups from `cellGroups` on) with exactly these ends, or -1: identical
// ends have one first cell. A cell of few first points is searched through; a crowded one (a pile of
// copies, a star) through a table of its own, made as the cell's first record asks.
int SegmentIndex::groupInCell(const SegmentEnds& ends, std::size_t cellGroups, std::size_t firstEnds)
{
    constexpr std::size_t kFewEnds = 16;
    if (firstEnds == 1)
        return -1;
    const EndsKey key = endsKey(ends);
    if (firstEnds <= kFewEnds) {
        for (std::size_t group = cellGroups; group < m_groups.size(); ++group) {
            if (endsKey(m_groups[group].ends) == key)
                return static_cast<int>(group);
        }
        return -1;
    }
    if (m_groups.size() == cellGroups)
        m_groupByEnds.assign(tableSize(firstEnds), -1);
    const std::size_t mask = m_groupByEnds.size() - 1;
    std::size_t place = endsHash(key) & mask;
    while (m_groupByEnds[place] >= 0) {
        if (endsKey(m_groups[static_cast<std::size_t>(m_groupByEnds[place])].ends) == key)
            return m_groupByEnds[place];
        place = (place + 1) & mask;
    }
    // Not there: the caller makes it next, as this index.
    m_groupByEnds[place] = static_cast<int>(m_groups.size());
    return -1;
}

void SegmentIndex::joinGroup(int group, int record)
{
    Group& owner = m_groups[static_cast<std::size_t>(group)];
    if (owner.lastMember >= 0)
        m_nextInGroup[static_cast<std::size_t>(owner.lastMember)] = record;
    owner.lastMember = record;
    ++owner.left;
    m_groupOf[static_cast<std::size_t>(record)] = group;
}

// Each cell's groups in one array: a group is listed by the ends of its first member (its copies lie in the
// same cells), and the ends of a cell come in pool order, so its groups come in order of their first member.
void SegmentIndex::listGroupsInCells()
{
    m_cellGroups.clear();
    m_cellGroups.reserve(m_endsByCell.size());
    for (std::size_t index = 0; index < m_cells.size(); ++index) {
        Cell& cell = m_cells[index];
        const auto begin = static_cast<std::uint32_t>(m_cellGroups.size());
        for (std::uint32_t k = cell.begin; k < cell.end; ++k) {
            if (k + kReadAhead < m_endsByCell.size())
                __builtin_prefetch(&m_groupOf[m_endsByCell[k + kReadAhead].recordEnd / 2]);
            const std::uint32_t recordEnd = m_endsByCell[k].recordEnd;
            const int record = static_cast<int>(recordEnd / 2);
            const int group = m_groupOf[static_cast<std::size_t>(record)];
            Group& owner = m_groups[static_cast<std::size_t>(group)];
            if (owner.firstMember != record)
                continue;
            m_cellGroups.push_back(group);
            if (recordEnd % 2 != 0)
                owner.cells[1] = static_cast<int>(index);
        }
        cell.begin = cell.front = begin;
        cell.end = static_cast<std::uint32_t>(m_cellGroups.size());
    }
}

int SegmentIndex::findCell(CellKey key) const
{
    const auto found = std::lower_bound(m_cellKeys.begin(), m_cellKeys.end(), key);
    return found != m_cellKeys.end() && *found == key ? static_cast<int>(found - m_cellKeys.begin()) : -1;
}

// Each cell's occupied neighbours among the 3 x 3 around it, so that a search from an indexed end looks
// nothing up. The cells are in order of column and row: the ones beside a cell in its own column are next
// to it, and those in the columns left and right are found by two cursors that only move forward.
void SegmentIndex::findNeighbours()
{
    m_neighbours.clear();
    const std::size_t count = m_cellKeys.size();
    std::size_t left = 0, right = 0;
    for (std::size_t index = 0; index < count; ++index) {
        const CellKey key = m_cellKeys[index];
        m_cells[index].neighboursBegin = static_cast<std::uint32_t>(m_neighbours.size());
        // The cell itself comes after every cell of the column on its left, so this cursor stops before it.
        while (m_cellKeys[left] < CellKey{key.x - 1, key.y - 1})
            ++left;
        for (std::size_t k = left; m_cellKeys[k] <= CellKey{key.x - 1, key.y + 1}; ++k)
            m_neighbours.push_back(static_cast<int>(k));
        if (index > 0 && m_cellKeys[index - 1] == CellKey{key.x, key.y - 1})
            m_neighbours.push_back(static_cast<int>(index - 1));
        if (index + 1 < count && m_cellKeys[index + 1] == CellKey{key.x, key.y + 1})
            m_neighbours.push_back(static_cast<int>(index + 1));
        while (right < count && m_cellKeys[right] < CellKey{key.x + 1, key.y - 1})
            ++right;
        for (std::size_t k = right; k < count && m_cellKeys[k] <= CellKey{key.x + 1, key.y + 1}; ++k)
            m_neighbours.push_back(static_cast<int>(k));
        m_cells[index].neighboursEnd = static_cast<std::uint32_t>(m_neighbours.size());
    }
}

void SegmentIndex::remove(int record)
{
    if (inPool(record))
        take({record, groupOf(record)});
}

void SegmentIndex::take(Found found)
{
    m_inPool[static_cast<std::size_t>(found.record)] = false;
    if (found.group >= 0 && --m_groups[static_cast<std::size_t>(found.group)].left == 0)
        groupSpent(m_groups[static_cast<std::size_t>(found.group)]);
}

int SegmentIndex::firstMemberInPool(Group& group)
{
    while (group.firstLeft >= 0 && !m_inPool[static_cast<std::size_t>(group.firstLeft)])
        group.firstLeft = m_nextInGroup[static_cast<std::size_t>(group.firstLeft)];
    return group.firstLeft;
}

// Spent groups are dropped from a cell once they are half of it, so a crowded point (a star of
// segments, a pile of copies) is not walked over and over.
void SegmentIndex::groupSpent(const Group& group)
{
    for (int index : group.cells) {
        if (index < 0)
            continue;
        Cell& cell = m_cells[static_cast<std::size_t>(index)];
        if (++cell.spent * 2 <= cell.end - cell.begin)
            continue;
        const auto first = m_cellGroups.begin() + cell.begin;
        const auto kept = std::remove_if(first, m_cellGroups.begin() + cell.end, [this](int member) {
            return m_groups[static_cast<std::size_t>(member)].left == 0;
        });
        cell.end = cell.begin + static_cast<std::uint32_t>(kept - first);
        cell.front = cell.begin;
        cell.spent = 0;
    }
}

SegmentIndex::Cell* SegmentIndex::skipSpent(int index)
{
    if (index < 0)
        return nullptr;
    Cell& cell = m_cells[static_cast<std::size_t>(index)];
    while (cell.front < cell.end && m_groups[static_cast<std::size_t>(m_cellGroups[cell.front])].left == 0)
        ++cell.front;
    return cell.front < cell.end ? &cell : nullptr;
}

} // namespace dxfcut
