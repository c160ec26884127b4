// Expected file contents in tests: lines as the program writes them, each followed by a suffix and CR LF.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace dxfcut::testing {

template <typename Lines>
std::string crLfText(const Lines& lines, std::string_view suffix = {})
{
    std::string text;
    for (const auto& line : lines)
        text.append(line).append(suffix).append("\r\n");
    return text;
}

inline std::string crLfText(std::initializer_list<std::string_view> lines, std::string_view suffix = {})
{
    return crLfText<std::initializer_list<std::string_view>>(lines, suffix);
}

} // namespace dxfcut::testing
