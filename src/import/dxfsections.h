// The third stage of the reader: the walk through the sections that keeps the pairs of ENTITIES.
#pragma once

#include "dxfpairs.h"

namespace dxfcut {

// Passes on the pairs inside each ENTITIES section (0 SECTION, 2 ENTITIES ... 0 ENDSEC) and nothing
// else. Comments (code 999) are left out wherever they stand. The 0 ENDSEC that closes the section is
// passed on too, so that the entity before it ends there.
class EntitiesSection {
public:
    explicit EntitiesSection(DxfPairReader& pairs) : m_pairs(pairs) {}

    // The next pair of ENTITIES; false once reading stops: at 0 EOF outside ENTITIES (whatever follows
    // it is never read) or at the end of the drawing. Throws DxfError for 0 EOF inside ENTITIES and for
    // a drawing that ends inside it, so that a truncated drawing is never planned.
    bool next(DxfPair& pair);

private:
    enum class Place { Outside, SectionName, Entities, Stopped };

    DxfPairReader& m_pairs;
    Place m_place = Place::Outside;
};

} // namespace dxfcut
