// dxfcut.ini beside DATACAD.TXT: the advanced options kept between runs, read and written by key.
#pragma once

#include "advancedoptions.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dxfcut {

inline const std::string kOptionsFileName = "dxfcut.ini";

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

struct OptionsLoad {
    AdvancedOptions options;
    std::vector<std::string> rejected; // "key=text" of each entry that could not be taken: its default stands
};

// Reads every option; a missing key takes its default silently, an unreadable one takes it and is listed.
OptionsLoad loadOptions(OptionsStore& store);
// Writes all five options, the tolerance as a plain decimal such as 0.0001.
bool saveOptions(OptionsStore& store, const AdvancedOptions& options);

// The tolerance in drawing units from a text that is a number as a whole (blanks around it allowed) from
// kSmallestTolerance to kLargestTolerance, both included; nullopt otherwise.
std::optional<double> readTolerance(std::string_view text);
// The shortest plain decimal that reads back as the same value: 0.00001, never 1e-05.
std::string toleranceText(double tolerance);

} // namespace dxfcut
