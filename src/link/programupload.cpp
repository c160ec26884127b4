// The upload button's whole road: assemble the program, stop the controller, set the speed, download.
#include "programupload.h"

#include "controllerlink.h"
#include "planrecord.h"
#include "programfingerprint.h"
#include "speedfield.h"
#include "transferprogress.h"

namespace dxfcut {
namespace {

// Closes the port and empties List4 on every way out, so the next upload finds the port closed and no
// stale program is left to send.
class UploadEnd {
public:
    UploadEnd(SerialLine& line, WorkingList& program) : m_line(line), m_program(program) {}
    ~UploadEnd()
    {
        m_line.close();
        m_program.clear();
    }
    UploadEnd(const UploadEnd&) = delete;
    UploadEnd& operator=(const UploadEnd&) = delete;

private:
    SerialLine& m_line;
    WorkingList& m_program;
};

const std::string kStoppedMessage = "傳輸已停止:控制器中的程式不完整,請勿執行";

bool planCutsAnything(const WorkingList& plan)
{
    for (int index = 0; index < plan.count(); ++index)
        if (recordKind(plan.read(index)) != RecordKind::TravelMark && recordKind(plan.read(index)) != RecordKind::Other)
            return true;
    return false;
}

// Why there is no job to upload; Completed when there is one.
UploadOutcome jobToUpload(const SharedState& state, const UploadRequest& request)
{
    if (request.lastReadFailed)
        return UploadOutcome::ReadFailed;
    return planCutsAnything(state.List6) ? UploadOutcome::Completed : UploadOutcome::NoCuts;
}

std::string badPortMessage(const std::string& portText)
{
    return "序列埠欄位「" + portText + "」無法使用:\n請輸入 1 到 " + std::to_string(kHighestPortNumber) +
           " 的埠號,或以 / 開頭的裝置路徑。";
}

std::string transferFailureMessage(const std::string& device, const std::string& stage, const std::string& detail)
{
    return "序列埠 " + device + " 傳送失敗(" + stage + ")" + (detail.empty() ? "" : ":\n" + detail) +
           "\n傳輸已停止,序列埠已關閉。";
}

void runExchange(ControllerLink& link, const WorkingList& program, const UploadRequest& request, const LinkPorts& ports,
                 UploadResult& result)
{
    switch (link.StopRunningProgram(result.device)) {
    case StopOutcome::PortNotOpened: result.outcome = UploadOutcome::PortNotOpened; return;
    case StopOutcome::NoAnswer: result.outcome = UploadOutcome::ProbeFailed; return;
    case StopOutcome::Stopped: break;
    }
    link.sendSpeed(request.lowSpeed);
    if (!link.download(program, ports.progress, ports.stopRequested)) {
        // Closed before the message, so the device is free while the operator reads it.
        ports.line.close();
        ports.messages.show(kStoppedMessage, MessageButtons::Ok, kMessageTitle);
        result.outcome = UploadOutcome::Stopped;
        return;
    }
    result.programSent = true;
    result.programStarted = link.offerStart();
    result.outcome = UploadOutcome::Completed;
}

} // namespace

UploadResult uploadProgram(SharedState& state, FileSystem& files, const ProgramFolders& folders,
                           const UploadRequest& request, const LinkPorts& ports)
{
    UploadResult result;
    result.outcome = jobToUpload(state, request);
    if (result.outcome != UploadOutcome::Completed) {
        ports.messages.show(result.outcome == UploadOutcome::ReadFailed ? "上次讀取失敗,沒有可上傳的切割程式"
                                                                        : "圖檔沒有可切割的圖元",
                            MessageButtons::Ok, kMessageTitle);
        return result;
    }
    result.assembly = assembleProgram(state, files, ports.messages, folders,
                                      request.record ? &*request.record : nullptr, request.restartFrom);
    if (result.assembly.outcome != AssemblyOutcome::Assembled) {
        result.outcome = UploadOutcome::AssemblyFailed;
        return result;
    }
    const UploadEnd end(ports.line, state.List4);
    // The controller would stop at the first call it cannot follow, with the tool wherever it then is.
    if (!result.assembly.missingLabels.empty()) {
        ports.messages.show(missingLabelsMessage(result.assembly.missingLabels), MessageButtons::Ok, kMessageTitle);
        result.outcome = UploadOutcome::LabelsMissing;
        return result;
    }
    const auto device = portDevice(request.portText, request.naming);
    if (!device) {
        ports.messages.show(badPortMessage(request.portText), MessageButtons::Ok, kMessageTitle);
        result.outcome = UploadOutcome::BadPortText;
        return result;
    }
    result.device = *device;
    // Refused before the port opens: the controller would be stopped only to be given a speed it cannot use.
    if (!isLowSpeed(request.lowSpeed)) {
        ports.messages.show(badLowSpeedMessage(request.lowSpeed), MessageButtons::Ok, kMessageTitle);
        result.outcome = UploadOutcome::BadLowSpeed;
        return result;
    }
    ControllerLink link(ports.line, ports.sleeper, ports.messages);
    try {
        runExchange(link, state.List4, request, ports, result);
    } catch (const LinkWriteError& error) {
        // Closed before the message, so the device is free while the operator reads it.
        ports.line.close();
        ports.messages.show(transferFailureMessage(result.device, link.stage(), error.what()), MessageButtons::Ok,
                            kMessageTitle);
        result.outcome = result.programSent ? UploadOutcome::StartFailed : UploadOutcome::TransferFailed;
    }
    return result;
}

std::string uploadedProgramText(const UploadResult& result)
{
    if (result.assembly.fingerprint.empty())
        return {};
    const std::string fingerprint = fingerprintText(result.assembly.fingerprint);
    if (result.programSent)
        return "已傳送 " + fingerprint;
    // Stopped or lost during the download: the controller holds the start of this program.
    if (result.outcome == UploadOutcome::Stopped || result.outcome == UploadOutcome::TransferFailed)
        return "未傳送完整 " + fingerprint;
    return "未傳送 " + fingerprint;
}

} // namespace dxfcut
