// How a fuzzer reports a broken property: it says which and on what, then aborts so the input is kept.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace dxfcut::fuzz {

// An abort, not an exception: libFuzzer saves the input that caused it, and a replay fails its test.
[[noreturn]] inline void failProperty(std::string_view property, std::string_view detail)
{
    std::fprintf(stderr, "property broken: %.*s\n  %.*s\n", static_cast<int>(property.size()), property.data(),
                 static_cast<int>(detail.size()), detail.data());
    std::abort();
}

inline void require(bool holds, std::string_view property, std::string_view detail)
{
    if (!holds)
        failProperty(property, detail);
}

// Shows a text with its control bytes escaped, so that a failure message names the exact bytes.
inline std::string visible(std::string_view text)
{
    std::string shown;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && c != '\\') {
            shown.push_back(c);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            shown.append(escaped);
        }
    }
    return "\"" + shown + "\"";
}

} // namespace dxfcut::fuzz
