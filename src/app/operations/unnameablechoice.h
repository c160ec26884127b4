// A file the dialog listed but could not name: its name's bytes are no UTF-8, as old Big5 names are.
#pragma once

#include "filesystem.h"

#include <string>

namespace dxfcut {

// What the operator is told instead of opening some other path.
extern const char* const kUnnameableChoiceText;

// Whether `path`, as the file dialog gave it back, stands for a file the windows could not name: the
// dialog shows each byte of a name that is no UTF-8 as U+FFFD, and the path it returns then holds that
// character's bytes and leads to no file.
bool isUnnameableChoice(FileSystem& files, const std::string& path);

} // namespace dxfcut
