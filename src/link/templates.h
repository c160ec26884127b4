// Reading the controller program's head and tail templates, MAIN.txt and MAIN1.txt.
#pragma once

#include "filesystem.h"

#include <optional>
#include <string>
#include <vector>

namespace dxfcut {

// A template is a few hundred bytes; one larger than this is no template, and is refused while it is read.
inline constexpr std::size_t kLargestTemplate = 64u << 20;

// The template's lines as bytes, without their ends (CR LF, LF or CR); a last line without an end
// counts, an empty line stays. Nothing when the file is missing, is no regular file, holds more than
// kLargestTemplate bytes or cannot be read whole.
std::optional<std::vector<std::string>> readTemplateLines(FileSystem& files, const std::string& path);

} // namespace dxfcut
