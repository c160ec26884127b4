// The upload window's settings logic without widgets: its fields, its two axis boxes and their handlers.
#pragma once

#include "filesystem.h"
#include "messagebox.h"
#include "settingsfile.h"
#include "sharedstate.h"

#include <array>
#include <string>

namespace dxfcut {

// The texts and boxes of 上傳 as the window shows them. The window copies its widgets in before a handler
// and out after one; the hidden fields live only here.
struct UploadForm {
    std::string Text3;                // port: a number or a device path
    std::array<std::string, 3> Text1; // hidden: travel speed (mm/sec), reserved time (s), reserved value
    std::array<std::string, 3> Text2; // low speed (mm/sec), shown; hidden: reserved time (s), reserved value
    std::array<bool, 2> Check1{};     // ticked: X axis reversed, Y axis reversed
    SetupValues setupValues = defaultSetupValues(); // as loaded; entries 1 and 2 follow the boxes
};

// Window load: reads DATACAD.TXT from `settingsFolder` and fills the fields and boxes. An axis entry that
// reads as exactly 1 clears its box, anything else ticks it; a ticked box then sets its factor to -1 and its
// entry to "-1", a cleared box sets its factor to +1. So both factors follow the file on every opening.
// The program (List1) and the drill block (List9) are then emitted again from the plan with those factors:
// List1 shows what an upload would send.
void Form_Load(UploadForm& form, SharedState& state, FileSystem& files, const std::string& settingsFolder);

// A click on box `index` (0 X, 1 Y), after the window has put the box's new state into form.Check1.
// Ticked: factor -1, entry "-1"; cleared: factor +1, entry "1"; List1 and List9 emitted again with the
// new factor. Nothing is written to the file.
void Check1_Click(UploadForm& form, SharedState& state, int index);

// The nine lines "儲存設定" writes: the port field, the two axis entries, then the other fields.
SetupValues settingsToSave(const UploadForm& form);

// "儲存設定": saves the fields and axis entries to DATACAD.TXT. A low speed that is not a number above 0 is
// refused with a message naming the field, and nothing is written. A save that fails is shown, naming the
// file. False in either case, and the old file is left whole.
bool Command3_Click(const UploadForm& form, FileSystem& files, MessageBox& messages, const std::string& settingsFolder);

} // namespace dxfcut
