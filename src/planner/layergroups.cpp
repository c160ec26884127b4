// Entity records grouped by layer: the whole layer number is the key, the groups in ascending order.
#include "layergroups.h"

#include <charconv>
#include <map>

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
    std::map<std::int64_t, std::vector<std::string>> bodiesByLayer;
    for (const std::string& record : records) {
        const LayerRecord split = splitLayer(record);
        bodiesByLayer[split.layer].emplace_back(split.body);
    }
    std::vector<LayerGroup> groups;
    groups.reserve(bodiesByLayer.size());
    for (auto& [layer, bodies] : bodiesByLayer)
        groups.push_back({layer, std::move(bodies)});
    return groups;
}

} // namespace dxfcut
