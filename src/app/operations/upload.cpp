// `dxfcut upload`: the whole road from drawing to controller without windows.
#include "upload.h"

#include "controllertiming.h"
#include "numbertext.h"
#include "planbylayer.h"
#include "programfingerprint.h"
#include "programupload.h"
#include "restartrequest.h"
#include "settingsfile.h"
#include "sharedstate.h"
#include "sleeper.h"
#include "streammessagebox.h"
#include "transferprogress.h"

#include <algorithm>

namespace dxfcut {
namespace {

// Progress on the terminal: lines sent of all and the time still needed, at most every tenth of the lines.
class StreamProgress : public TransferProgress {
public:
    explicit StreamProgress(std::ostream& stream) : m_stream(stream) {}

    void started(int lineCount) override
    {
        m_count = lineCount;
        m_stream << "sending " << lineCount << " program lines\n";
    }

    void lineSent(int index) override
    {
        const int sent = index + 1;
        if (sent != m_count && sent % std::max(1, m_count / 10) != 0)
            return;
        m_stream << "  " << sent << " of " << m_count << " lines sent, about " << secondsLeft(sent, m_count)
                 << " s to go\n";
    }

private:
    std::ostream& m_stream;
    int m_count = 0;
};

// An axis reverses when its flag is given; without it, DATACAD.TXT says so as the upload window reads it.
std::int16_t axisFactor(bool reversedByFlag, const std::string& settingsEntry)
{
    if (reversedByFlag)
        return -1;
    return textToNumber(settingsEntry) != 1 ? -1 : 1;
}

// DATACAD.TXT's values as this upload uses them: the port and low speed given, the axis factors in force.
SetupValues settingsInForce(SetupValues settings, const UploadRequest& request, const SharedState& state)
{
    settings[0] = request.portText;
    settings[1] = std::to_string(state.XDirection);
    settings[2] = std::to_string(state.YDirection);
    settings[4] = request.lowSpeed;
    return settings;
}

} // namespace

int runUpload(const UploadOptions& options, FileSystem& files, SerialLine& line, Sleeper& sleeper, std::ostream& out,
              std::ostream& err)
{
    // Held to the end of the transfer: the folder's files describe the program the controller is getting.
    const auto folderHold = takeOutputFolder(options, files, err);
    if (!folderHold)
        return kExitFailure;
    const SetupValues settings = LoadSettings(files, "");
    SharedState state;
    startJob(state, options, axisFactor(options.xReverse, settings[1]), axisFactor(options.yReverse, settings[2]));

    StreamMessageBox messages(err, options.start ? MessageResponse::Yes : MessageResponse::No);
    const PlanSummary plan = PlanByLayer(state, files, messages, options.outputFolder);
    if (plan.read.failed || plan.planFull) {
        if (plan.read.failed)
            err << "dxfcut: " << options.drawing << ": " << plan.read.failure << '\n';
        return kExitFailure;
    }
    if (!restartInPlan(options, state, err))
        return kExitUsage;

    StreamProgress progress(err);
    UploadRequest request{options.port.value_or(settings[0]), options.speed.value_or(settings[4])};
    request.restartFrom = options.restartFrom;
    request.record = ProgramRecord{settingsInForce(settings, request, state),
                                   options.made.value_or(std::chrono::system_clock::now())};
    const UploadResult result =
        uploadProgram(state, files, programFolders(options), request, {line, sleeper, messages, progress});
    // Whatever then failed, the operator can tell which program the controller may hold part of.
    if (!result.assembly.fingerprint.empty())
        (result.outcome == UploadOutcome::Completed ? out : err)
            << "fingerprint:        " << fingerprintText(result.assembly.fingerprint) << '\n';
    if (result.outcome != UploadOutcome::Completed)
        return kExitFailure;
    out << "uploaded " << options.drawing
        << (options.restartFrom > 0 ? " from contour " + std::to_string(options.restartFrom) : std::string()) << " to "
        << result.device << (result.programStarted ? ", started\n" : "\n");
    return kExitSuccess;
}

} // namespace dxfcut
