// dxfcut.ini beside DATACAD.TXT: the advanced options kept between runs, read and written by key.
#pragma once

#include "advancedoptions.h"
#include "optionsstore.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dxfcut {

inline const std::string kOptionsFileName = "dxfcut.ini";

struct OptionsLoad {
    AdvancedOptions options;
    std::vector<std::string> rejected; // "key=text" of each entry that could not be taken: its default stands
};

// Reads every option; a missing key takes its default silently, an unreadable one takes it and is listed.
OptionsLoad loadOptions(OptionsStore& store);
// Writes every option, the tolerances and the kerf width as plain decimals such as 0.0001.
bool saveOptions(OptionsStore& store, const AdvancedOptions& options);
// Every option as saveOptions writes it: its key and its value's text, in the file's order.
std::vector<std::pair<std::string, std::string>> optionEntries(const AdvancedOptions& options);

// The tolerance in drawing units from a text that is a number as a whole (blanks around it allowed) from
// kSmallestTolerance to kLargestTolerance, both included; nullopt otherwise.
std::optional<double> readTolerance(std::string_view text);
// The curves' chord tolerance, by the same rule, from kSmallestCurveTolerance to kLargestCurveTolerance.
std::optional<double> readCurveTolerance(std::string_view text);
// The kerf width in drawing units, read as the tolerance is, from kSmallestKerf to kLargestKerf.
std::optional<double> readKerfWidth(std::string_view text);
// The cut direction's word: "as_drawn", "cw" (outlines clockwise) or "ccw" (outlines counter-clockwise).
std::optional<CutDirection> readDirection(std::string_view text);
std::string directionText(CutDirection direction);
// The shortest plain decimal that reads back as the same value: 0.00001, never 1e-05.
std::string toleranceText(double tolerance);

} // namespace dxfcut
