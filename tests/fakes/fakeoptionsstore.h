// dxfcut.ini for tests: keys and texts in a map; a write keeps the keys it does not name, as the INI file does.
#pragma once

#include "optionsstore.h"

#include <map>

namespace dxfcut::testing {

class FakeOptionsStore : public OptionsStore {
public:
    std::map<std::string, std::string> entries;
    bool writable = true; // false: every write fails, as in a read-only folder
    int writes = 0;

    std::optional<std::string> value(const std::string& key) override
    {
        const auto found = entries.find(key);
        return found == entries.end() ? std::nullopt : std::optional<std::string>(found->second);
    }
    bool write(const std::vector<std::pair<std::string, std::string>>& written) override
    {
        ++writes;
        if (!writable)
            return false;
        for (const auto& [key, text] : written)
            entries[key] = text;
        return true;
    }
    std::string location() const override { return "/work/dxfcut.ini"; }
};

} // namespace dxfcut::testing
