// `dxfcut convert`: a drawing read, planned and assembled as the windows would, without serial traffic.
#include "convert.h"

#include "jobreport.h"
#include "kerfreport.h"
#include "planbylayer.h"
#include "programassembly.h"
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
                  const SetupValues& settings, std::ostream& out)
{
    const int programLines = state.List4.count();
    // The whole job before it runs, with the speeds the upload window would send. Its circles are those the
    // plan cuts, placed blocks' included, not only those the drawing holds at the top level.
    const JobSummary job = summarizeJob(state.List6.lines(), state.List1.lines(), settings[3], settings[4]);
    out << "drawing:            " << request.drawing << '\n'
        << "read:               " << countsOrNone(plan.read.read) << '\n'
        << "passed over:        "
        << (plan.read.passedOver.empty()
                ? "none"
                : passedOverText(plan.read.passedOver, request.options, CountWords::CommandLine))
        << '\n'
        << "incomplete:         " << countsOrNone(plan.read.incomplete) << '\n'
        << "chains:             " << plan.chains << '\n'
        << "circles:            " << job.circles << '\n'
        << "travels:            " << countLines(state.List9, "CALL $WAIT") << '\n'
        << "program lines:      " << state.List1.count() << '\n'
        << "controller program: " << programLines << " lines in " << pathInFolder(request.outputFolder, "LIST4.txt")
        << '\n';
    for (const std::string& line : jobReportLines(job, programLines, plan.nearMisses))
        out << line << '\n';
    if (request.options.kerf) {
        for (const std::string& line : kerfReportLines(plan.kerf))
            out << line << '\n';
    }
}

} // namespace

int runConvert(const JobRequest& request, FileSystem& files, std::ostream& out, std::ostream& err)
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
    const AssemblyResult assembly = assembleProgram(state, files, messages, programFolders(request));
    if (assembly.outcome != AssemblyOutcome::Assembled)
        return kExitFailure;
    printSummary(request, plan, state, LoadSettings(files, ""), out);
    // A dump that could not be written was shown already; the program stands, but the job is not whole.
    const bool dumpsFailed = !plan.dumpFailures.empty() || !assembly.dumpFailures.empty();
    return dumpsFailed ? kExitFailure : kExitSuccess;
}

} // namespace dxfcut
