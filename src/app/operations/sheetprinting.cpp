// 列印工作單 in the main window: the sheet of the last read, on a printer or into a PDF file.
#include "sheetprinting.h"

#include "jobsheet.h"
#include "programassembly.h"
#include "programfingerprint.h"
#include "settingsfile.h"
#include "templates.h"

namespace dxfcut {
namespace {

// The lines an upload would send now: both templates as they stand, the cutting program and the drill block.
int linesOfNextUpload(const SharedState& state, FileSystem& files)
{
    int templateLines = 0;
    for (const char* name : {"MAIN.txt", "MAIN1.txt"})
        if (const auto lines = readTemplateLines(files, pathInFolder(state.StartFolder, name)))
            templateLines += static_cast<int>(lines->size());
    return assembledLineCount(templateLines, state.List1.count(), state.List9.count());
}

} // namespace

SheetContent sheetAfterRead(const SharedState& state, FileSystem& files, const PlanSummary& summary,
                            const std::string& settingsFolder, const WorkingList& cutPlan,
                            std::chrono::system_clock::time_point now)
{
    JobSheetFacts facts;
    facts.drawing = state.DrawingFileName;
    facts.made = now;
    facts.fingerprint = fingerprintOfNextUpload(state, files, state.StartFolder).value_or("");
    facts.settings = LoadSettings(files, settingsFolder);
    facts.job = summarizeJob(state.List6.lines(), state.List1.lines(), facts.settings[3], facts.settings[4]);
    facts.transferLines = linesOfNextUpload(state, files);
    facts.nearMisses = summary.nearMisses;
    facts.read = summary.read;
    facts.duplicates = summary.duplicates;
    facts.options = state.Options;
    facts.xDirection = state.XDirection;
    facts.yDirection = state.YDirection;
    facts.templateFolder = state.StartFolder;
    return jobSheet(facts, cutPlan);
}

FileDialogRequest sheetFileRequest(const std::string& drawing)
{
    std::string offered = drawing.empty() ? std::string("工作單.pdf") : drawing;
    const std::size_t slash = offered.find_last_of('/');
    const std::size_t dot = offered.find_last_of('.');
    if (!drawing.empty() && dot != std::string::npos && (slash == std::string::npos || dot > slash))
        offered.replace(dot, std::string::npos, ".pdf");
    else if (!drawing.empty())
        offered += ".pdf";
    return {"PDF 檔案", "*.pdf", offered, kPrintJobSheetText};
}

void printJobSheet(const SheetContent& sheet, SheetPrinter* printer, SheetWriter& writer, FileDialog& dialog,
                   FileSystem& files, MessageBox& messages, const std::string& drawing)
{
    if (printer && printer->available()) {
        if (printer->print(sheet) == PrintOutcome::Failed)
            messages.show("無法列印工作單", MessageButtons::Ok, kMessageTitle);
        return;
    }
    const std::optional<std::string> path = dialog.chooseNewFile(sheetFileRequest(drawing));
    if (!path)
        return;
    const std::string failure = saveJobSheet(sheet, writer, files, *path);
    if (!failure.empty())
        messages.show(failure, MessageButtons::Ok, kMessageTitle);
}

} // namespace dxfcut
