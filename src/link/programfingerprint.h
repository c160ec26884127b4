// The program's fingerprint: a short hash of LIST4.txt's bytes that ties what the controller holds to the
// drawing and settings it was made from.
#pragma once

#include "filesystem.h"
#include "sharedstate.h"

#include <optional>
#include <string>
#include <vector>

namespace dxfcut {

inline const std::string kFingerprintLabel = "指紋";

// The SHA-256 of the bytes LIST4.txt holds for these program lines (each line and CR LF), 64 hex digits.
std::string programDigest(const std::vector<std::string>& lines);

// The fingerprint: the digest's first 8 hex digits, lower case.
std::string fingerprintOf(const std::string& digest);

// "指紋 1a2b3c4d", the way every window and the command line show it.
std::string fingerprintText(const std::string& fingerprint);

// The fingerprint of the program an upload would assemble now from the templates in `templateFolder` and the
// lines of List1 and List9; nothing when a template cannot be read. For a restart from contour N (above 0),
// that of the restart's program, emitted from the plan in List6; nothing when the plan lacks the contour.
std::optional<std::string> fingerprintOfNextUpload(const SharedState& state, FileSystem& files,
                                                   const std::string& templateFolder, int restartFrom = 0);

} // namespace dxfcut
