// The third stage of the reader: the walk through the sections that keeps the pairs of ENTITIES.
#pragma once

#include "drawingunits.h"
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
    // Walks up to the first ENTITIES section (or, with blocks, BLOCKS section) and gives what a HEADER
    // before it says of the drawing's units, so that they are known before any entity is read. Every
    // writer puts the HEADER first; one after the entities is not read for them. Throws as next() does.
    HeaderUnits readHeader();
    // The last pair passed on came from a BLOCKS section.
    bool inBlocks() const { return m_place == Place::Blocks; }

private:
    enum class Place { Outside, SectionName, Header, Entities, Blocks, Stopped };
    // The HEADER variable whose value comes next.
    enum class Variable { Other, InsertionUnits, Measurement };

    bool nextBlocksPair(DxfPair& pair);
    void walkOutside(const DxfPair& pair);
    void takeHeaderPair(const DxfPair& pair);

    DxfPairReader& m_pairs;
    bool m_withBlocks = false;
    Place m_place = Place::Outside;
    Variable m_variable = Variable::Other;
    HeaderUnits m_header;
};

} // namespace dxfcut
