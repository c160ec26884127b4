// The upload button's whole road: assemble the program, stop the controller, set the speed, download.
#pragma once

#include "controllerlink.h"
#include "filesystem.h"
#include "messagebox.h"
#include "portfield.h"
#include "programassembly.h"
#include "serialline.h"
#include "sharedstate.h"
#include "sleeper.h"
#include "transferprogress.h"

#include <optional>
#include <string>

namespace dxfcut {

enum class UploadOutcome {
    Completed,      // the whole program went out ("傳輸完畢!"), and "G" when the operator asked for it
    ReadFailed,     // nothing was assembled or sent: the last read failed, so there is no program to send
    NoCuts,         // nothing was assembled or sent: the plan holds no line, arc or circle
    AssemblyFailed, // nothing was sent: the program could not be assembled (assembly.outcome says why)
    LabelsMissing,  // nothing was sent: the templates lack labels the program needs (assembly.missingLabels)
    BadPortText,    // the port field names no device
    BadLowSpeed,    // the low speed is not a number above 0; the port was not opened
    PortNotOpened,  // the device could not be opened
    ProbeFailed,    // nothing answered "?VM"; nothing more was sent
    TransferFailed, // a write failed or the line was lost before the program was whole
    Stopped,        // the operator stopped the transfer: the controller holds part of the program, no "G"
    StartFailed     // the program went out whole, but "G" did not
};

// What the upload takes from the window's fields (or the command line's options).
struct UploadRequest {
    std::string portText; // Text3: a port number or a device path
    std::string lowSpeed; // Text2(0): a number above 0, sent after "#VL=" exactly as it stands (bytes, Big5)
    PortNaming naming = kNativePortNaming;
    bool lastReadFailed = false; // the last read failed or its plan passed a list's limit: the empty plan stands
    // What LIST4.info.txt records beside LIST4.txt; none: no side file.
    std::optional<ProgramRecord> record = std::nullopt;
    // The contour the program starts at ("從此處開始"), counted in cutting order; 0: the whole job.
    int restartFrom = 0;
};

// The platform the upload talks through.
struct LinkPorts {
    SerialLine& line;
    Sleeper& sleeper;
    MessageBox& messages;
    TransferProgress& progress;
    StopRequest stopRequested = {}; // asked before each program line; none: the transfer always runs to its end
};

struct UploadResult {
    UploadOutcome outcome = UploadOutcome::Completed;
    AssemblyResult assembly;
    std::string device;          // the device used; empty when the port field named none
    bool programSent = false;    // every program line and the closing CR went out
    bool programStarted = false; // "G" went out
};

// The click on "上傳". After a read that failed, or with a plan that cuts nothing, the operator is told
// why and nothing is assembled, written or sent: the templates alone would go out as if a job did. The
// program is assembled first (LIT, CSR.txt, List4, LIST4.txt); nothing is sent, and the port is not opened,
// unless that worked, the templates define every label the program calls or jumps to (the message names each
// and its template), the port field names a device and the low speed is a number above 0 (the message
// names the field). Then the controller is probed and stopped, the speed is set and the program is
// downloaded with its pauses. A stop asked for ends the transfer at a line boundary, closes the port and
// tells the operator that the program on the controller must not be run. A failure is shown to the operator, naming the
// file or the port, and ends the upload there. However the upload ends, even by an exception, the port is closed and
// List4 is empty.
UploadResult uploadProgram(SharedState& state, FileSystem& files, const ProgramFolders& folders,
                           const UploadRequest& request, const LinkPorts& ports);

// What 上傳 says of the program once an upload has ended: its fingerprint and whether the controller holds it
// whole, part of it, or none of it. Empty when no program was assembled.
std::string uploadedProgramText(const UploadResult& result);

} // namespace dxfcut
