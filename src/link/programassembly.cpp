// The controller program: MAIN.txt, the cutting program, the drill block and MAIN1.txt, with CSR.txt
// and LIST4.txt written beside it, all before the controller is contacted.
#include "programassembly.h"

#include "lit.h"
#include "programfingerprint.h"
#include "restartfiles.h"
#include "restartplan.h"
#include "templates.h"
#include "textfiles.h"

namespace dxfcut {
namespace {

constexpr const char* kJumpToEnd = "JP $END;";
constexpr int kJumps = 2; // one after the cutting program, one after the drill block

void appendAll(WorkingList& program, const std::vector<std::string>& lines, const std::string& suffix)
{
    for (const std::string& line : lines)
        program.append(line + suffix);
}

void showFailure(MessageBox& messages, const std::string& text)
{
    messages.show(text + "\n沒有組合出控制器程式,也沒有傳送任何資料。", MessageButtons::Ok, kMessageTitle);
}

// What goes between the templates and which files it is written to: the whole program of List1 and List9,
// or a restart's from one contour on, emitted beside them.
struct ProgramToAssemble {
    explicit ProgramToAssemble(int from) : restartFrom(from), names(programFileNames(from)) {}

    const WorkingList& program(const SharedState& state) const { return restartFrom > 0 ? restart : state.List1; }
    const WorkingList& drill(const SharedState& state) const { return restartFrom > 0 ? restartDrill : state.List9; }

