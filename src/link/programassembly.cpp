// The controller program: MAIN.txt, the cutting program, the drill block and MAIN1.txt, with CSR.txt
// and LIST4.txt written beside it, all before the controller is contacted.
#include "programassembly.h"

#include "lit.h"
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

bool fitsInList(std::size_t templateLines, const SharedState& state)
{
    return templateLines <= static_cast<std::size_t>(WorkingList::kMaxLines) &&
           assembledLineCount(static_cast<int>(templateLines), state.List1.count(), state.List9.count()) <=
               WorkingList::kMaxLines;
}

// Fills List4 from the templates and the generated lines; ListFullError goes to the caller.
AssemblyOutcome fillProgram(SharedState& state, FileSystem& files, MessageBox& messages, const ProgramFolders& folders)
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
    if (!fitsInList(head->size() + tail->size(), state))
        throw ListFullError(state.List4.name());
    appendAll(state.List4, *head, "");
    appendAll(state.List4, state.List1.lines(), ";");
    state.List4.append(kJumpToEnd);
    appendAll(state.List4, state.List9.lines(), ";");
    state.List4.append(kJumpToEnd);
    appendAll(state.List4, *tail, "");
    return AssemblyOutcome::Assembled;
}

AssemblyOutcome reemitAndWriteCommands(SharedState& state, FileSystem& files, MessageBox& messages,
                                       const ProgramFolders& folders, std::vector<std::string>& dumpFailures)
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

    const std::string csrPath = pathInFolder(folders.output, "CSR.txt");
    if (!writeTextFile(files, csrPath, state.List1.lines(), ";")) {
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

AssemblyResult assembleProgram(SharedState& state, FileSystem& files, MessageBox& messages,
                               const ProgramFolders& folders)
{
    AssemblyResult result;
    state.List4.clear();
    AssemblyOutcome& outcome = result.outcome;
    const auto folderHold = holdOutputFolder(files, folders.output);
    if (!folderHold) {
        showFailure(messages, folderBusyMessage(folders.output));
        outcome = AssemblyOutcome::FolderBusy;
        return result;
    }
    outcome = reemitAndWriteCommands(state, files, messages, folders, result.dumpFailures);
    if (outcome != AssemblyOutcome::Assembled)
        return result;

    try {
        outcome = fillProgram(state, files, messages, folders);
    } catch (const ListFullError& error) {
        showFailure(messages, listFullMessage(error.listName()));
        outcome = AssemblyOutcome::ProgramFull;
    }
    if (outcome == AssemblyOutcome::Assembled) {
        const std::string programPath = pathInFolder(folders.output, "LIST4.txt");
        if (!writeTextFile(files, programPath, state.List4.lines())) {
            showFailure(messages, "無法寫入檔案:\n" + programPath);
            outcome = AssemblyOutcome::ProgramNotWritten;
        }
    }
    if (outcome != AssemblyOutcome::Assembled)
        state.List4.clear();
    return result;
}

} // namespace dxfcut
