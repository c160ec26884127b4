// The controller program: MAIN.txt, the cutting program, the drill block and MAIN1.txt, with CSR.txt
// and LIST4.txt written beside it, all before the controller is contacted.
#pragma once

#include "filesystem.h"
#include "messagebox.h"
#include "programinfo.h"
#include "sharedstate.h"
#include "templatecheck.h"

#include <string>
#include <vector>

namespace dxfcut {

struct ProgramFolders {
    std::string templates; // where MAIN.txt and MAIN1.txt are read
    std::string output;    // where CSR.txt, LIST4.txt and the planner's dumps are written
};

enum class AssemblyOutcome {
    Assembled,         // List4 holds the program, CSR.txt and LIST4.txt are written
    FolderBusy,        // another run holds the output folder: nothing was written
    PlanFull,          // the re-emitted program passed 32,767 lines
    CsrNotWritten,     // CSR.txt could not be written
    TemplateMissing,   // MAIN.txt or MAIN1.txt is missing or unreadable
    ProgramFull,       // the assembled program would pass 32,767 lines
    ProgramNotWritten, // LIST4.txt could not be written
    InfoNotWritten,    // LIST4.info.txt could not be written, so LIST4.txt was not written either
    NoSuchContour      // the plan has no contour to restart from: nothing was written
};

struct AssemblyResult {
    AssemblyOutcome outcome = AssemblyOutcome::Assembled;
    std::vector<std::string> dumpFailures; // LIST1.txt or LIST6.txt that could not be written
    std::string fingerprint;               // of the assembled program; empty when none was assembled
    // Labels the program calls or jumps to that neither template defines: the program is assembled and
    // written all the same, but the controller would stop at them.
    std::vector<MissingLabel> missingLabels;
    std::string programPath; // LIST4.txt, or a restart's LIST4-from-N.txt, in the output folder once written
};

// The assembled program's lines: the templates' (MAIN.txt and MAIN1.txt together), the cutting program's,
// the drill block's, and the jump after each of the two.
int assembledLineCount(int templateLines, int programLines, int drillLines);

// The lines between the templates: the cutting program's and the drill block's, each with ";", and a jump
// to $END after each.
std::vector<std::string> generatedLines(const std::vector<std::string>& program, const std::vector<std::string>& drill);

// The whole program: the head template, the generated lines, the tail template.
std::vector<std::string> assembledLines(const std::vector<std::string>& head, const std::vector<std::string>& program,
                                        const std::vector<std::string>& drill, const std::vector<std::string>& tail);

// Where the cutting program and the drill block come from: emitted again from the kept plan (LIT, which
// writes LIST1.txt and LIST6.txt once more), as an upload after the axis factors may have changed needs, or
// List1 and List9 as the plan's own pass left them, emitted with the axis factors still in force.
enum class ProgramEmission { FromPlanAgain, AsPlanned };

// Re-emits the program from the kept plan with the axis factors in force (LIT), writes CSR.txt, builds
// the program in List4 and writes it to LIST4.txt, holding the output folder meanwhile. Any failure is shown to the
// operator, naming the file, and leaves List4 empty: only a whole program is ever there to send. Dumps that could not
// be written are reported once, and do not stop the assembly. With a record, LIST4.info.txt is written
// beside LIST4.txt just before it, so that a LIST4.txt never stands before the description of what made it;
// when the side file cannot be written, LIST4.txt is not written either.
// A restart from contour N (above 0) puts the program from that contour on into List4 and writes it to
// CSR-from-N.txt, LIST4-from-N.txt and LIST4-from-N.info.txt, leaving the whole job's files as they are;
// List1 and List9 keep the whole program. A contour the plan does not have is shown and nothing is written.
// With ProgramEmission::AsPlanned the program is not emitted again and no dump is written.
AssemblyResult assembleProgram(SharedState& state, FileSystem& files, MessageBox& messages,
                               const ProgramFolders& folders, const ProgramRecord* record = nullptr,
                               int restartFrom = 0, ProgramEmission emission = ProgramEmission::FromPlanAgain);

// The operator's message for a restart from a contour the plan does not have.
std::string noSuchContourMessage(int restartFrom, int contours);

} // namespace dxfcut
