// The third stage of the reader: the walk through the sections that keeps the pairs of ENTITIES.
#pragma once

#include "dxfpairs.h"

namespace dxfcut {

// Passes on the pairs inside each ENTITIES section (0 SECTION, 2 ENTITIES ... 0 ENDSEC) and nothing
// else; with `withBlocks`, the pairs of each BLOCKS section too. Comments (code 999) are left out
// wherever they stand. The 0 ENDSEC that closes a section is passed on too, so that the entity before
// it ends there.
class EntitiesSection {
public:
    explicit EntitiesSection(DxfPairReader& pairs, bool withBlocks = false) : m_pairs(pairs), m_withBlocks(withBlocks)
    {
    }

    // The next pair of ENTITIES; false once reading stops: at 0 EOF outside ENTITIES (whatever follows
    // it is never read) or at the end of the drawing. Throws DxfError for 0 EOF inside ENTITIES and for
    // a drawing that ends inside it, so that a truncated drawing is never planned.
    // A BLOCKS section needs no 0 ENDSEC: it ends at 0 EOF, at the next 0 SECTION (passed on as 0
    // ENDSEC) or with the drawing, so that a drawing reads with blocks wherever it reads without them.
    bool next(DxfPair& pair);
    // The last pair passed on came from a BLOCKS section.
    bool inBlocks() const { return m_place == Place::Blocks; }

private:
    enum class Place { Outside, SectionName, Entities, Blocks, Stopped };

    bool nextBlocksPair(DxfPair& pair);

    DxfPairReader& m_pairs;
    bool m_withBlocks = false;
    Place m_place = Place::Outside;
};

} // namespace dxfcut
