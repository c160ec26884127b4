// `dxfcut convert`: a drawing read, planned and assembled as the windows would, without serial traffic.
#include "convert.h"

#include "jobreport.h"
#include "planbylayer.h"
#include "programassembly.h"
#include "settingsfile.h"
#include "sharedstate.h"
#include "streammessagebox.h"

#include <filesystem>
#include <map>

namespace dxfcut {
namespace {

std::string countsText(const std::map<std::string, int>& counts)
{
    if (counts.empty())
        return "none";
    std::string text;
    for (const auto& [kind, count] : counts)
        text += (text.empty() ? "" : ", ") + std::to_string(count) + " " + kind;
    return text;
}

int countLines(const WorkingList& list, const std::string& text)
{
    int count = 0;
    for (const std::string& line : list.lines())
        count += line == text ? 1 : 0;
    return count;
}

void printSummary(const ConvertOptions& options, const PlanSummary& plan, const SharedState& state,
                  int programLines, const SetupValues& settings, std::ostream& out)
{
    const auto circles = plan.read.read.find("CIRCLE");
    out << "drawing:            " << options.drawing << '\n'
        << "read:               " << countsText(plan.read.read) << '\n'
        << "passed over:        " << countsText(plan.read.passedOver) << '\n'
        << "incomplete:         " << countsText(plan.read.incomplete) << '\n'
        << "chains:             " << plan.chains << '\n'
        << "circles:            " << (circles == plan.read.read.end() ? 0 : circles->second) << '\n'
        << "travels:            " << countLines(state.List9, "CALL $WAIT") << '\n'
        << "program lines:      " << state.List1.count() << '\n'
        << "controller program: " << programLines << " lines in "
        << pathInFolder(options.outputFolder, "LIST4.txt") << '\n';
    // The whole job before it runs, with the speeds the upload window would send.
    const JobSummary job = summarizeJob(state.List6.lines(), state.List1.lines(), settings[3], settings[4]);
    for (const std::string& line : jobReportLines(job, programLines, plan.nearMisses))
        out << line << '\n';
}

} // namespace

int runConvert(const ConvertOptions& options, FileSystem& files, std::ostream& out, std::ostream& err)
{
    if (!options.outputFolder.empty() && !files.makeFolder(options.outputFolder)) {
        err << "dxfcut: cannot create the output folder " << options.outputFolder << '\n';
        return kExitFailure;
    }
    StreamMessageBox messages(err);
    SharedState state;
    std::error_code error;
    state.StartFolder = std::filesystem::current_path(error).string();
    state.XDirection = options.xReverse ? -1 : 1;
    state.YDirection = options.yReverse ? -1 : 1;
    state.XScale = 100;
    state.YScale = 100;
    state.DrawingFileName = options.drawing;
    state.Options = options.options;

    const PlanSummary plan = PlanByLayer(state, files, messages, options.outputFolder);
    if (plan.read.failed) {
        err << "dxfcut: " << options.drawing << ": "
            << (plan.read.failure.empty() ? "the drawing could not be read" : plan.read.failure) << '\n';
        return kExitFailure;
    }
    if (plan.planFull)
        return kExitFailure;
    const ProgramFolders folders{options.templateFolder, options.outputFolder};
    const AssemblyResult assembly = assembleProgram(state, files, messages, folders);
    if (assembly.outcome != AssemblyOutcome::Assembled)
        return kExitFailure;
    printSummary(options, plan, state, state.List4.count(), LoadSettings(files, ""), out);
    // A dump that could not be written was shown already; the program stands, but the job is not whole.
    const bool dumpsFailed = !plan.dumpFailures.empty() || !assembly.dumpFailures.empty();
    return dumpsFailed ? kExitFailure : kExitSuccess;
}

} // namespace dxfcut
