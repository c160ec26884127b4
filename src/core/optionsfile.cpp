// dxfcut.ini beside DATACAD.TXT: the advanced options kept between runs, read and written by key.
#include "optionsfile.h"

#include "leadlengths.h"

#include <charconv>

namespace dxfcut {
namespace {

struct SwitchKey {
    const char* key;
    bool AdvancedOptions::*member;
};

const SwitchKey kSwitches[] = {
    {"polylines", &AdvancedOptions::polylines},
    {"blocks", &AdvancedOptions::blocks},
    {"shortest_travel", &AdvancedOptions::shortestTravel},
    {"inside_first", &AdvancedOptions::insideFirst},
    {"to_mm", &AdvancedOptions::toMillimetres},
    {"remove_duplicates", &AdvancedOptions::removeDuplicates},
    {"curves", &AdvancedOptions::curves},
    {"kerf", &AdvancedOptions::kerf},
};

const char* const kToleranceKey = "tolerance";
const char* const kCurveToleranceKey = "curve_tolerance";
const char* const kKerfWidthKey = "kerf_width";
const char* const kDirectionKey = "direction";

std::optional<bool> readSwitch(const std::string& text)
{
    if (text == "true" || text == "1")
        return true;
    if (text == "false" || text == "0")
        return false;
    return std::nullopt;
}

std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::optional<double> readNumberFromTo(std::string_view text, double smallest, double largest)
{
    const std::string_view number = trimmed(text);
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (number.empty() || error != std::errc() || end != number.data() + number.size())
        return std::nullopt;
    // Written so that a NaN, which compares false both ways, is refused too.
    if (!(value >= smallest && value <= largest))
        return std::nullopt;
    return value;
}

} // namespace

std::optional<double> readTolerance(std::string_view text)
{
    return readNumberFromTo(text, kSmallestTolerance, kLargestTolerance);
}

std::optional<double> readCurveTolerance(std::string_view text)
{
    return readNumberFromTo(text, kSmallestCurveTolerance, kLargestCurveTolerance);
}

std::optional<double> readKerfWidth(std::string_view text)
{
    return readNumberFromTo(text, kSmallestKerf, kLargestKerf);
}

std::optional<CutDirection> readDirection(std::string_view text)
{
    const std::string_view word = trimmed(text);
    if (word == "as_drawn")
        return CutDirection::AsDrawn;
    if (word == "cw")
        return CutDirection::OuterClockwise;
    if (word == "ccw")
        return CutDirection::OuterCounterClockwise;
    return std::nullopt;
}

std::string directionText(CutDirection direction)
{
    switch (direction) {
    case CutDirection::OuterClockwise: return "cw";
    case CutDirection::OuterCounterClockwise: return "ccw";
    case CutDirection::AsDrawn: break;
    }
    return "as_drawn";
}

std::string toleranceText(double tolerance)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, tolerance, std::chars_format::fixed);
    return {buffer, result.ptr};
}

namespace {

// The value of `key` as `read` takes it into `value`; a text it does not take is named in `load.rejected`
// and the value keeps its default.
template <typename Read, typename Value>
void takeValue(OptionsStore& store, const char* key, Read read, Value& value, OptionsLoad& load)
{
    const std::optional<std::string> text = store.value(key);
    if (!text)
        return;
    if (const auto taken = read(*text))
        value = *taken;
    else
        load.rejected.push_back(std::string(key) + "=" + *text);
}

} // namespace

OptionsLoad loadOptions(OptionsStore& store)
{
    OptionsLoad load;
    for (const SwitchKey& entry : kSwitches) {
        const std::optional<std::string> text = store.value(entry.key);
        if (!text)
            continue;
        if (const std::optional<bool> on = readSwitch(*text))
            load.options.*entry.member = *on;
        else
            load.rejected.push_back(std::string(entry.key) + "=" + *text);
    }
    takeValue(store, kToleranceKey, readTolerance, load.options.tolerance, load);
    takeValue(store, kCurveToleranceKey, readCurveTolerance, load.options.curveTolerance, load);
    takeValue(store, kKerfWidthKey, readKerfWidth, load.options.kerfWidth, load);
    takeValue(store, kDirectionKey, readDirection, load.options.direction, load);
    for (const LeadKey& entry : kLeadKeys) {
        const std::optional<std::string> text = store.value(entry.key);
        if (text && !readLeadKey(entry, *text, load.options))
            load.rejected.push_back(std::string(entry.key) + "=" + *text);
    }
    return load;
}

std::vector<std::pair<std::string, std::string>> optionEntries(const AdvancedOptions& options)
{
    std::vector<std::pair<std::string, std::string>> entries;
    for (const SwitchKey& entry : kSwitches)
        entries.emplace_back(entry.key, options.*entry.member ? "true" : "false");
    entries.emplace_back(kToleranceKey, toleranceText(options.tolerance));
    entries.emplace_back(kCurveToleranceKey, toleranceText(options.curveTolerance));
    entries.emplace_back(kKerfWidthKey, toleranceText(options.kerfWidth));
    entries.emplace_back(kDirectionKey, directionText(options.direction));
    for (const LeadKey& entry : kLeadKeys)
        entries.emplace_back(entry.key, leadKeyText(entry, options));
    return entries;
}

bool saveOptions(OptionsStore& store, const AdvancedOptions& options)
{
    return store.write(optionEntries(options));
}

} // namespace dxfcut
