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

// The place of a record is the square of a 65,536 x 65,536 grid over the pool's first points that holds its
// own first point, its key the bits of the square's column and row interleaved: records near each other
// mostly get keys near each other. The key only orders memory; the chaining never depends on it.
constexpr double kLastSquare = 65535;

struct PlaceGrid {
    double minX = 0, minY = 0, scaleX = 0, scaleY = 0;
};

PlaceGrid placeGrid(const std::vector<SegmentEnds>& ends, const std::vector<bool>& indexed)
{
    double minX = std::numeric_limits<double>::infinity(), minY = minX;
    double maxX = -minX, maxY = -minX;
    for (std::size_t record = 0; record < ends.size(); ++record) {
        const Point first = ends[record].first;
        if (!indexed[record] || !std::isfinite(first.x) || !std::isfinite(first.y))
            continue;
        minX = std::min(minX, first.x);
        maxX = std::max(maxX, first.x);
        minY = std::min(minY, first.y);
        maxY = std::max(maxY, first.y);
    }
    // An empty or one-point range, or one too wide for a double, puts everything in the first square.
    const auto scale = [](double low, double high) {
        const double width = high - low;
        return width > 0 && std::isfinite(width) ? kLastSquare / width : 0.0;
    };
    return {minX, minY, scale(minX, maxX), scale(minY, maxY)};
}

std::uint32_t square(double value, double low, double scale)
{
    const double place = (value - low) * scale;
    if (!(place > 0))
        return 0; // NaN, infinite or left of the grid
    return static_cast<std::uint32_t>(std::min(place, kLastSquare));
}

std::uint64_t spread(std::uint32_t value)
{
    std::uint64_t bits = value & 0xffffU;
    bits = (bits | bits << 8) & 0x00ff00ffULL;
    bits = (bits | bits << 4) & 0x0f0f0f0fULL;
    bits = (bits | bits << 2) & 0x33333333ULL;
    return (bits | bits << 1) & 0x55555555ULL;
}

std::uint64_t placeKey(Point first, const PlaceGrid& grid)
{
    return spread(square(first.x, grid.minX, grid.scaleX)) | spread(square(first.y, grid.minY, grid.scaleY)) << 1;
}

