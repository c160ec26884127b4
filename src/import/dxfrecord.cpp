// The last stage of the reader: the numbers and the entity record text of a complete LINE, CIRCLE or ARC.
#include "dxfrecord.h"

#include "angles.h"
#include "numbertext.h"

namespace dxfcut {

RecordNumbers recordNumbers(const EntityKind& kind, const std::array<double, kMaxValues>& values)
{
    RecordNumbers record;
    for (std::size_t index = 0; index < kind.codeCount; ++index)
        record.numbers[index] = values[index];
    record.count = kind.codeCount;
    if (kind.endPoints) {
        const double centreX = values[0];
        const double centreY = values[1];
        const double radius = values[2];
        const Point end = PointAtAngle(centreX, centreY, radius, values[4]);
        const Point start = PointAtAngle(centreX, centreY, radius, values[3]);
        for (const double coordinate : {end.x, end.y, start.x, start.y})
            record.numbers[record.count++] = coordinate;
    }
    return record;
}

std::string recordText(std::int32_t layer, std::string_view kindName, const RecordNumbers& numbers)
{
    std::string text = std::to_string(layer);
    text.append(" ").append(kindName).append(" ");
    for (std::size_t index = 0; index < numbers.count; ++index) {
        if (index > 0)
            text.push_back(',');
        appendNumberText(text, numbers.numbers[index]);
    }
    return text;
}

} // namespace dxfcut
