// What the main window's buttons and events do, apart from the widgets: start-up, read, resize.
#include "mainwindowlogic.h"

#include "jobreport.h"
#include "kerfreport.h"
#include "leadreport.h"
#include "op.h"
#include "opens.h"
#include "programassembly.h"
#include "programfingerprint.h"
#include "settingsfile.h"
#include "templates.h"
#include "unnameablechoice.h"

#include <algorithm>

namespace dxfcut {
namespace {

const std::string kEmptyDrawingText = "圖檔中沒有讀到任何可切割的圖元";

// The job as the upload would send it: the figures of the plan (with the travel that shortest travel saved),
// the lines of the program the upload would assemble, templates included, and that program's fingerprint,
// the figure 上傳 shows and the controller's program will match.
struct PlannedJob {
    JobSummary summary;
    int transferLines;
    std::string fingerprint;
};

PlannedJob plannedJob(const SharedState& state, FileSystem& files, const PlanSummary& plan,
                      const std::string& settingsFolder)
{
    int templateLines = 0;
    for (const char* name : {"MAIN.txt", "MAIN1.txt"})
        if (const auto lines = readTemplateLines(files, pathInFolder(state.StartFolder, name)))
            templateLines += static_cast<int>(lines->size());
    const int assembledLines = assembledLineCount(templateLines, state.List1.count(), state.List9.count());
    const SetupValues settings = LoadSettings(files, settingsFolder);
    JobSummary job = summarizeJob(state.List6.lines(), state.List1.lines(), settings[3], settings[4]);
    if (state.Options.shortestTravel)
        job.travelSaved = plan.travelSaved;
    const auto fingerprint = fingerprintOfNextUpload(state, files, state.StartFolder);
    return {job, assembledLines, fingerprint ? fingerprintText(*fingerprint) : std::string()};
}

} // namespace

bool startUp(SharedState& state, FileSystem& files, MessageBox& messages, const std::string& workingFolder)
{
    state.StartFolder = workingFolder;
    if (!files.isRegularFile(pathInFolder(state.StartFolder, "MAIN.txt"))) {
        messages.show("請拷貝標準檔MAIN.txt      ", MessageButtons::Ok, kMessageTitle);
        return false;
    }
    state.XDirection = 1;
    state.YDirection = 1;
    return true;
}

void chooseDrawing(SharedState& state, FileDialog& dialog, const std::string& dialogFolder, FileSystem& files,
                   MessageBox& messages)
{
    state.XScale = 100;
    state.YScale = 100;
    const std::string before = state.DrawingFileName;
    OPENS(state, dialog, dialogFolder);
    if (state.DrawingFileName != before && isUnnameableChoice(files, state.DrawingFileName)) {
        messages.show(kUnnameableChoiceText, MessageButtons::Ok, kMessageTitle);
        state.DrawingFileName = before;
    }
}

void takeDrawing(SharedState& state, const std::string& path)
{
    state.XScale = 100;
    state.YScale = 100;
    state.DrawingFileName = path;
}

PlanSummary planDrawing(SharedState& state, FileSystem& files, MessageBox& messages)
{
    state.chosenStarts.clear(); // a start chosen in the preview holds until the drawing is read again
    return PlanByLayer(state, files, messages, state.StartFolder);
}

std::string readSummaryText(const PlanSummary& summary, const AdvancedOptions& options)
{
    if (summary.read.failed)
        return summary.read.failure == kNoDrawingChosen ? kNoDrawingChosen : "讀取失敗:" + summary.read.failure;
    const ReadReport& read = summary.read;
    if (read.read.empty() && read.passedOver.empty() && read.incomplete.empty())
        return kEmptyDrawingText;
    std::string text =
        "已讀取 " + (read.read.empty() ? std::string("0 個圖元") : countsText(read.read, CountWords::StatusBar));
    if (!read.passedOver.empty())
        text += ";略過 " + passedOverText(read.passedOver, options, CountWords::StatusBar);
    if (!read.incomplete.empty())
        text += ";不完整 " + countsText(read.incomplete, CountWords::StatusBar);
    if (const std::string unit = unitStatusText(read); !unit.empty())
        text += ";" + unit;
    if (const std::string duplicates = duplicatesStatusText(summary.duplicates, options); !duplicates.empty())
        text += ";" + duplicates;
    if (!read.curves.empty())
        text += ";曲線 " + curvesText(read.curves, CountWords::StatusBar);
    if (const std::string leads = leadsStatusText(summary, options); !leads.empty())
        text += ";" + leads;
    if (summary.planFull)
        text += ";程式超過 32767 行,未產生";
    return text;
}

std::string emptyDrawingNotice(const PlanSummary& summary, const AdvancedOptions& options)
{
    const ReadReport& read = summary.read;
    if (read.failed || !read.read.empty())
        return "";
    std::string text = kEmptyDrawingText;
    if (!read.passedOver.empty())
        text += "\n略過 " + passedOverText(read.passedOver, options, CountWords::StatusBar);
    if (!read.incomplete.empty())
        text += "\n不完整 " + countsText(read.incomplete, CountWords::StatusBar);
    return text;
}

std::string statusAfterRead(const SharedState& state, FileSystem& files, const PlanSummary& summary,
                            const std::string& settingsFolder)
{
    const std::string read = readSummaryText(summary, state.Options);
    if (summary.read.failed || summary.planFull)
        return read;
    const PlannedJob job = plannedJob(state, files, summary, settingsFolder);
    const std::string figures = jobStatusText(job.summary, job.transferLines, summary.nearMisses);
    const std::string kerf = state.Options.kerf ? kerfStatusText(summary.kerf) : std::string();
    return read + " | " + (job.fingerprint.empty() ? figures : job.fingerprint + ";" + figures) + kerf;
}

StatusReport statusReportAfterRead(const SharedState& state, FileSystem& files, const PlanSummary& summary,
                                   const std::string& settingsFolder)
{
    const std::string read = readSummaryText(summary, state.Options);
    if (summary.read.failed || summary.planFull)
        return {{read}, read};
    const PlannedJob planned = plannedJob(state, files, summary, settingsFolder);
    const JobStatusParts job = jobStatusParts(planned.summary, planned.transferLines, summary.nearMisses);
    // The kerf's words start with their own separator, as they follow the figures in one line.
    const std::string kerfText = state.Options.kerf ? kerfStatusText(summary.kerf) : std::string();
    const std::string kerf = kerfText.empty() ? kerfText : kerfText.substr(kerfText.find_first_not_of(";"));
    StatusReport report;
    for (const std::string& part :
         {job.lengths, kerf, job.cuttingTime, job.nearMisses, planned.fingerprint, job.transfer, read})
        if (!part.empty())
            report.parts.push_back(part);
    report.details = read;
    if (!kerf.empty())
        report.details += "\n" + kerf;
    if (!planned.fingerprint.empty())
        report.details += "\n" + planned.fingerprint;
    for (const std::string& part : {job.lengths, job.transfer, job.cuttingTime, job.nearMisses})
        if (!part.empty())
            report.details += "\n" + part;
    for (const NearMiss& miss : summary.nearMisses)
        report.details += "\n  " + nearMissText(miss);
    return report;
}

std::string fittedStatus(const std::vector<std::string>& parts, const std::function<bool(const std::string&)>& fits)
{
    if (parts.empty())
        return "";
    std::string shown = parts[0];
    for (std::size_t next = 1; next < parts.size(); ++next) {
        const bool last = next + 1 == parts.size();
        const std::string longer = shown + ";" + parts[next];
        if (!fits(last ? longer : longer + kMoreInDetails))
            return shown + kMoreInDetails;
        shown = longer;
    }
    return shown;
}

ListSize listSizeForWindow(int windowWidth, int windowHeight, ListSize current)
{
    if (windowWidth > 280)
        current.width = windowWidth - 276;
    // Between 981 and 1271 twips the rule would ask for a negative height; the list shrinks to nothing.
    if (windowHeight > 980)
        current.height = std::max(windowHeight - 1272, 0);
    return current;
}

} // namespace dxfcut
