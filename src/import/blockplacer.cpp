// INSERT entities placed: their blocks' shapes written as records, nested blocks and arrays included.
#include "blockplacer.h"

#include "dxfreader.h"

#include <algorithm>
#include <limits>

namespace dxfcut {

int& passedOverKindCount(std::map<std::string, int>& kinds, const std::string& kind)
{
    const auto found = kinds.find(kind);
    if (found != kinds.end())
        return found->second;
    if (kinds.size() < kMostKindsCounted)
        return kinds.emplace(kind, 0).first->second;
    return kinds[kOtherKinds];
}

bool BlockPlacer::place(const InsertEntity& insert, std::int32_t layer)
{
    const auto found = m_blocks.find(insert.block);
    if (found == m_blocks.end()) {
        ++m_passedOver[kUnknownBlock];
        return false;
    }
    m_path.assign(1, found->first);
    placeCopies(insert, found->second, Placement{}, layer, insert.line);
    m_path.clear();
    return true;
}

void BlockPlacer::placeCopies(const InsertEntity& insert, const Block& block, const Placement& outer,
                              std::int32_t layer, long line)
{
    for (int row = 0; row < insert.values.rows; ++row) {
        for (int column = 0; column < insert.values.columns; ++column) {
            if (++m_copies > kMostCopies) {
                ++m_passedOver[kTooManyCopies];
                return;
            }
            const Placement copy = insertPlacement(insert.values, block.base, column, row);
            placeItems(block, compose(outer, copy), layer, line);
        }
    }
}

void BlockPlacer::placeItems(const Block& block, const Placement& placement, std::int32_t layer, long line)
{
    for (const BlockItem& item : block.items) {
        const std::int32_t itemLayer = item.layer.byInsert ? layer : item.layer.number;
        if (!item.passedOver.empty()) {
            countPassedOver(item);
            continue;
        }
        if (item.insert) {
            placeNested(*item.insert, placement, itemLayer, line);
            continue;
        }
        const std::optional<Shape> placed = dxfcut::place(placement, *item.shape);
        if (placed)
            m_writer.write(*placed, itemLayer, line);
        else
            ++m_passedOver[kUnequalScale];
    }
}

void BlockPlacer::countPassedOver(const BlockItem& item)
{
    std::vector<int*>& counts = m_counts[&item];
    if (counts.empty()) {
        // In the order the names come, so that the kinds counted each on their own are those an entity by
        // entity count would name.
        for (const PassedOverCount& passed : item.passedOver)
            counts.push_back(passed.incomplete ? &m_incomplete[passed.name]
                             : passed.asKind   ? &passedOverKindCount(m_passedOverKinds, passed.name)
                                               : &m_passedOver[passed.name]);
    }
    // Arrays of a block of many entities can pass over more than an int counts: the count stops at its top.
    for (std::size_t index = 0; index < counts.size(); ++index) {
        int& count = *counts[index];
        const int more = item.passedOver[index].count;
        count = more > std::numeric_limits<int>::max() - count ? std::numeric_limits<int>::max() : count + more;
    }
}

void BlockPlacer::placeNested(const InsertEntity& insert, const Placement& outer, std::int32_t layer, long line)
{
    const auto found = m_blocks.find(insert.block);
    if (found == m_blocks.end()) {
        ++m_passedOver[kUnknownBlock];
        return;
    }
    if (std::find(m_path.begin(), m_path.end(), found->first) != m_path.end()) {
        ++m_passedOver[kInsertsItself];
        return;
    }
    if (m_path.size() >= kDeepestNesting) {
        ++m_passedOver[kTooDeep];
        return;
    }
    m_path.push_back(found->first);
    placeCopies(insert, found->second, outer, layer, line);
    m_path.pop_back();
}

} // namespace dxfcut
