// `dxfcut convert`: a drawing read, planned and assembled as the windows would, without serial traffic.
#pragma once

#include "advancedoptions.h"
#include "filesystem.h"

#include <ostream>
#include <string>

namespace dxfcut {

struct ConvertOptions {
    std::string drawing;
    std::string outputFolder;    // TRY1, LIST1, LIST6, CSR and LIST4 go here; empty: the current folder
    std::string templateFolder;  // MAIN.txt and MAIN1.txt come from here; empty: the current folder
    bool xReverse = false;
    bool yReverse = false;
    // 進階設定 as the flags give them, all off unless a flag is given; its own initializer lets a braced list of
    // the fields before it leave it out.
    AdvancedOptions options{};
};

// Exit codes of the command line.
enum ExitCode { kExitSuccess = 0, kExitFailure = 1, kExitUsage = 2 };

// Writes the five files into the output folder and a summary of the job on `out`; messages go to `err`.
// Returns kExitSuccess only when every file was written.
int runConvert(const ConvertOptions& options, FileSystem& files, std::ostream& out, std::ostream& err);

} // namespace dxfcut
