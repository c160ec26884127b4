// `dxfcut convert`: a drawing read, planned and assembled as the windows would, without serial traffic.
#include "convert.h"

#include "jobreport.h"
#include "jobsheet.h"
#include "kerfreport.h"
#include "leadreport.h"
#include "mirroredplan.h"
#include "planbylayer.h"
#include "planpass.h"
#include "programassembly.h"
#include "programfingerprint.h"
#include "restartrequest.h"
#include "settingsfile.h"
#include "sharedstate.h"
#include "streammessagebox.h"

namespace dxfcut {
namespace {

std::string countsOrNone(const std::map<std::string, int>& counts)
{
    return counts.empty() ? "none" : countsText(counts, CountWords::CommandLine);
}

int countLines(const WorkingList& list, const std::string& text)
{
    int count = 0;
    for (const std::string& line : list.lines())
        count += line == text ? 1 : 0;
    return count;
}

void printSummary(const JobRequest& request, const PlanSummary& plan, const SharedState& state,
                  const SetupValues& settings, const AssemblyResult& assembly, std::ostream& out)
{
    const int programLines = state.List4.count();
    // The whole job before it runs, with the speeds the upload window would send. Its circles are those the
    // plan cuts, placed blocks' included, not only those the drawing holds at the top level. The plan is the one
    // the read's emission walked, so its totals come from that walk.
    JobSummary job = summarizeJob(plan.planTotals, state.List1.lines(), settings[3], settings[4]);
    if (state.Options.shortestTravel)
        job.travelSaved = plan.travelSaved;
    out << "drawing:            " << request.drawing << '\n';
    for (const std::string& line : unitReportLines(plan.read))
        out << line << '\n';
    out << "read:               " << countsOrNone(plan.read.read) << '\n'
        << "passed over:        "
        << (plan.read.passedOver.empty()
                ? "none"
                : passedOverText(plan.read.passedOver, request.options, CountWords::CommandLine))
        << '\n'
        << "incomplete:         " << countsOrNone(plan.read.incomplete) << '\n'
        << (request.options.removeDuplicates ? duplicatesReportLine(plan.duplicates) + "\n" : "")
        << (plan.read.curves.empty()
                ? std::string()
                : "curves:             " + curvesText(plan.read.curves, CountWords::CommandLine) + '\n')
        << "chains:             " << plan.chains << '\n'
        << (leadsOn(request.options) ? leadsReportLine(plan, request.options) + "\n" : "")
        << "circles:            " << job.circles << '\n'
        << "travels:            " << countLines(state.List9, "CALL $WAIT") << '\n'
        << "program lines:      " << state.List1.count() << '\n'
        << "controller program: " << programLines << " lines in " << pathInFolder(request.outputFolder, "LIST4.txt")
        << '\n'
        << "fingerprint:        " << fingerprintText(assembly.fingerprint) << '\n';
    for (const std::string& line : jobReportLines(job, programLines, plan.nearMisses))
        out << line << '\n';
    if (request.options.kerf) {
        for (const std::string& line : kerfReportLines(plan.kerf))
            out << line << '\n';
    }
    for (const std::string& line : missingLabelLines(assembly.missingLabels))
        out << "missing label:      " << line << '\n';
}

// The restart's program beside the whole job's: assembled after it, so that the summary above stands for the
// whole job and List4 ends holding the restart.
bool convertRestart(const JobRequest& request, SharedState& state, FileSystem& files, MessageBox& messages,
                    const ProgramRecord& record, std::ostream& out)
{
    const AssemblyResult restart = assembleProgram(state, files, messages, programFolders(request), &record,
                                                   request.restartFrom, ProgramEmission::AsPlanned);
    if (restart.outcome != AssemblyOutcome::Assembled)
        return false;
    out << "restart:            from contour " << request.restartFrom << ", " << state.List4.count() << " lines in "
        << restart.programPath << ", " << fingerprintText(restart.fingerprint) << '\n';
    return true;
}

// The job sheet of what was just written, its picture the plan as the machine cuts it; false, after
// saying so, when it could not be written.
bool writeSheet(const JobRequest& request, const PlanSummary& plan, const SharedState& state,
                const SetupValues& settings, const AssemblyResult& assembly, SheetWriter& sheets, FileSystem& files,
                std::ostream& err)
{
    JobSheetFacts facts;
    facts.drawing = request.drawing;
    facts.made = request.made.value_or(std::chrono::system_clock::now());
    facts.fingerprint = assembly.fingerprint;
    facts.job = summarizeJob(plan.planTotals, state.List1.lines(), settings[3], settings[4]);
    facts.transferLines = state.List4.count();
    facts.nearMisses = plan.nearMisses;
    facts.read = plan.read;
    facts.duplicates = plan.duplicates;
    facts.settings = settings;
    facts.options = request.options;
    facts.xDirection = state.XDirection;
    facts.yDirection = state.YDirection;
    facts.templateFolder = request.templateFolder;
    const AxisFactors axes{state.XDirection, state.YDirection};
    WorkingList cutPlan("sheet");
    for (const std::string& record : mirroredPlan(state.List6.lines(), axes))
        cutPlan.append(record);
    const std::string failure = saveJobSheet(jobSheet(facts, cutPlan), sheets, files, request.sheet);
    if (failure.empty())
        return true;
    err << "dxfcut: " << failure << '\n';
    return false;
}

} // namespace

int runConvert(const JobRequest& request, FileSystem& files, std::ostream& out, std::ostream& err, SheetWriter* sheets)
{
    const auto folderHold = takeOutputFolder(request, files, err);
    if (!folderHold)
        return kExitFailure;
    StreamMessageBox messages(err);
    SharedState state;
    startJob(state, request, request.xReverse ? -1 : 1, request.yReverse ? -1 : 1);

    const PlanSummary plan = PlanByLayer(state, files, messages, request.outputFolder);
    if (plan.read.failed) {
        err << "dxfcut: " << request.drawing << ": "
            << (plan.read.failure.empty() ? "the drawing could not be read" : plan.read.failure) << '\n';
        return kExitFailure;
    }
    if (plan.planFull)
        return kExitFailure;
    if (!restartInPlan(request, state, err))
        return kExitUsage;
    const SetupValues settings = LoadSettings(files, "");
    const ProgramRecord record{settings, request.made.value_or(std::chrono::system_clock::now())};
    // The plan was emitted with this job's axis factors a moment ago: the assembly takes that program as it
    // is, and the plan's dumps stand as the pass wrote them.
    const AssemblyResult assembly =
        assembleProgram(state, files, messages, programFolders(request), &record, 0, ProgramEmission::AsPlanned);
    if (assembly.outcome != AssemblyOutcome::Assembled)
        return kExitFailure;
    printSummary(request, plan, state, settings, assembly, out);
    // The sheet is the whole job's: written while List4 still holds the whole program.
    bool sheetFailed = false;
    if (!request.sheet.empty() && !sheets) {
        err << "dxfcut: no job sheet writer to print " << request.sheet << '\n';
        sheetFailed = true;
    } else if (!request.sheet.empty()) {
        sheetFailed = !writeSheet(request, plan, state, settings, assembly, *sheets, files, err);
    }
    if (request.restartFrom > 0 && !convertRestart(request, state, files, messages, record, out))
        return kExitFailure;
    // The files stand, as the operator may mend the templates by them; but this program would stop on the
    // controller at the first call it cannot follow.
    if (!assembly.missingLabels.empty())
        err << "dxfcut: the templates lack " << assembly.missingLabels.size()
            << " label(s) that the program calls or jumps to; the controller would stop there\n";
    // A dump that could not be written was shown already; the program stands, but the job is not whole.
    const bool dumpsFailed = !plan.dumpFailures.empty() || !assembly.dumpFailures.empty();
    return dumpsFailed || sheetFailed || !assembly.missingLabels.empty() ? kExitFailure : kExitSuccess;
}

} // namespace dxfcut
