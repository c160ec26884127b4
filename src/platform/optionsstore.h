// Where the advanced options are kept between runs, as the logic sees it: texts by key.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace dxfcut {

// The file's keys and their texts, as the logic sees them; the windows keep them in an INI file.
class OptionsStore {
public:
    virtual ~OptionsStore() = default;
    // The text under the key; nullopt when the key, or the whole file, is missing.
    virtual std::optional<std::string> value(const std::string& key) = 0;
    // Writes every entry at once; false when the file could not be written, which leaves the old one.
    virtual bool write(const std::vector<std::pair<std::string, std::string>>& entries) = 0;
    // Where the entries are kept, for the operator's messages.
    virtual std::string location() const = 0;
};

} // namespace dxfcut
