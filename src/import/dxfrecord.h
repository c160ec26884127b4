// The last stage of the reader: the numbers and the entity record text of a complete LINE, CIRCLE or ARC.
#pragma once

#include "dxfentities.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace dxfcut {

struct RecordNumbers {
    std::array<double, kMaxValues + 4> numbers{};
    std::size_t count = 0;
};

// The record's numbers in record order: the entity's values, then for an arc the point at its end
// angle, then the point at its start angle.
RecordNumbers recordNumbers(const EntityKind& kind, const std::array<double, kMaxValues>& values);

// "layer KIND n1,n2,...": the layer in plain decimal, the numbers as default number texts.
std::string recordText(std::int32_t layer, std::string_view kindName, const RecordNumbers& numbers);

} // namespace dxfcut
