// A spatial index over the chaining pool: which waiting segments have an end near a point.
#include "segmentindex.h"

#include <algorithm>
#include <bit>
#include <cmath>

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
    bool operator==(const EndsKey&) const = default;
};

struct EndsKeyHash {
    std::size_t operator()(const EndsKey& key) const
    {
        std::uint64_t hash = 0;
        for (std::uint64_t bits : key.bits)
            hash = mix(hash ^ bits);
        return static_cast<std::size_t>(hash);
    }
};

EndsKey endsKey(const SegmentEnds& ends)
{
    return {{std::bit_cast<std::uint64_t>(ends.first.x), std::bit_cast<std::uint64_t>(ends.first.y),
             std::bit_cast<std::uint64_t>(ends.second.x), std::bit_cast<std::uint64_t>(ends.second.y)}};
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

std::size_t SegmentIndex::CellKeyHash::operator()(const CellKey& key) const
{
    return static_cast<std::size_t>(
        mix(static_cast<std::uint64_t>(key.x) * 0x9e3779b97f4a7c15ULL ^ static_cast<std::uint64_t>(key.y)));
}

SegmentIndex::SegmentIndex(const std::vector<SegmentEnds>& ends, const std::vector<bool>& indexed, double tolerance)
    : m_cellSize(2 * tolerance), m_inPool(ends.size(), true), m_groupOf(ends.size(), -1), m_nextInGroup(ends.size(), -1)
{
    std::unordered_map<EndsKey, int, EndsKeyHash> groupByEnds;
    groupByEnds.reserve(ends.size());
    m_cells.reserve(2 * ends.size());
    for (std::size_t record = 0; record < ends.size(); ++record) {
        if (!indexed[record])
            continue;
        const auto [found, isNew] = groupByEnds.try_emplace(endsKey(ends[record]), static_cast<int>(m_groups.size()));
        const int group = found->second;
        if (isNew) {
            m_groups.push_back({ends[record], static_cast<int>(record), -1, static_cast<int>(record), 0, {}});
            // Records are taken in pool order, so every cell's groups stay ordered by first member.
            addToCell(group, ends[record].first);
            addToCell(group, ends[record].second);
        }
        Group& owner = m_groups[static_cast<std::size_t>(group)];
        if (owner.lastMember >= 0)
            m_nextInGroup[static_cast<std::size_t>(owner.lastMember)] = static_cast<int>(record);
        owner.lastMember = static_cast<int>(record);
        ++owner.left;
        m_groupOf[record] = group;
    }
}

SegmentIndex::CellKey SegmentIndex::cellOf(Point point) const
{
    return {cellCoordinate(point.x, m_cellSize), cellCoordinate(point.y, m_cellSize)};
}

void SegmentIndex::addToCell(int group, Point end)
{
    // Unordered_map nodes never move, so a group may keep pointers to its cells.
    Cell* cell = &m_cells[cellOf(end)];
    Group& owner = m_groups[static_cast<std::size_t>(group)];
    if (owner.cells[0] == cell)
        return; // both ends in one cell: listed once
    cell->groups.push_back(group);
    owner.cells[owner.cells[0] ? 1 : 0] = cell;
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
    for (Cell* cell : group.cells) {
        if (!cell || ++cell->spent * 2 <= cell->groups.size())
            continue;
        std::erase_if(cell->groups,
                      [this](int member) { return m_groups[static_cast<std::size_t>(member)].left == 0; });
        cell->front = 0;
        cell->spent = 0;
    }
}

SegmentIndex::Cell* SegmentIndex::skipSpent(Cell* cell)
{
    while (cell->front < cell->groups.size() && m_groups[static_cast<std::size_t>(cell->groups[cell->front])].left == 0)
        ++cell->front;
    return cell->front < cell->groups.size() ? cell : nullptr;
}

} // namespace dxfcut
