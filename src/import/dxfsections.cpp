// The third stage of the reader: the walk through the sections that keeps the pairs of ENTITIES.
#include "dxfsections.h"

#include "dxferror.h"

namespace dxfcut {
namespace {
constexpr int kCommentCode = 999;

bool isMarker(const DxfPair& pair, std::string_view word)
{
    return pair.code == 0 && pair.value == word;
}
} // namespace

bool EntitiesSection::next(DxfPair& pair)
{
    while (m_place != Place::Stopped && m_pairs.next(pair)) {
        if (pair.code == kCommentCode)
            continue;
        if (m_place == Place::Entities) {
            if (isMarker(pair, "EOF"))
                throw DxfError(pair.valueLine, "ENTITIES 區段還沒有以 0 ENDSEC 結束就遇到 0 EOF");
            if (isMarker(pair, "ENDSEC"))
                m_place = Place::Outside;
            return true;
        }
        if (m_place == Place::Blocks) {
            if (nextBlocksPair(pair))
                return true;
            continue;
        }
        if (m_place == Place::SectionName && pair.code == 2 && pair.value == "ENTITIES") {
            m_place = Place::Entities;
            continue;
        }
        if (m_withBlocks && m_place == Place::SectionName && pair.code == 2 && pair.value == "BLOCKS") {
            m_place = Place::Blocks;
            continue;
        }
        if (isMarker(pair, "EOF"))
            m_place = Place::Stopped;
        else
            m_place = isMarker(pair, "SECTION") ? Place::SectionName : Place::Outside;
    }
    if (m_place == Place::Entities)
        throw DxfError(m_pairs.lineNumber(), "圖檔在 ENTITIES 區段內結束,缺少 0 ENDSEC");
    return false;
}

bool EntitiesSection::nextBlocksPair(DxfPair& pair)
{
    if (isMarker(pair, "EOF")) {
        m_place = Place::Stopped;
        return false;
    }
    if (isMarker(pair, "ENDSEC"))
        m_place = Place::Outside;
    if (isMarker(pair, "SECTION")) {
        // A BLOCKS section left open must not swallow the ENTITIES after it: it ends here, as if
        // closed, so that the block before is finished and the next section is found.
        m_place = Place::SectionName;
        pair.value = "ENDSEC";
    }
    return true;
}

} // namespace dxfcut
