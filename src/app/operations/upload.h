// `dxfcut upload`: the whole road from drawing to controller without windows.
#pragma once

#include "advancedoptions.h"
#include "filesystem.h"
#include "serialline.h"
#include "sleeper.h"

#include <optional>
#include <ostream>
#include <string>

namespace dxfcut {

struct UploadOptions {
    std::string drawing;
    std::optional<std::string> port;  // else DATACAD.TXT line 1
    std::optional<std::string> speed; // else DATACAD.TXT line 5
    std::string templateFolder;       // MAIN.txt and MAIN1.txt; empty: the current folder
    std::string outputFolder;         // the dumps, CSR.txt and LIST4.txt; empty: the current folder
    bool xReverse = false;            // else DATACAD.TXT line 2
    bool yReverse = false;            // else DATACAD.TXT line 3
    bool start = false;               // answers Yes to "現在執行程式?"
    AdvancedOptions options{};        // 進階設定 as the flags give them; dxfcut.ini is not read
};

// Reads and plans the drawing, then uploads it with the same bytes and pauses as the window. Messages go to
// `err` and the first answer is taken as given; progress goes to `err` too. kExitSuccess only when the
// whole program went out.
int runUpload(const UploadOptions& options, FileSystem& files, SerialLine& line, Sleeper& sleeper,
              std::ostream& out, std::ostream& err);

} // namespace dxfcut
