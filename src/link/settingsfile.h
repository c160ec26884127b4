// DATACAD.TXT, the upload window's nine settings lines, kept between runs in the current folder.
#pragma once

#include "filesystem.h"

#include <array>
#include <string>

namespace dxfcut {

// Entry n holds line n+1 of DATACAD.TXT: 0 port, 1 X factor, 2 Y factor, 3 travel speed, 4 low speed
// (mm/sec), 5 and 6 reserved values, 7 and 8 reserved times (seconds). All are texts as the operator typed
// them; nothing is checked or converted on the way in or out.
using SetupValues = std::array<std::string, 9>;

inline const std::string kSettingsFileName = "DATACAD.TXT";

// What the window shows when there is no settings file.
SetupValues defaultSetupValues();

// Reads DATACAD.TXT in `folder` (empty: the current folder). A missing or unreadable file gives the
// defaults, silently. Lines end with CR LF, LF or CR; lines after the ninth are ignored, and a missing line
// takes its default. An axis line (2 or 3) that holds no number at all becomes "1".
SetupValues LoadSettings(FileSystem& files, const std::string& folder);

struct SettingsSaveResult {
    bool saved = true;
    std::string failure; // when not saved: the operator's message, naming the file
};

// Writes the nine entries as DATACAD.TXT's lines, in entry order, each ended by CR LF. The file is replaced
// whole: a save that fails halfway leaves the old file as it was.
SettingsSaveResult SaveSettings(FileSystem& files, const std::string& folder, const SetupValues& values);

} // namespace dxfcut
