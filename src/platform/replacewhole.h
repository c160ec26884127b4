// Files replaced whole: written beside the old one and put in its place in one step.
#pragma once

#include "filesystem.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace dxfcut {

// Writes a new file at `path` through `writeBytes`, which returns false when a write failed. The bytes go to
// a temporary file in the same folder, reach the disk, and then take the old file's place in one rename, so
// that whatever fails, and even when the run is killed, `path` holds the old file or the new one, each
// whole. False when anything failed; the old file is then untouched and the temporary file is removed.
bool replaceWhole(FileSystem& files, const std::string& path, const std::function<bool(OutputFile&)>& writeBytes);

// The temporary file that stands for `path` while this run writes it: ".NAME.dxfcut-tmp-PID" beside it,
// hidden from a plain listing and named for the run that writes it.
std::string temporaryPathFor(const std::string& path);

// The run (process id) whose temporary file `fileName` is; nothing when it is no temporary file of ours.
std::optional<long> temporaryFileOwner(std::string_view fileName);

} // namespace dxfcut
