// What the main window's buttons and events do, apart from the widgets: start-up, read, resize.
#pragma once

#include "filedialog.h"
#include "filesystem.h"
#include "messagebox.h"
#include "planbylayer.h"
#include "sharedstate.h"

#include <functional>
#include <string>
#include <vector>

namespace dxfcut {

// Start-up: StartFolder becomes `workingFolder`, both axis factors 1. False, after the message
// "請拷貝標準檔MAIN.txt      " titled "訊息", when MAIN.txt there is not a regular file: the program ends.
bool startUp(SharedState& state, FileSystem& files, MessageBox& messages, const std::string& workingFolder);

// The read button in two steps, so that the window is busy only while the drawing is planned: both scales
// 100 and the file choice, then PlanByLayer with the dumps in StartFolder. A file the dialog could not name
// is not taken: the operator is told why, and the drawing stays as before, as if the dialog was cancelled.
void chooseDrawing(SharedState& state, FileDialog& dialog, const std::string& dialogFolder, FileSystem& files,
                   MessageBox& messages);
// The drawing named without the dialog (dropped, recent, read again), as if chosen in it: both scales 100.
void takeDrawing(SharedState& state, const std::string& path);
// Reads and plans the drawing named; the starts chosen in the preview before are forgotten.
PlanSummary planDrawing(SharedState& state, FileSystem& files, MessageBox& messages);

// What the status bar says after a read: what was read and what was passed over, so that an operator
// whose drawing yields nothing sees why; a kind that an option of `options` would read names that option.
std::string readSummaryText(const PlanSummary& summary, const AdvancedOptions& options);

// The box after a read that worked but took no entity from the drawing: that it is empty, and what was
// passed over if anything was; empty when entities were read or the read failed (it showed its own box).
std::string emptyDrawingNotice(const PlanSummary& summary, const AdvancedOptions& options);

// The status bar after a read: the read's summary and, when a plan came of it, the whole job before it
// runs: cut and travel lengths, the transfer time of the program the upload would assemble from the
// templates in StartFolder, the cutting time estimated from the speeds of DATACAD.TXT in `settingsFolder`,
// and the near misses.
std::string statusAfterRead(const SharedState& state, FileSystem& files, const PlanSummary& summary,
                            const std::string& settingsFolder);

// The status bar after a read when it is too narrow for the whole line: the parts, most important first
// (without a plan the read alone; with one the lengths, the cutting time, the near misses, the transfer
// time, then what was read), and every figure of the line, with each near miss, one a line for the
// details box.
struct StatusReport {
    std::vector<std::string> parts;
    std::string details;
};
StatusReport statusReportAfterRead(const SharedState& state, FileSystem& files, const PlanSummary& summary,
                                   const std::string& settingsFolder);

// What the bar shows of the parts: as many as `fits` takes from the first on, joined by ";", ending in
// kMoreInDetails when some are left out; the first alone when not even that fits (the bar shortens it).
inline constexpr const char* kMoreInDetails = " …";
std::string fittedStatus(const std::vector<std::string>& parts, const std::function<bool(const std::string&)>& fits);

// The status bar once 進階設定 took new options.
inline constexpr const char* kOptionsChangedText = "進階設定已更新,重新讀取圖檔後生效";

// The visible list's size after the window's outer size changed, all in twips: the width follows when
// the window is wider than 280, the height when it is higher than 980.
struct ListSize {
    int width;
    int height;
};
ListSize listSizeForWindow(int windowWidth, int windowHeight, ListSize current);

} // namespace dxfcut