// Sorts by the high 32 bits, keeping the order of equal keys: three passes of 11 bits, each skipped when
// every item has the same digit there.
void sortByHighHalf(std::vector<std::uint64_t>& items, std::vector<std::uint64_t>& buffer)
{
    constexpr int kDigitBits = 11;
    constexpr std::size_t kDigits = std::size_t{1} << kDigitBits;
    buffer.resize(items.size());
    std::array<std::uint32_t, kDigits> counts{};
    for (int shift = 32; shift < 64; shift += kDigitBits) {
        counts.fill(0);
        for (const std::uint64_t item : items)
            ++counts[(item >> shift) & (kDigits - 1)];
        if (std::find(counts.begin(), counts.end(), items.size()) != counts.end())
            continue;
        std::uint32_t next = 0;
        for (std::uint32_t& count : counts)
            next += std::exchange(count, next);
        for (const std::uint64_t item : items)
            buffer[counts[(item >> shift) & (kDigits - 1)]++] = item;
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
    placeRecords(ends, indexed);
    makeGroups(ends);
    makeCells();
    listGroupsInCells();
    findNeighbours();
}

// The indexed records in the order of their places, records of one place in pool order.
void SegmentIndex::placeRecords(const std::vector<SegmentEnds>& ends, const std::vector<bool>& indexed)
{
    const PlaceGrid grid = placeGrid(ends, indexed);
    m_placed.clear();
    m_placed.reserve(ends.size());
    for (std::size_t record = 0; record < ends.size(); ++record) {
        if (indexed[record])
            m_placed.push_back(placeKey(ends[record].first, grid) << 32 | record);
    }
    sortByHighHalf(m_placed, m_sortBuffer);
}

// The groups in the order of the records' places, each record linked into its group. Identical ends have
// one place, so a record's group can only be among the groups of its own run of equal places.
void SegmentIndex::makeGroups(const std::vector<SegmentEnds>& ends)
{
    // At most one group per record: reserved, so that it is never copied as it grows.
    m_groups.clear();
    m_groups.reserve(m_placed.size());
    for (std::size_t runStart = 0; runStart < m_placed.size();) {
        const std::uint64_t place = m_placed[runStart] >> 32;
        std::size_t runEnd = runStart + 1;
        while (runEnd < m_placed.size() && m_placed[runEnd] >> 32 == place)
            ++runEnd;
        const std::size_t runGroups = m_groups.size();
        for (std::size_t k = runStart; k < runEnd; ++k) {
            const auto record = static_cast<int>(m_placed[k] & 0xffffffffU);
            const SegmentEnds& recordEnds = ends[static_cast<std::size_t>(record)];
            int group = groupInRun(recordEnds, runGroups, runEnd - runStart);
            if (group < 0) {
                group = static_cast<int>(m_groups.size());
                m_groups.push_back({recordEnds, record, -1, record, 0, {-1, -1}});
            }
            joinGroup(group, record);
        }
        runStart = runEnd;
    }
}

// The group of the run (its groups from `runGroups` on) with exactly these ends, or -1. A short run is
// searched through; a long one (a pile of copies, a crowded place) through a table of its own, made as the
// run's first record asks.
int SegmentIndex::groupInRun(const SegmentEnds& ends, std::size_t runGroups, std::size_t runLength)
{
    constexpr std::size_t kShortRun = 16;
    const EndsKey key = endsKey(ends);
    if (runLength <= kShortRun) {
        for (std::size_t group = runGroups; group < m_groups.size(); ++group) {
            if (endsKey(m_groups[group].ends) == key)
                return static_cast<int>(group);
        }
        return -1;
    }
    if (m_groups.size() == runGroups)
        m_groupByEnds.assign(tableSize(runLength), -1);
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

// Cells are made in the order the groups reach them, so that they too lie in spatial order.
void SegmentIndex::makeCells()
{
    // Two cells per group at most: reserved, so that neither list is copied as it grows.
    m_slots.assign(tableSize(2 * m_groups.size()), -1);
    m_cells.clear();
    m_cells.reserve(2 * m_groups.size());
    m_cellKeys.clear();
    m_cellKeys.reserve(2 * m_groups.size());
    for (Group& group : m_groups) {
        addToCell(group, group.ends.first);
        addToCell(group, group.ends.second);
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
        if (cell < 0 || m_cellKeys[static_cast<std::size_t>(cell)] == key)
            return cell;
    }
}

int SegmentIndex::addCell(CellKey key)
{
    for (std::size_t place = firstSlot(key);; place = (place + 1) & (m_slots.size() - 1)) {
        int& cell = m_slots[place];
        if (cell < 0) {
            cell = static_cast<int>(m_cells.size());
            m_cells.emplace_back();
            m_cellKeys.push_back(key);
            return cell;
        }
        if (m_cellKeys[static_cast<std::size_t>(cell)] == key)
            return cell;
    }
}

// While the cells are made, a cell's `end` counts its groups.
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
    for (std::size_t group = 0; group < m_groups.size(); ++group) {
        for (const int cell : m_groups[group].cells) {
            if (cell >= 0)
                m_cellGroups[m_cells[static_cast<std::size_t>(cell)].end++] = static_cast<int>(group);
        }
    }
    for (const Cell& cell : m_cells)
        orderCellByFirstMember(cell);
}

// Most cells hold the two groups that meet at a joint, and a few hold many (a star of segments), so a
// short list is put in order by insertion and a long one by a sort.
void SegmentIndex::orderCellByFirstMember(const Cell& cell)
{
    constexpr std::uint32_t kShortList = 16;
    const auto first = m_cellGroups.begin() + cell.begin;
    const auto last = m_cellGroups.begin() + cell.end;
    const auto earlier = [this](int a, int b) {
        return m_groups[static_cast<std::size_t>(a)].firstMember < m_groups[static_cast<std::size_t>(b)].firstMember;
    };
    if (cell.end - cell.begin > kShortList) {
        std::sort(first, last, earlier);
        return;
    }
    for (auto next = first + (first == last ? 0 : 1); next < last; ++next) {
        const int group = *next;
        auto place = next;
        for (; place > first && earlier(group, *(place - 1)); --place)
            *place = *(place - 1);
        *place = group;
    }
}

// Each cell's occupied neighbours among the 3 x 3 around it, so that a search from an indexed end looks
// nothing up.
void SegmentIndex::findNeighbours()
{
    m_neighbours.clear();
    for (std::size_t index = 0; index < m_cells.size(); ++index) {
        const CellKey key = m_cellKeys[index];
        Cell& cell = m_cells[index];
        cell.neighboursBegin = static_cast<std::uint32_t>(m_neighbours.size());
        for (std::int64_t dx = -1; dx <= 1; ++dx) {
            for (std::int64_t dy = -1; dy <= 1; ++dy) {
                const int neighbour = dx == 0 && dy == 0 ? -1 : findCell({key.x + dx, key.y + dy});
                if (neighbour >= 0)
                    m_neighbours.push_back(neighbour);
            }
        }
        cell.neighboursEnd = static_cast<std::uint32_t>(m_neighbours.size());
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
