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
        walkOutside(pair);
    }
    if (m_place == Place::Entities)
        throw DxfError(m_pairs.lineNumber(), "圖檔在 ENTITIES 區段內結束,缺少 0 ENDSEC");
    return false;
}

HeaderUnits EntitiesSection::readHeader()
{
    DxfPair pair;
    while (m_place != Place::Entities && m_place != Place::Blocks && m_place != Place::Stopped) {
        if (!m_pairs.next(pair)) {
            m_place = Place::Stopped; // the drawing ended outside ENTITIES: nothing more to read
            break;
        }
        if (pair.code != kCommentCode)
            walkOutside(pair);
    }
    return m_header;
}

void EntitiesSection::walkOutside(const DxfPair& pair)
{
    if (m_place == Place::Header && pair.code != 0) {
        takeHeaderPair(pair);
        return;
    }
    if (m_place == Place::SectionName && pair.code == 2) {
        if (pair.value == "ENTITIES") {
            m_place = Place::Entities;
            return;
        }
        if (m_withBlocks && pair.value == "BLOCKS") {
            m_place = Place::Blocks;
            return;
        }
        if (pair.value == "HEADER") {
            m_place = Place::Header;
            return;
        }
    }
    if (isMarker(pair, "EOF"))
        m_place = Place::Stopped;
    else
        m_place = isMarker(pair, "SECTION") ? Place::SectionName : Place::Outside;
}

// Code 9 names a variable and the codes after it are its value; a unit variable's value is its code 70.
void EntitiesSection::takeHeaderPair(const DxfPair& pair)
{
    if (pair.code == 9) {
        m_variable = pair.value == "$INSUNITS"      ? Variable::InsertionUnits
                     : pair.value == "$MEASUREMENT" ? Variable::Measurement
                                                    : Variable::Other;
        return;
    }
    if (pair.code != 70 || m_variable == Variable::Other)
        return;
    std::optional<int>& value = m_variable == Variable::InsertionUnits ? m_header.insertionUnits : m_header.measurement;
    value = headerWholeNumber(pair.value);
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
