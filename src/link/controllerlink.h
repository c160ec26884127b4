// The exchanges with the motion controller over the serial line: stop, speed, download, start.
#pragma once

#include "messagebox.h"
#include "serialline.h"
#include "sleeper.h"
#include "transferprogress.h"
#include "workinglist.h"

#include <functional>
#include <stdexcept>
#include <string>

namespace dxfcut {

// The line did not take bytes that had to go out (a write that failed, a line lost mid-transfer).
// what() is the line's own account of it, possibly empty.
class LinkWriteError : public std::runtime_error {
public:
    explicit LinkWriteError(const std::string& detail) : std::runtime_error(detail) {}
};

// Asked before each program line goes out: true once the operator has stopped the transfer.
using StopRequest = std::function<bool()>;

enum class StopOutcome {
    Stopped,       // the controller answered "?VM"; the escapes and "EC 0" went out
    PortNotOpened, // the device could not be opened; the operator was told, naming it
    NoAnswer       // nothing came back within 200 ms: "通訊有誤!" was shown and the port closed
};

// The box after a probe that nothing answered: "通訊有誤!" first, as the operator knows it, then where
// the fault usually lies.
std::string noAnswerMessage(const std::string& device);

// One upload's conversation with the controller. Lines end with a lone CR; the escape character goes out
// by itself. The pauses are the controller's: it needs them to take each line, and nothing is read back
// after the probe. Every write of the exchange throws LinkWriteError when the line refuses it, so nothing
// is sent past a line that did not leave; the caller closes the port.
class ControllerLink {
public:
    ControllerLink(SerialLine& line, Sleeper& sleeper, MessageBox& messages);

    // Sends `text` then CR, as two writes with no pause. On a closed port nothing is written and
    // " 連線錯誤 !" is shown, titled with the program's name. The result is always empty.
    std::string RS232(const std::string& text);

    // Tells the operator, opens `device` if the port is not open, probes with "?VM" and, when anything
    // answers, stops the running program: four escapes 200 ms apart, then "EC 0".
    StopOutcome StopRunningProgram(const std::string& device);
    // The speed variable, set before every download; `lowSpeed` goes out exactly as typed, even empty.
    void sendSpeed(const std::string& lowSpeed);
    // ESC ESC, "DL", every program line with 50 ms after each, then a lone CR that ends the download. When
    // `stopRequested` says so before a line, nothing more goes out, not even the closing CR, so the
    // controller is never told that the program is whole; false then. An empty query never stops.
    bool download(const WorkingList& program, TransferProgress& progress, const StopRequest& stopRequested = {});
    // "傳輸完畢!", then the question whether to run the program; Yes sends "G". True when "G" went out.
    bool offerStart();

    // What the exchange was doing last, for the message when a write fails ("下載程式第 3 行,共 10 行").
    const std::string& stage() const { return m_stage; }

private:
    void writeOrThrow(const std::string& bytes);
    void sendLine(const std::string& text);
    void writeDirect(const std::string& bytes);

    SerialLine& m_line;
    Sleeper& m_sleeper;
    MessageBox& m_messages;
    std::string m_stage;
};

} // namespace dxfcut
