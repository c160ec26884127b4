// One job as the command line asks for it: the drawing, the folders and the settings it is planned with.
#pragma once

#include "advancedoptions.h"
#include "filesystem.h"
#include "programassembly.h"
#include "sharedstate.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

namespace dxfcut {

struct JobRequest {
    std::string drawing;
    std::string outputFolder;   // TRY1, LIST1, LIST6, CSR and LIST4 go here; empty: the current folder
    std::string templateFolder; // MAIN.txt and MAIN1.txt come from here; empty: the current folder
    bool xReverse = false;
    bool yReverse = false;
    // 進階設定 as the flags give them, all off unless a flag is given; its own initializer lets a braced list of
    // the fields before it leave it out.
    AdvancedOptions options{};
    // When the program was made, for LIST4.info.txt; none: the system clock's time when it is assembled.
    std::optional<std::chrono::system_clock::time_point> made{};
    // The contour the restart's program starts at, counted in cutting order; 0: no restart.
    int restartFrom = 0;
    // Where convert prints the job sheet as a PDF; empty: no sheet.
    std::string sheet{};
};

// Exit codes of the command line.
enum ExitCode { kExitSuccess = 0, kExitFailure = 1, kExitUsage = 2 };

// Creates the output folder when one is named and holds it for the job's writing (see holdOutputFolder);
// nullptr, after saying so on `err`, when the folder cannot be made or another run holds it.
std::unique_ptr<FolderLock> takeOutputFolder(const JobRequest& request, FileSystem& files, std::ostream& err);

// The shared values the job starts from, as a read in the windows leaves them before the plan: StartFolder
// the current folder, both scales 100, the drawing and the advanced options of the request, and the axis
// factors given (1, or -1 for a reversed axis).
void startJob(SharedState& state, const JobRequest& request, std::int16_t xDirection, std::int16_t yDirection);

// Where the assembly reads the templates and writes CSR.txt and LIST4.txt.
ProgramFolders programFolders(const JobRequest& request);

} // namespace dxfcut
