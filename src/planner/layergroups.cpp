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

namespace {

using LayerPlaces = std::vector<std::pair<std::int64_t, std::size_t>>;

// Most drawings cut one layer, or keep their layers in blocks in order: then the pairs are in order
// already, and one look at them saves the sort's n log n comparisons.
void sortByLayer(LayerPlaces& layerOf)
{
    if (!std::is_sorted(layerOf.begin(), layerOf.end()))
        std::sort(layerOf.begin(), layerOf.end());
}

// The groups in ascending layers, each body taken by `takeBody(place)` in drawing order.
template <typename TakeBody>
std::vector<LayerGroup> gather(const LayerPlaces& layerOf, TakeBody takeBody)
{
    std::vector<LayerGroup> groups;
    for (const auto& [layer, index] : layerOf) {
        if (groups.empty() || groups.back().layer != layer)
            groups.push_back({layer, {}});
        groups.back().bodies.push_back(takeBody(index));
    }
    return groups;
}

} // namespace

std::vector<LayerGroup> groupByLayer(const std::vector<std::string>& records)
{
    // Each record's layer beside its place, sorted by layer and kept in drawing order within one; each
    // record is split once, its body kept as a view until it is copied into its group.
    LayerPlaces layerOf;
    std::vector<std::string_view> bodies;
    layerOf.reserve(records.size());
    bodies.reserve(records.size());
    for (std::size_t index = 0; index < records.size(); ++index) {
        const LayerRecord split = splitLayer(records[index]);
        layerOf.emplace_back(split.layer, index);
        bodies.push_back(split.body);
    }
    sortByLayer(layerOf);
    return gather(layerOf, [&bodies](std::size_t index) { return std::string(bodies[index]); });
}

std::vector<LayerGroup> groupByLayer(std::vector<std::string>&& records)
{
    LayerPlaces layerOf;
    layerOf.reserve(records.size());
    for (std::size_t index = 0; index < records.size(); ++index) {
        std::string& record = records[index];
        const LayerRecord split = splitLayer(record);
        layerOf.emplace_back(split.layer, index);
        // A body is the record's own tail: cut off in place, it keeps the record's memory.
        const std::size_t bodyLength = split.body.size();
        if (bodyLength == 0)
            record.clear();
        else
            record.erase(0, record.size() - bodyLength);
    }
    sortByLayer(layerOf);
    return gather(layerOf, [&records](std::size_t index) { return std::move(records[index]); });
}

} // namespace dxfcut
