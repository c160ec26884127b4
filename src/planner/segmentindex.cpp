// A spatial index over the chaining pool: which waiting segments have an end near a point.
#include "segmentindex.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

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
    m_slots.assign(tableSize(2 * ends.size()), -1);
    // At most one group per record and two cells per group: reserved, so that neither is copied as it grows.
    m_groups.clear();
    m_groups.reserve(ends.size());
    m_cells.clear();
    m_cells.reserve(2 * ends.size());
    m_cellGroups.clear();
    makeGroups(ends, indexed);
    placeGroupsByCell();
    for (Group& group : m_groups) {
        addToCell(group, group.ends.first);
        addToCell(group, group.ends.second);
    }
    listGroupsInCells();
}

// The groups in order of their first member, each record linked into its group.
void SegmentIndex::makeGroups(const std::vector<SegmentEnds>& ends, const std::vector<bool>& indexed)
{
    std::vector<int>& groupByEnds = m_groupByEnds;
    groupByEnds.assign(tableSize(ends.size()), -1);
    const std::size_t mask = groupByEnds.size() - 1;
    for (std::size_t record = 0; record < ends.size(); ++record) {
        if (!indexed[record])
            continue;
        const EndsKey key = endsKey(ends[record]);
        std::size_t place = endsHash(key) & mask;
        while (groupByEnds[place] >= 0 &&
               !(endsKey(m_groups[static_cast<std::size_t>(groupByEnds[place])].ends) == key))
            place = (place + 1) & mask;
        if (groupByEnds[place] < 0) {
            groupByEnds[place] = static_cast<int>(m_groups.size());
            m_groups.push_back({ends[record], static_cast<int>(record), -1, static_cast<int>(record), 0, {-1, -1}});
        }
        const int group = groupByEnds[place];
        Group& owner = m_groups[static_cast<std::size_t>(group)];
        if (owner.lastMember >= 0)
            m_nextInGroup[static_cast<std::size_t>(owner.lastMember)] = static_cast<int>(record);
        owner.lastMember = static_cast<int>(record);
        ++owner.left;
        m_groupOf[record] = group;
    }
}

namespace {

// The bits of x and y interleaved: cells near each other mostly get keys near each other.
std::uint64_t placeKey(std::int64_t x, std::int64_t y)
{
    const auto spread = [](std::uint64_t value) {
        value &= 0xffffffffULL;
        value = (value | value << 16) & 0x0000ffff0000ffffULL;
        value = (value | value << 8) & 0x00ff00ff00ff00ffULL;
        value = (value | value << 4) & 0x0f0f0f0f0f0f0f0fULL;
        value = (value | value << 2) & 0x3333333333333333ULL;
        return (value | value << 1) & 0x5555555555555555ULL;
    };
    return spread(static_cast<std::uint64_t>(x)) | spread(static_cast<std::uint64_t>(y)) << 1;
}

} // namespace

// The groups laid out in the order of the cells of their first ends, so that a chain walking from cell to
// cell reads groups (and, made in that order, cells) that lie near each other in memory, whatever order
// the drawing listed its segments in. m_byFirstMember keeps the order they were made in.
void SegmentIndex::placeGroupsByCell()
{
    m_placeOrder.clear();
    m_placeOrder.reserve(m_groups.size());
    for (std::size_t group = 0; group < m_groups.size(); ++group) {
        const CellKey cell = cellOf(m_groups[group].ends.first);
        m_placeOrder.emplace_back(placeKey(cell.x, cell.y), static_cast<int>(group));
    }
    std::sort(m_placeOrder.begin(), m_placeOrder.end());
    m_byFirstMember.resize(m_groups.size());
    m_placedGroups.clear();
    m_placedGroups.reserve(m_groups.size());
    for (const auto& [key, group] : m_placeOrder) {
        m_byFirstMember[static_cast<std::size_t>(group)] = static_cast<int>(m_placedGroups.size());
        m_placedGroups.push_back(m_groups[static_cast<std::size_t>(group)]);
    }
    m_groups.swap(m_placedGroups);
    for (int& group : m_groupOf) {
        if (group >= 0)
            group = m_byFirstMember[static_cast<std::size_t>(group)];
    }
}

SegmentIndex::CellKey SegmentIndex::cellOf(Point point) const
{
    return {cellCoordinate(point.x, m_cellSize), cellCoordinate(point.y, m_cellSize)};
}

// Cells of one block of 4 x 4 take neighbouring places, so the 3 x 3 cells of a search mostly share a few
// cache lines instead of landing all over the table.
std::size_t SegmentIndex::firstSlot(CellKey key) const
{
    const std::uint64_t block =
        mix(static_cast<std::uint64_t>(key.x >> 2) * 0x9e3779b97f4a7c15ULL ^ static_cast<std::uint64_t>(key.y >> 2));
    const auto within = static_cast<std::uint64_t>((key.x & 3) << 2 | (key.y & 3));
    return static_cast<std::size_t>((block << 4 | within) & (m_slots.size() - 1));
}

int SegmentIndex::findCell(CellKey key) const
{
    for (std::size_t place = firstSlot(key);; place = (place + 1) & (m_slots.size() - 1)) {
        const int cell = m_slots[place];
        if (cell < 0 || m_cells[static_cast<std::size_t>(cell)].key == key)
            return cell;
    }
}

int SegmentIndex::addCell(CellKey key)
{
    for (std::size_t place = firstSlot(key);; place = (place + 1) & (m_slots.size() - 1)) {
        int& cell = m_slots[place];
        if (cell < 0) {
            cell = static_cast<int>(m_cells.size());
            m_cells.push_back({key});
            return cell;
        }
        if (m_cells[static_cast<std::size_t>(cell)].key == key)
            return cell;
    }
}

// While the groups are made, a cell's `end` counts them.
void SegmentIndex::addToCell(Group& group, Point end)
{
    const int cell = addCell(cellOf(end));
    if (group.cells[0] == cell)
        return; // both ends in one cell: listed once
    ++m_cells[static_cast<std::size_t>(cell)].end;
    group.cells[group.cells[0] >= 0 ? 1 : 0] = cell;
}

// The cells' groups in one array, each cell's in order of their first member.
void SegmentIndex::listGroupsInCells()
{
    std::uint32_t listed = 0;
    for (Cell& cell : m_cells) {
        const std::uint32_t count = cell.end;
        cell.begin = cell.front = cell.end = listed;
        listed += count;
    }
    m_cellGroups.resize(listed);
    for (const int group : m_byFirstMember) {
        for (int cell : m_groups[static_cast<std::size_t>(group)].cells) {
            if (cell >= 0)
                m_cellGroups[m_cells[static_cast<std::size_t>(cell)].end++] = group;
        }
    }
}

void SegmentIndex::remove(int record)
{
    const auto position = static_cast<std::size_t>(record);
    if (!m_inPool[position])
        return;
    m_inPool[position] = false;
    const int group = m_groupOf[position];
    if (group >= 0 && --m_groups[static_cast<std::size_t>(group)].left == 0)
        groupSpent(m_groups[static_cast<std::size_t>(group)]);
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
