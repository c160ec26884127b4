// Reading the controller program's head and tail templates, MAIN.txt and MAIN1.txt.
#pragma once

#include "filesystem.h"

#include <optional>
#include <string>
#include <vector>

namespace dxfcut {

// The template's lines as bytes, without their ends (CR LF, LF or CR); a last line without an end
// counts, an empty line stays. Nothing when the file is missing or cannot be read whole.
std::optional<std::vector<std::string>> readTemplateLines(FileSystem& files, const std::string& path);

} // namespace dxfcut
