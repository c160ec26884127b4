// Entity records grouped by layer: the whole layer number is the key, the groups in ascending order.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dxfcut {

// An entity record "LAYER KIND numbers" split at the blank after its layer number. A text without that
// blank, or whose layer is not a plain integer, counts as layer 0 and has an empty body.
struct LayerRecord {
    std::int64_t layer = 0;
    std::string_view body; // the record without its layer number and the blank after it
};
LayerRecord splitLayer(std::string_view record);

// The record bodies of each layer, in file order, the layers ascending (negative ones first).
struct LayerGroup {
    std::int64_t layer = 0;
    std::vector<std::string> bodies;
};
std::vector<LayerGroup> groupByLayer(const std::vector<std::string>& records);
// The same groups out of records given up to them: each record's text becomes its body, cut in place.
std::vector<LayerGroup> groupByLayer(std::vector<std::string>&& records);

} // namespace dxfcut
