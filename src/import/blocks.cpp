// The blocks of a drawing's BLOCKS section, and the INSERT entities that place them.
#include "blocks.h"

#include <algorithm>
#include <cmath>

namespace dxfcut {
namespace {

// An array count: at least one copy; 70 and 71 are 16-bit in a drawing.
int copyCount(double value)
{
    const double whole = std::trunc(value);
    if (!(whole >= 1))
        return 1;
    return whole > 32767 ? 32767 : static_cast<int>(whole);
}

unsigned char foldedCase(char letter)
{
    const auto byte = static_cast<unsigned char>(letter);
    return byte >= 'A' && byte <= 'Z' ? static_cast<unsigned char>(byte - 'A' + 'a') : byte;
}

} // namespace

bool BlockNameLess::operator()(std::string_view left, std::string_view right) const
{
    return std::lexicographical_compare(left.begin(), left.end(), right.begin(), right.end(),
                                        [](char one, char other) { return foldedCase(one) < foldedCase(other); });
}

BlockLayer blockLayer(const DxfEntity& entity)
{
    if (!entity.layerGiven || entity.layerZero)
        return {0, true};
    return {entity.layer, false};
}

InsertEntity insertEntity(const DxfEntity& entity)
{
    InsertEntity insert;
    insert.block = entity.blockName;
    insert.line = entity.line;
    InsertValues& values = insert.values;
    for (const GroupNumber& group : entity.groups) {
        switch (group.code) {
        case 10: values.at.x = group.value; break;
        case 20: values.at.y = group.value; break;
        case 41: values.scaleX = group.value; break;
        case 42: values.scaleY = group.value; break;
        case 50: values.rotation = group.value; break;
        case 70: values.columns = copyCount(group.value); break;
        case 71: values.rows = copyCount(group.value); break;
        case 44: values.columnSpacing = group.value; break;
        case 45: values.rowSpacing = group.value; break;
        default: break;
        }
    }
    if (entity.facing() == Facing::Down) {
        values.at.x = -values.at.x;
        values.rotation = -values.rotation;
        values.scaleX = -values.scaleX;
        values.columnSpacing = -values.columnSpacing;
    }
    return insert;
}

} // namespace dxfcut
