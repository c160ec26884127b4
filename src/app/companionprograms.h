// Where the programs and modules that `dxfcut` hands work to are found: beside it, or in its lib folder.
#pragma once

#include <string>

namespace dxfcut {

// The windows, a program of their own so that the verbs start without loading Qt's GUI libraries.
inline constexpr const char* kWindowsProgram = "dxfcut-windows";
// The serial line on Qt SerialPort, loaded only by an upload.
inline constexpr const char* kSerialLineModule = "dxfcut-serial.so";
// The job sheet's PDF writer on Qt Gui, loaded only by a conversion that prints a sheet.
inline constexpr const char* kSheetWriterModule = "dxfcut-sheet.so";

// The path of `name` beside the running program (a build folder) or, installed, in ../lib/dxfcut; the
// first of these when neither holds it, so that a message can name where it was looked for.
std::string companionPath(const std::string& name);

} // namespace dxfcut