    int restartFrom;
    ProgramFileNames names;
    WorkingList restart{"List1"};
    WorkingList restartDrill{"List9"};
};

bool fitsInList(std::size_t templateLines, const WorkingList& program, const WorkingList& drill)
{
    return templateLines <= static_cast<std::size_t>(WorkingList::kMaxLines) &&
           assembledLineCount(static_cast<int>(templateLines), program.count(), drill.count()) <=
               WorkingList::kMaxLines;
}

// Fills List4 from the templates and the generated lines and checks their labels; ListFullError goes to the caller.
AssemblyOutcome fillProgram(SharedState& state, FileSystem& files, MessageBox& messages, const ProgramFolders& folders,
                            const ProgramToAssemble& job, std::vector<MissingLabel>& missing)
{
    const std::string headPath = pathInFolder(folders.templates, "MAIN.txt");
    const std::string tailPath = pathInFolder(folders.templates, "MAIN1.txt");
    const auto head = readTemplateLines(files, headPath);
    const auto tail = head ? readTemplateLines(files, tailPath) : std::nullopt;
    if (!head || !tail) {
        showFailure(messages, "找不到或無法讀取範本檔:\n" + (head ? tailPath : headPath));
        return AssemblyOutcome::TemplateMissing;
    }
    // A program that cannot fit is refused before List4 fills up to its limit.
    if (!fitsInList(head->size() + tail->size(), job.program(state), job.drill(state)))
        throw ListFullError(state.List4.name());
    std::vector<std::string> generated = generatedLines(job.program(state).lines(), job.drill(state).lines());
    missing = missingLabels(*head, generated, *tail);
    state.List4.reserve(static_cast<int>(head->size() + generated.size() + tail->size()));
    appendAll(state.List4, *head, "");
    for (std::string& line : generated)
        state.List4.append(std::move(line)); // the generated lines are not looked at again
    appendAll(state.List4, *tail, "");
    return AssemblyOutcome::Assembled;
}

ProgramInfo programInfo(const SharedState& state, FileSystem& files, const std::string& digest,
                        const ProgramRecord& record, const ProgramToAssemble& job)
{
    return {fingerprintOf(digest),
            digest,
            state.List4.count(),
            state.DrawingFileName,
            files.facts(state.DrawingFileName),
            state.XDirection,
            state.YDirection,
            state.Options,
            record,
            job.names.program,
            job.restartFrom};
}

// The side file first, then LIST4.txt: the program is the last of the job's files to appear.
AssemblyOutcome writeProgramFiles(const SharedState& state, FileSystem& files, MessageBox& messages,
                                  const ProgramFolders& folders, const ProgramRecord* record, const std::string& digest,
                                  const ProgramToAssemble& job)
{
    if (record) {
        const std::string infoPath = pathInFolder(folders.output, job.names.info);
        if (!writeTextFile(files, infoPath, programInfoLines(programInfo(state, files, digest, *record, job)))) {
            showFailure(messages, "無法寫入檔案:\n" + infoPath);
            return AssemblyOutcome::InfoNotWritten;
        }
    }
    const std::string programPath = pathInFolder(folders.output, job.names.program);
    if (!writeTextFile(files, programPath, state.List4.lines())) {
        showFailure(messages, "無法寫入檔案:\n" + programPath);
        return AssemblyOutcome::ProgramNotWritten;
    }
    return AssemblyOutcome::Assembled;
}

// The program emitted again from the plan; PlanFull, after saying so, when a list overflowed.
AssemblyOutcome reemit(SharedState& state, FileSystem& files, MessageBox& messages, const ProgramFolders& folders,
                       std::vector<std::string>& dumpFailures)
{
    DumpWriter dumps(files, folders.output);
    try {
        LIT(state, dumps);
    } catch (const ListFullError& error) {
        showFailure(messages, listFullMessage(error.listName()));
        return AssemblyOutcome::PlanFull;
    }
    dumpFailures = dumps.failedPaths();
    if (!dumpFailures.empty())
        messages.show(dumps.failureMessage(), MessageButtons::Ok, kMessageTitle);
    return AssemblyOutcome::Assembled;
}

AssemblyOutcome reemitAndWriteCommands(SharedState& state, FileSystem& files, MessageBox& messages,
                                       const ProgramFolders& folders, ProgramToAssemble& job, ProgramEmission emission,
                                       std::vector<std::string>& dumpFailures)
{
    if (emission == ProgramEmission::FromPlanAgain) {
        if (const AssemblyOutcome outcome = reemit(state, files, messages, folders, dumpFailures);
            outcome != AssemblyOutcome::Assembled)
            return outcome;
    }
    // The plan was checked to hold the contour, and the pass leaves the plan as it was.
    if (job.restartFrom > 0)
        emitRestart(state.List6.lines(), job.restartFrom, {state.XDirection, state.YDirection}, job.restart,
                    job.restartDrill);

    const std::string csrPath = pathInFolder(folders.output, job.names.commands);
    if (!writeTextFile(files, csrPath, job.program(state).lines(), ";")) {
        showFailure(messages, "無法寫入檔案:\n" + csrPath);
        return AssemblyOutcome::CsrNotWritten;
    }
    return AssemblyOutcome::Assembled;
}

} // namespace

int assembledLineCount(int templateLines, int programLines, int drillLines)
{
    return templateLines + programLines + drillLines + kJumps;
}

std::vector<std::string> generatedLines(const std::vector<std::string>& program, const std::vector<std::string>& drill)
{
    std::vector<std::string> lines;
    lines.reserve(program.size() + drill.size() + kJumps);
    for (const std::string& line : program)
        lines.push_back(line + ";");
    lines.push_back(kJumpToEnd);
    for (const std::string& line : drill)
        lines.push_back(line + ";");
    lines.push_back(kJumpToEnd);
    return lines;
}

std::vector<std::string> assembledLines(const std::vector<std::string>& head, const std::vector<std::string>& program,
                                        const std::vector<std::string>& drill, const std::vector<std::string>& tail)
{
    std::vector<std::string> lines = head;
    const std::vector<std::string> generated = generatedLines(program, drill);
    lines.insert(lines.end(), generated.begin(), generated.end());
    lines.insert(lines.end(), tail.begin(), tail.end());
    return lines;
}

std::string noSuchContourMessage(int restartFrom, int contours)
{
    return "沒有第 " + std::to_string(restartFrom) + " 個輪廓可從此處開始:圖檔共有 " + std::to_string(contours) +
           " 個輪廓。";
}

AssemblyResult assembleProgram(SharedState& state, FileSystem& files, MessageBox& messages,
                               const ProgramFolders& folders, const ProgramRecord* record, int restartFrom,
                               ProgramEmission emission)
{
    AssemblyResult result;
    state.List4.clear();
    AssemblyOutcome& outcome = result.outcome;
    ProgramToAssemble job(restartFrom);
    if (const int contours = contourCount(state.List6.lines()); restartFrom > contours) {
        showFailure(messages, noSuchContourMessage(restartFrom, contours));
        outcome = AssemblyOutcome::NoSuchContour;
        return result;
    }
    const auto folderHold = holdOutputFolder(files, folders.output);
    if (!folderHold) {
        showFailure(messages, folderBusyMessage(folders.output));
        outcome = AssemblyOutcome::FolderBusy;
        return result;
    }
    outcome = reemitAndWriteCommands(state, files, messages, folders, job, emission, result.dumpFailures);
    if (outcome != AssemblyOutcome::Assembled)
        return result;

    try {
        outcome = fillProgram(state, files, messages, folders, job, result.missingLabels);
    } catch (const ListFullError& error) {
        showFailure(messages, listFullMessage(error.listName()));
        outcome = AssemblyOutcome::ProgramFull;
    }
    if (outcome == AssemblyOutcome::Assembled) {
        const std::string digest = programDigest(state.List4.lines());
        outcome = writeProgramFiles(state, files, messages, folders, record, digest, job);
        if (outcome == AssemblyOutcome::Assembled) {
            result.fingerprint = fingerprintOf(digest);
            result.programPath = pathInFolder(folders.output, job.names.program);
        }
    }
    if (outcome != AssemblyOutcome::Assembled) {
        state.List4.clear();
        result.missingLabels.clear();
    }
    return result;
}

} // namespace dxfcut
