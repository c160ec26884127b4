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
    // Formed on the stack and copied once into a string of its own length: one allocation per record.
    char numberTexts[std::tuple_size_v<decltype(numbers.numbers)> * (kNumberTextRoom + 1)];
    std::size_t length = 0;
    for (std::size_t index = 0; index < numbers.count; ++index) {
        if (index > 0)
            numberTexts[length++] = ',';
        length += writeNumberText(numbers.numbers[index], numberTexts + length);
    }
    const std::string layerText = std::to_string(layer);
    std::string text;
    text.reserve(layerText.size() + kindName.size() + 2 + length);
    text.append(layerText).append(" ").append(kindName).append(" ").append(numberTexts, length);
    return text;
}

} // namespace dxfcut
