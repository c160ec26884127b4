// 列印工作單 in the main window: the sheet of the last read, on a printer or into a PDF file.
#pragma once

#include "filedialog.h"
#include "filesystem.h"
#include "messagebox.h"
#include "planbylayer.h"
#include "sharedstate.h"
#include "sheetprinter.h"
#include "sheetwriter.h"
#include "workinglist.h"

#include <chrono>
#include <string>

namespace dxfcut {

// The sheet of the job the main window holds: the last read's figures, and the program an upload would
// assemble now from the templates in StartFolder, with the speeds and settings of DATACAD.TXT in
// `settingsFolder`. `cutPlan` is the plan as the machine cuts it (the preview's, mirrored where an axis is
// reversed).
SheetContent sheetAfterRead(const SharedState& state, FileSystem& files, const PlanSummary& summary,
                            const std::string& settingsFolder, const WorkingList& cutPlan,
                            std::chrono::system_clock::time_point now);

// What the file dialog asks for a sheet: a PDF, offered beside the drawing under the drawing's name.
FileDialogRequest sheetFileRequest(const std::string& drawing);

// The sheet on the printer when there is one (its dialog asks which and how), else into the PDF file the
// file dialog names; a sheet that could not be printed or written is told in a box, naming the file.
// Nothing happens when the operator cancels. `printer` may be null: no printer.
void printJobSheet(const SheetContent& sheet, SheetPrinter* printer, SheetWriter& writer, FileDialog& dialog,
                   FileSystem& files, MessageBox& messages, const std::string& drawing);

// The box after a read that failed: there is no job to print.
inline constexpr const char* kNoSheetText = "沒有可列印的工作單:請先讀取圖檔";

} // namespace dxfcut
