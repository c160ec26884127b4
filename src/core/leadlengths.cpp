// Lead-in, lead-out and overcut lengths as they are typed and kept in dxfcut.ini, and the lead's shape.
#include "leadlengths.h"

#include <charconv>

namespace dxfcut {
namespace {

std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

std::optional<double> readLeadLength(std::string_view text)
{
    const std::string_view number = trimmed(text);
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (number.empty() || error != std::errc() || end != number.data() + number.size())
        return std::nullopt;
    // Written so that a NaN, which compares false both ways, is refused too.
    if (!(value > 0 && value <= kLargestLead))
        return std::nullopt;
    return value;
}

std::string leadLengthText(double length)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, length);
    return {buffer, result.ptr};
}

std::string leadLengthRange()
{
    return "above 0 and at most " + leadLengthText(kLargestLead);
}

std::optional<LeadShape> readLeadShape(std::string_view text)
{
    const std::string_view word = trimmed(text);
    if (word == "line")
        return LeadShape::Line;
    if (word == "arc")
        return LeadShape::Arc;
    return std::nullopt;
}

const char* leadShapeText(LeadShape shape)
{
    return shape == LeadShape::Arc ? "arc" : "line";
}

bool readLeadKey(const LeadKey& key, const std::string& text, AdvancedOptions& options)
{
    if (!key.length) {
        const std::optional<LeadShape> shape = readLeadShape(text);
        if (shape)
            options.leadShape = *shape;
        return shape.has_value();
    }
    if (trimmed(text) == "0") {
        options.*key.length = 0;
        return true;
    }
    const std::optional<double> length = readLeadLength(text);
    if (length)
        options.*key.length = *length;
    return length.has_value();
}

std::string leadKeyText(const LeadKey& key, const AdvancedOptions& options)
{
    return key.length ? leadLengthText(options.*key.length) : leadShapeText(options.leadShape);
}

} // namespace dxfcut
