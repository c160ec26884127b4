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
    placeRecords(ends, indexed);
    makeGroups(ends);
    makeCells();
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
    radixSort(m_placed, m_placedBuffer, 32, [](std::uint64_t placed) { return placed >> 32; });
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

SegmentIndex::CellKey SegmentIndex::cellOf(Point point) const
{
    return {cellCoordinate(point.x, m_cellSize), cellCoordinate(point.y, m_cellSize)};
}

// The ends of the groups in the order of their cells, the ends of one cell in the order of their groups;
// a group whose two ends share a cell is there once, by its first point. Where the cells of the pool span
// few enough columns and rows, a cell's place in that order is one number, column by column, and the ends
// are radix sorted by it (and true is returned); far-out drawings are sorted by the cells themselves.
bool SegmentIndex::sortEndsByCell()
{
    m_endCells.clear();
    m_endCells.reserve(2 * m_groups.size());
    CellKey low{std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::max()};
    CellKey high{std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::min()};
    for (const Group& group : m_groups) {
        for (const Point end : {group.ends.first, group.ends.second}) {
            const CellKey cell = cellOf(end);
            m_endCells.push_back(cell);
            low = {std::min(low.x, cell.x), std::min(low.y, cell.y)};
            high = {std::max(high.x, cell.x), std::max(high.y, cell.y)};
        }
    }
    // A row above the highest and one below the lowest, so that a cell's neighbours never wrap round into
    // the next column. Cells lie within +-1e15, so none of this overflows.
    const std::int64_t rows = high.y - low.y + 3;
    const bool byNumber = m_groups.empty() || high.x - low.x < (std::int64_t{1} << 61) / rows;
    const auto number = [&](CellKey cell) {
        return byNumber ? static_cast<std::uint64_t>((cell.x - low.x) * rows + (cell.y - low.y + 1)) : 0;
    };
    m_endsByCell.clear();
    m_endsByCell.reserve(m_endCells.size());
    std::uint64_t highest = 0;
    for (std::size_t group = 0; group < m_groups.size(); ++group) {
        const CellKey first = m_endCells[2 * group], second = m_endCells[2 * group + 1];
        const int firstMember = m_groups[group].firstMember;
        m_endsByCell.push_back({number(first), static_cast<std::uint32_t>(2 * group), firstMember});
        highest = std::max(highest, m_endsByCell.back().order);
        if (second == first)
            continue;
        m_endsByCell.push_back({number(second), static_cast<std::uint32_t>(2 * group + 1), firstMember});
        highest = std::max(highest, m_endsByCell.back().order);
    }
    if (byNumber) {
        radixSort(m_endsByCell, m_endsBuffer, static_cast<int>(std::bit_width(highest)),
                  [](const EndOfGroup& end) { return end.order; });
        return true;
    }
    std::stable_sort(m_endsByCell.begin(), m_endsByCell.end(), [this](const EndOfGroup& a, const EndOfGroup& b) {
        return m_endCells[a.groupEnd] < m_endCells[b.groupEnd];
    });
    return false;
}

// Each run of ends in one cell becomes the cell, its groups in order of their first member.
void SegmentIndex::makeCells()
{
    const bool byNumber = sortEndsByCell();
    const auto sameCell = [&](const EndOfGroup& a, const EndOfGroup& b) {
        return byNumber ? a.order == b.order : m_endCells[a.groupEnd] == m_endCells[b.groupEnd];
    };
    m_cells.clear();
    m_cellKeys.clear();
    m_cellGroups.clear();
    m_cellGroups.reserve(m_endsByCell.size());
    for (std::size_t first = 0; first < m_endsByCell.size();) {
        const CellKey key = m_endCells[m_endsByCell[first].groupEnd];
        std::size_t last = first + 1;
        while (last < m_endsByCell.size() && sameCell(m_endsByCell[last], m_endsByCell[first]))
            ++last;
        orderByFirstMember(first, last);
        const auto cell = static_cast<int>(m_cells.size());
        const auto begin = static_cast<std::uint32_t>(m_cellGroups.size());
        for (std::size_t k = first; k < last; ++k) {
            const std::uint32_t groupEnd = m_endsByCell[k].groupEnd;
            m_cellGroups.push_back(static_cast<int>(groupEnd / 2));
            m_groups[groupEnd / 2].cells[groupEnd % 2] = cell;
        }
        const auto end = static_cast<std::uint32_t>(m_cellGroups.size());
        m_cells.push_back({begin, end, begin, 0, 0, 0});
        m_cellKeys.push_back(key);
        first = last;
    }
}

// Most cells hold the two groups that meet at a joint, and a few hold many (a star of segments), so a
// short run is put in order by insertion and a long one by a sort. Groups have distinct first members.
void SegmentIndex::orderByFirstMember(std::size_t first, std::size_t last)
{
    constexpr std::size_t kShortRun = 16;
    const auto begin = m_endsByCell.begin() + static_cast<std::ptrdiff_t>(first);
    const auto end = m_endsByCell.begin() + static_cast<std::ptrdiff_t>(last);
    const auto earlier = [](const EndOfGroup& a, const EndOfGroup& b) { return a.firstMember < b.firstMember; };
    if (last - first > kShortRun) {
        std::sort(begin, end, earlier);
        return;
    }
    for (auto next = begin + 1; next < end; ++next) {
        const EndOfGroup moved = *next;
        auto place = next;
        for (; place > begin && earlier(moved, *(place - 1)); --place)
            *place = *(place - 1);
        *place = moved;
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
