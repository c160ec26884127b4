// INSERT entities placed: their blocks' shapes written as records, nested blocks and arrays included.
#pragma once

#include "blocks.h"
#include "recordwriter.h"

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace dxfcut {

// What is passed over while placing, by the names of ReadReport.passedOver.
inline constexpr const char* kUnequalScale = "INSERT (unequal scale)";
inline constexpr const char* kUnknownBlock = "INSERT (unknown block)";
inline constexpr const char* kTooDeep = "INSERT (too deep)";
inline constexpr const char* kInsertsItself = "INSERT (inserts itself)";
inline constexpr const char* kTooManyCopies = "INSERT (too many copies)";

// The count in `kinds` that an entity passed over adds to: its kind's, or that of kOtherKinds once
// kMostKindsCounted kinds are known there. A kind not yet counted is entered with 0.
int& passedOverKindCount(std::map<std::string, int>& kinds, const std::string& kind);

class BlockPlacer {
public:
    // Blocks nest this deep at most: the INSERT of the drawing is the first level.
    static constexpr std::size_t kDeepestNesting = 16;
    // Copies of blocks placed in one read at most, so that arrays of empty blocks cannot run for ever.
    static constexpr long kMostCopies = 1'000'000;

    // `passedOver` takes the counts that say why a thing was left out, `passedOverKinds` the kinds passed
    // over as they are named, as the drawing's own entities are counted, and `incomplete` the block's
    // entities that lack what they need, once per copy placed, as the drawing's own incomplete ones are.
    BlockPlacer(const BlockTable& blocks, RecordWriter& writer, std::map<std::string, int>& passedOver,
                std::map<std::string, int>& passedOverKinds, std::map<std::string, int>& incomplete)
        : m_blocks(blocks), m_writer(writer), m_passedOver(passedOver), m_passedOverKinds(passedOverKinds),
          m_incomplete(incomplete)
    {
    }

    // Writes the records of an INSERT of the drawing on `layer`, every record in the block's order,
    // copy by copy (columns within rows). False when its block is not defined (counted as passed over).
    bool place(const InsertEntity& insert, std::int32_t layer);
    // A block is being defined or defined again: what was learnt of the blocks' items is forgotten.
    void forgetItems() { m_counts.clear(); }

private:
    void placeCopies(const InsertEntity& insert, const Block& block, const Placement& outer, std::int32_t layer,
                     long line);
    void placeItems(const Block& block, const Placement& placement, std::int32_t layer, long line);
    void countPassedOver(const BlockItem& item);
    void placeNested(const InsertEntity& insert, const Placement& outer, std::int32_t layer, long line);

    const BlockTable& m_blocks;
    RecordWriter& m_writer;
    std::map<std::string, int>& m_passedOver;
    std::map<std::string, int>& m_passedOverKinds;
    std::map<std::string, int>& m_incomplete;
    // The counts each gathered item adds to, found the first time it is placed (map entries stay put).
    std::unordered_map<const BlockItem*, std::vector<int*>> m_counts;
    std::vector<std::string_view> m_path; // the blocks being placed, outermost first
    long m_copies = 0;
};

} // namespace dxfcut
