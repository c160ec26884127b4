// The exchanges with the motion controller over the serial line: stop, speed, download, start.
#include "controllerlink.h"
#include "controllertiming.h"
#include "sleeper.h"
#include "transferprogress.h"

namespace dxfcut {
namespace {

const std::string kCarriageReturn = "\r";
const std::string kEscape = "\x1B";

} // namespace

ControllerLink::ControllerLink(SerialLine& line, Sleeper& sleeper, MessageBox& messages)
    : m_line(line), m_sleeper(sleeper), m_messages(messages)
{
}

std::string ControllerLink::RS232(const std::string& text)
{
    if (!m_line.isOpen()) {
        m_messages.show(" 連線錯誤 !", MessageButtons::Ok, kProgramTitle);
        return {};
    }
    writeOrThrow(text);
    writeOrThrow(kCarriageReturn);
    return {};
}

void ControllerLink::writeOrThrow(const std::string& bytes)
{
    if (!m_line.write(bytes))
        throw LinkWriteError(m_line.errorText());
}

// Inside the exchange a port that closed under it is a lost line, not a refusal to show per line: the
// transfer must stop at the first line that cannot leave.
void ControllerLink::sendLine(const std::string& text)
{
    if (!m_line.isOpen())
        throw LinkWriteError("連線已中斷");
    RS232(text);
}

// The escapes and the download's closing CR go out by themselves, without RS232's line end.
void ControllerLink::writeDirect(const std::string& bytes)
{
    if (!m_line.isOpen())
        throw LinkWriteError("連線已中斷");
    writeOrThrow(bytes);
}

std::string noAnswerMessage(const std::string& device)
{
    return "通訊有誤!\n控制器沒有回應,請檢查:\n- 連接埠 " + device +
           " 是否就是接控制器的那一個\n- 傳輸線是否兩端都接好\n- 控制器的電源是否開啟";
}

StopOutcome ControllerLink::StopRunningProgram(const std::string& device)
{
    m_messages.show(" 準備連線終止運作中程式", MessageButtons::Ok, kMessageTitle);
    m_line.setPort(device);
    if (!m_line.isOpen() && !m_line.open()) {
        const std::string reason = m_line.errorText();
        m_messages.show("無法開啟序列埠 " + device + (reason.empty() ? "" : ":\n" + reason), MessageButtons::Ok,
                        kMessageTitle);
        return StopOutcome::PortNotOpened;
    }
    m_stage = "查詢控制器(?VM)";
    writeOrThrow("?VM" + kCarriageReturn);
    m_sleeper.sleep(kProbeWaitMilliseconds);
    // Any answer at all means a controller is there; what it says is not examined.
    if (m_line.readAll().empty()) {
        m_messages.show(noAnswerMessage(device), MessageButtons::Ok, kMessageTitle);
        m_line.close();
        return StopOutcome::NoAnswer;
    }
    m_stage = "終止運作中的程式";
    writeDirect(kEscape);
    for (int escape = 1; escape < kStopEscapes; ++escape) {
        m_sleeper.sleep(kEscapePauseMilliseconds);
        writeDirect(kEscape);
    }
    sendLine("EC 0");
    return StopOutcome::Stopped;
}

void ControllerLink::sendSpeed(const std::string& lowSpeed)
{
    m_stage = "設定速度";
    sendLine("CLR VAR");
    sendLine("SR #VL");
    sendLine("#VL=" + lowSpeed);
    sendLine("DATA 1,#VL");
}

bool ControllerLink::download(const WorkingList& program, TransferProgress& progress, const StopRequest& stopRequested)
{
    m_stage = "開始下載";
    writeDirect(kEscape);
    writeDirect(kEscape);
    sendLine("DL");
    const int lineCount = program.count();
    progress.started(lineCount);
    for (int index = 0; index < lineCount; ++index) {
        if (stopRequested && stopRequested())
            return false;
        m_stage = "下載程式第 " + std::to_string(index + 1) + " 行,共 " + std::to_string(lineCount) + " 行";
        sendLine(program.read(index));
        m_sleeper.sleep(kLinePauseMilliseconds);
        progress.lineSent(index);
    }
    m_stage = "結束下載";
    writeDirect(kCarriageReturn);
    return true;
}

bool ControllerLink::offerStart()
{
    m_messages.show("傳輸完畢!", MessageButtons::Ok, kMessageTitle);
    const MessageResponse answer = m_messages.show("現在執行程式?", MessageButtons::YesNo, kMessageTitle);
    if (answer != MessageResponse::Yes)
        return false;
    m_stage = "啟動程式(G)";
    sendLine("G");
    return true;
}

} // namespace dxfcut
