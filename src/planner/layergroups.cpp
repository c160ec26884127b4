// Entity records grouped by layer: the whole layer number is the key, the groups in ascending order.
#include "layergroups.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace dxfcut {

LayerRecord splitLayer(std::string_view record)
{
    const std::size_t blank = record.find(' ');
    if (blank == std::string_view::npos)
        return {0, {}};
    std::int64_t layer = 0;
    const char* const end = record.data() + blank;
    const auto parsed = std::from_chars(record.data(), end, layer);
    if (parsed.ec != std::errc() || parsed.ptr != end)
        return {0, {}};
    return {layer, record.substr(blank + 1)};
}

std::vector<LayerGroup> groupByLayer(const std::vector<std::string>& records)
{
    // Each record's layer beside its place, sorted by layer and kept in drawing order within one; each
    // record is split once, its body kept as a view until it is copied into its group.
    std::vector<std::pair<std::int64_t, std::size_t>> layerOf;
    std::vector<std::string_view> bodies;
    layerOf.reserve(records.size());
    bodies.reserve(records.size());
    for (std::size_t index = 0; index < records.size(); ++index) {
        const LayerRecord split = splitLayer(records[index]);
        layerOf.emplace_back(split.layer, index);
        bodies.push_back(split.body);
    }
    // Most drawings cut one layer, or keep their layers in blocks in order: then the pairs are in order
    // already, and one look at them saves the sort's n log n comparisons.
    if (!std::is_sorted(layerOf.begin(), layerOf.end()))
        std::sort(layerOf.begin(), layerOf.end());
    std::vector<LayerGroup> groups;
    for (const auto& [layer, index] : layerOf) {
        if (groups.empty() || groups.back().layer != layer)
            groups.push_back({layer, {}});
        groups.back().bodies.emplace_back(bodies[index]);
    }
    return groups;
}

} // namespace dxfcut
