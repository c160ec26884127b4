// The upload's whole road on the wire: bytes, pauses, progress, messages, and every way it can stop.
#include "programupload.h"

#include "controllerlink.h"
#include "fakes/fakefilesystem.h"
#include "fakes/fakeserialline.h"
#include "fakes/scriptedmessagebox.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace dxfcut {
namespace {

using testing::TimedWrite;

const std::string kEscape = "\x1B";
const std::string kPrepare = " 準備連線終止運作中程式";

// The program the assembly tests work out for a cut from (0,0) to (1,2) between the head A1 A2 and the
// tail that defines the labels it calls and jumps to: the head, the cutting program, a jump, the drill block at
// the cut's start, a jump, the tail.
const std::vector<std::string> kProgram = {
    "A1",          "A2",      "CALL $UP;", "XMA 0;",    "YMA 0;",   "DN;",
    "CALL $DOWN;", "MA 1,2;", "DN;",       "CALL $UP;", "JP $END;", "\x24\xC6\x70\x3A;",
    "CALL $WAIT;", "XMA 0;",  "YMA 0;",    "DN;",       "JP $END;", "$UP:",
    "$DOWN:",      "$WAIT:",  "$END:"};

struct Upload {
    testing::FakeFileSystem files;
    testing::ScriptedMessageBox messages;
    SharedState state;
    testing::FakeClock clock;
    testing::FakeSleeper sleeper{clock};
    testing::FakeSerialLine line{clock};
    testing::RecordingProgress progress{clock};
    UploadRequest request{"1", "5", PortNaming::Posix};

    Upload()
    {
        for (const char* record : {"UP", "LINE 0,0,100,200", "UP"})
            state.List6.append(record);
        files.files["tpl/MAIN.txt"] = "A1\r\nA2\r\n";
        files.files["tpl/MAIN1.txt"] = "$UP:\r\n$DOWN:\r\n$WAIT:\r\n$END:\r\n";
    }
    UploadResult run(MessageBox& shown)
    {
        return uploadProgram(state, files, {"tpl", "out"}, request, {line, sleeper, shown, progress});
    }
    UploadResult run() { return run(messages); }
    std::vector<std::string> texts() const
    {
        std::vector<std::string> result;
        for (const auto& message : messages.shown)
            result.push_back(message.text);
        return result;
    }
};

// The exchange as the controller sees it: the probe, four escapes 200 ms apart, "EC 0" and the speed lines at
// once, ESC ESC, "DL", each program line 50 ms after the one before, a lone CR, and "G" when asked.
std::vector<TimedWrite> expectedExchange(const std::string& lowSpeed, bool start)
{
    std::vector<TimedWrite> writes = {{0, "?VM\r"}, {200, kEscape}, {400, kEscape}, {600, kEscape}, {800, kEscape}};
    long time = 800;
    for (const std::string& text : {std::string("EC 0"), std::string("CLR VAR"), std::string("SR #VL"),
                                    "#VL=" + lowSpeed, std::string("DATA 1,#VL")}) {
        writes.push_back({time, text});
        writes.push_back({time, "\r"});
    }
    writes.insert(writes.end(), {{time, kEscape}, {time, kEscape}, {time, "DL"}, {time, "\r"}});
    for (const std::string& text : kProgram) {
        writes.push_back({time, text});
        writes.push_back({time, "\r"});
        time += 50;
    }
    writes.push_back({time, "\r"});
    if (start)
        writes.insert(writes.end(), {{time, "G"}, {time, "\r"}});
    return writes;
}

TEST(ProgramUpload, TheWholeExchangeByteForByteWithItsTimes)
{
    const struct {
        const char* name;
        std::string lowSpeed;
        MessageResponse answer;
        bool started;
    } rows[] = {
        {"Yes starts the program", "5", MessageResponse::Yes, true},
        {"No sends no G", "5", MessageResponse::No, false},
        {"the low speed exactly as typed", " 12.5 ", MessageResponse::No, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Upload upload;
        upload.request.lowSpeed = row.lowSpeed;
        upload.messages.answers = {MessageResponse::Ok, MessageResponse::Ok, row.answer};
        const UploadResult result = upload.run();
        EXPECT_EQ(result.outcome, UploadOutcome::Completed);
        EXPECT_EQ(result.device, "/dev/ttyS0");
        EXPECT_TRUE(result.programSent);
        EXPECT_EQ(result.programStarted, row.started);
        EXPECT_EQ(upload.line.writes, expectedExchange(row.lowSpeed, row.started));
        EXPECT_EQ(upload.line.bytes().find('\n'), std::string::npos);
        EXPECT_EQ(upload.line.portsSet, std::vector<std::string>{"/dev/ttyS0"});
        EXPECT_EQ(upload.line.openCount, 1);
        EXPECT_FALSE(upload.line.isOpen());
        EXPECT_EQ(upload.line.writesWhileClosed, 0);
        EXPECT_EQ(upload.state.List4.count(), 0);
        EXPECT_EQ(upload.texts(), (std::vector<std::string>{kPrepare, "傳輸完畢!", "現在執行程式?"}));
        EXPECT_EQ(upload.messages.shown[0].title, kMessageTitle);
        EXPECT_EQ(upload.messages.shown[2].buttons, MessageButtons::YesNo);
        EXPECT_EQ(upload.messages.shown[2].title, kMessageTitle);
        // The 21 lines leave at 800 ms and 50 ms apart: the last at 1800, the closing CR at 1850.
        EXPECT_EQ(upload.clock.now, 1850);
    }
}

TEST(ProgramUpload, AStopEndsTheTransferAtALineBoundaryWithoutTheClosingCrOrG)
{
    // Stopped before line k: the bytes are those of a whole upload up to the first k program lines.
    for (const int linesBeforeStop : {0, 1, 7, 17}) {
        SCOPED_TRACE(linesBeforeStop);
        Upload upload;
        upload.messages.answers = {MessageResponse::Ok, MessageResponse::Ok, MessageResponse::Yes};
        int asked = 0;
        const StopRequest stopRequested = [&] { return asked++ == linesBeforeStop; };
        const UploadResult result =
            uploadProgram(upload.state, upload.files, {"tpl", "out"}, upload.request,
                          {upload.line, upload.sleeper, upload.messages, upload.progress, stopRequested});
        EXPECT_EQ(result.outcome, UploadOutcome::Stopped);
        EXPECT_FALSE(result.programSent);
        EXPECT_FALSE(result.programStarted);
        std::vector<TimedWrite> expected = expectedExchange("5", false);
        const std::size_t downloadStart = expected.size() - 1 - 2 * kProgram.size();
        expected.resize(downloadStart + 2 * static_cast<std::size_t>(linesBeforeStop));
        EXPECT_EQ(upload.line.writes, expected);
        EXPECT_EQ(upload.progress.linesSent.size(), static_cast<std::size_t>(linesBeforeStop));
        EXPECT_FALSE(upload.line.isOpen());
        EXPECT_EQ(upload.line.writesWhileClosed, 0);
        EXPECT_EQ(upload.state.List4.count(), 0);
        EXPECT_EQ(upload.texts(), (std::vector<std::string>{kPrepare, "傳輸已停止:控制器中的程式不完整,請勿執行"}));
    }
}

TEST(ProgramUpload, AStopNeverAskedForLetsTheWholeProgramGo)
{
    Upload upload;
    const UploadResult result =
        uploadProgram(upload.state, upload.files, {"tpl", "out"}, upload.request,
                      {upload.line, upload.sleeper, upload.messages, upload.progress, [] { return false; }});
    EXPECT_EQ(result.outcome, UploadOutcome::Completed);
    EXPECT_EQ(upload.line.writes, expectedExchange("5", true));
}

TEST(ProgramUpload, NoJobToSendIsRefusedBeforeAnyFileOrThePortIsTouched)
{
    const struct {
        const char* name;
        std::vector<std::string> plan;
        bool lastReadFailed;
        UploadOutcome outcome;
        std::string message;
    } rows[] = {
        {"the empty plan of a failed read",
         {"UP"},
         true,
         UploadOutcome::ReadFailed,
         "上次讀取失敗,沒有可上傳的切割程式"},
        {"a failed read names the failure first",
         {"UP", "LINE 0,0,1,1", "UP"},
         true,
         UploadOutcome::ReadFailed,
         "上次讀取失敗,沒有可上傳的切割程式"},
        {"a drawing with nothing to cut", {"UP"}, false, UploadOutcome::NoCuts, "圖檔沒有可切割的圖元"},
        {"an empty plan", {}, false, UploadOutcome::NoCuts, "圖檔沒有可切割的圖元"},
        {"only other records", {"UP", "POINT 1,2", "UP"}, false, UploadOutcome::NoCuts, "圖檔沒有可切割的圖元"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Upload upload;
        upload.state.List6.clear();
        for (const std::string& record : row.plan)
            upload.state.List6.append(record);
        upload.request.lastReadFailed = row.lastReadFailed;
        const UploadResult result = upload.run();
        EXPECT_EQ(result.outcome, row.outcome);
        EXPECT_EQ(upload.texts(), std::vector<std::string>{row.message});
        EXPECT_EQ(upload.messages.shown[0].title, kMessageTitle);
        EXPECT_EQ(upload.line.writeCalls, 0);
        EXPECT_EQ(upload.line.openCount, 0);
        EXPECT_TRUE(upload.line.portsSet.empty());
        EXPECT_EQ(upload.files.files.count("out/LIST4.txt"), 0u);
        EXPECT_EQ(upload.files.files.count("out/CSR.txt"), 0u);
    }
}

TEST(ProgramUpload, AnArcOrACircleAloneIsAJob)
{
    for (const char* cut : {"ARC 0,0,100,0,90,100,0,0,100", "CIRCLE 0,0,100"}) {
        SCOPED_TRACE(cut);
        Upload upload;
        upload.state.List6.clear();
        for (const char* record : {"UP", cut, "UP"})
            upload.state.List6.append(record);
        EXPECT_EQ(upload.run().outcome, UploadOutcome::Completed);
        EXPECT_NE(upload.line.bytes().find("DL\r"), std::string::npos);
    }
}

TEST(ProgramUpload, TheLinesAfterDlAreTheProgramWrittenToList4Txt)
{
    Upload upload;
    ASSERT_EQ(upload.run().outcome, UploadOutcome::Completed);
    std::string afterDownload = upload.line.bytes();
    afterDownload.erase(0, afterDownload.find("DL\r") + 3);
    std::string listing = upload.files.files.at("out/LIST4.txt");
    for (std::size_t at = listing.find("\r\n"); at != std::string::npos; at = listing.find("\r\n", at + 1))
        listing.erase(at + 1, 1); // CR LF in the file, a lone CR on the wire
    EXPECT_EQ(afterDownload, listing + "\r" + "G\r");
}

TEST(ProgramUpload, TheSliderRunsToTheLastLineAfterEachPause)
{
    Upload upload;
    ASSERT_EQ(upload.run().outcome, UploadOutcome::Completed);
    EXPECT_EQ(upload.progress.starts, std::vector<int>{21});
    ASSERT_EQ(upload.progress.linesSent.size(), 21u);
    for (int index = 0; index < 21; ++index) // line i leaves at 800 + 50 i and is reported 50 ms later
        EXPECT_EQ(upload.progress.linesSent[static_cast<std::size_t>(index)],
                  std::make_pair(index, 850L + 50L * index));
}

TEST(ProgramUpload, ProgramsOfAnyLengthEndTheSliderAtTheirLastLine)
{
    for (int lineCount : {0, 1, 3}) {
        SCOPED_TRACE(std::to_string(lineCount) + " lines");
        testing::FakeClock clock;
        testing::FakeSleeper sleeper{clock};
        testing::FakeSerialLine line{clock};
        testing::RecordingProgress progress{clock};
        testing::ScriptedMessageBox messages;
        WorkingList program;
        for (int index = 0; index < lineCount; ++index)
            program.append("L" + std::to_string(index));
        ASSERT_TRUE(line.open());
        ControllerLink(line, sleeper, messages).download(program, progress);
        EXPECT_EQ(progress.starts, std::vector<int>{lineCount});
        ASSERT_EQ(progress.linesSent.size(), static_cast<std::size_t>(lineCount));
        if (lineCount > 0) {
            EXPECT_EQ(progress.linesSent.back().first, lineCount - 1);
        }
        EXPECT_EQ(line.writes.back(), (TimedWrite{50L * lineCount, "\r"}));
        EXPECT_EQ(line.writes.size(), 4u + 2u * static_cast<std::size_t>(lineCount) + 1u);
    }
}

TEST(ProgramUpload, AnyAnswerToTheProbeWithinItsPauseCounts)
{
    const struct {
        const char* name;
        std::string answer;
        long delay; // ms after "?VM" CR
        UploadOutcome outcome;
    } rows[] = {
        {"one byte of answer", "\x06", 0, UploadOutcome::Completed},
        {"an answer at the end of the pause", "OK", 200, UploadOutcome::Completed},
        {"an answer after the pause", "OK", 201, UploadOutcome::ProbeFailed},
        {"a silent controller", "", 0, UploadOutcome::ProbeFailed},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Upload upload;
        upload.line.probeAnswer = row.answer;
        upload.line.answerDelay = row.delay;
        EXPECT_EQ(upload.run().outcome, row.outcome);
        EXPECT_FALSE(upload.line.isOpen());
        EXPECT_EQ(upload.state.List4.count(), 0);
    }
}

// A failed probe ends the upload: the port is closed and nothing goes out after "?VM".
TEST(ProgramUpload, AFailedProbeSendsNothingMore)
{
    Upload upload;
    upload.line.probeAnswer = "";
    const UploadResult result = upload.run();
    EXPECT_EQ(result.outcome, UploadOutcome::ProbeFailed);
    EXPECT_EQ(upload.line.writes, (std::vector<TimedWrite>{{0, "?VM\r"}}));
    EXPECT_EQ(upload.line.writeCalls, 1);
    EXPECT_FALSE(upload.line.isOpen());
    EXPECT_EQ(upload.texts(), (std::vector<std::string>{kPrepare, noAnswerMessage("/dev/ttyS0")}));
    EXPECT_EQ(upload.messages.shown[1].title, kMessageTitle);
    EXPECT_TRUE(upload.progress.starts.empty());
    EXPECT_EQ(upload.state.List4.count(), 0);
    EXPECT_EQ(upload.files.files.count("out/LIST4.txt"), 1u); // assembled before the controller was asked
}

TEST(ProgramUpload, APortThatWillNotOpenIsNamedAndNothingIsSent)
{
    Upload upload;
    upload.request.portText = "/dev/ttyUSB7";
    upload.line.refuseOpen = true;
    const UploadResult result = upload.run();
    EXPECT_EQ(result.outcome, UploadOutcome::PortNotOpened);
    EXPECT_EQ(upload.line.writeCalls, 0);
    ASSERT_EQ(upload.messages.shown.size(), 2u);
    EXPECT_EQ(upload.messages.shown[0].text, kPrepare);
    EXPECT_NE(upload.messages.shown[1].text.find("/dev/ttyUSB7"), std::string::npos);
    EXPECT_NE(upload.messages.shown[1].text.find("Permission denied"), std::string::npos);
    EXPECT_EQ(upload.messages.shown[1].title, kMessageTitle);
    EXPECT_EQ(upload.state.List4.count(), 0);
}

TEST(ProgramUpload, ABadPortTextIsNamedAndTheLineIsNotTouched)
{
    for (const char* text : {"abc", "", "0", "257", "3 4"}) {
        SCOPED_TRACE(std::string("\"") + text + "\"");
        Upload upload;
        upload.request.portText = text;
        EXPECT_EQ(upload.run().outcome, UploadOutcome::BadPortText);
        EXPECT_TRUE(upload.line.portsSet.empty());
        EXPECT_EQ(upload.line.openCount, 0);
        EXPECT_EQ(upload.line.writeCalls, 0);
        ASSERT_EQ(upload.messages.shown.size(), 1u);
        EXPECT_NE(upload.messages.shown[0].text.find(std::string("「") + text + "」"), std::string::npos)
            << upload.messages.shown[0].text;
        EXPECT_EQ(upload.messages.shown[0].title, kMessageTitle);
        EXPECT_EQ(upload.state.List4.count(), 0);
    }
}

// The low speed goes out after "#VL=" byte for byte when it reads as one number above 0, blanks around it
// allowed; anything else is refused, naming the field and what it holds, before the port is opened.
TEST(ProgramUpload, OnlyALowSpeedAboveZeroGoesOutAndThenExactlyAsTyped)
{
    const struct {
        std::string lowSpeed;
        bool sent;
        std::string quoted; // as the refusal shows it
    } rows[] = {
        {"60", true, ""},
        {" 60 ", true, ""},
        {"1e2", true, ""},
        {"+5", true, ""},
        {".5", true, ""},
        {"0", false, "0"},
        {"-5", false, "-5"},
        {"nan", false, "nan"},
        {"6O", false, "6O"},
        {"", false, ""},
        {std::string("60\0", 3), false, "60\\x00"},
        {" ", false, " "},
        {"-0", false, "-0"},
        {"\t60", false, "\\x0960"}, // a tab is not a blank
        {"60 7", false, "60 7"},
        {"1e400", false, "1e400"},       // infinite
        {"1e-400", false, "1e-400"},     // 0 in a double
        {"\xA7\x43", false, "\xA7\x43"}, // Big5 bytes are quoted as they stand
    };
    for (const auto& row : rows) {
        SCOPED_TRACE("\"" + row.lowSpeed + "\"");
        Upload upload;
        upload.request.lowSpeed = row.lowSpeed;
        const UploadResult result = upload.run();
        EXPECT_EQ(result.device, "/dev/ttyS0");
        if (row.sent) {
            EXPECT_EQ(result.outcome, UploadOutcome::Completed);
            EXPECT_EQ(upload.line.writes, expectedExchange(row.lowSpeed, true));
            continue;
        }
        EXPECT_EQ(result.outcome, UploadOutcome::BadLowSpeed);
        EXPECT_TRUE(upload.line.portsSet.empty());
        EXPECT_EQ(upload.line.openCount, 0);
        EXPECT_EQ(upload.line.writeCalls, 0);
        EXPECT_EQ(upload.texts(), std::vector<std::string>{"低速度必須是大於 0 的數字:「" + row.quoted + "」"});
        EXPECT_EQ(upload.messages.shown[0].title, kMessageTitle);
        EXPECT_TRUE(upload.progress.starts.empty());
        EXPECT_EQ(upload.state.List4.count(), 0);
    }
}

TEST(ProgramUpload, ABadPortTextIsNamedBeforeABadLowSpeed)
{
    Upload upload;
    upload.request.portText = "x";
    upload.request.lowSpeed = "nan";
    EXPECT_EQ(upload.run().outcome, UploadOutcome::BadPortText);
    ASSERT_EQ(upload.messages.shown.size(), 1u);
    EXPECT_NE(upload.texts()[0].find("「x」"), std::string::npos) << upload.texts()[0];
}

TEST(ProgramUpload, AnAssemblyFailureSendsNothing)
{
    Upload upload;
    upload.files.files.erase("tpl/MAIN1.txt");
    const UploadResult result = upload.run();
    EXPECT_EQ(result.outcome, UploadOutcome::AssemblyFailed);
    EXPECT_EQ(result.assembly.outcome, AssemblyOutcome::TemplateMissing);
    EXPECT_TRUE(upload.line.portsSet.empty());
    EXPECT_EQ(upload.line.openCount, 0);
    EXPECT_EQ(upload.line.writeCalls, 0);
    ASSERT_EQ(upload.messages.shown.size(), 1u); // the assembly's own message, no " 準備連線..."
    EXPECT_NE(upload.messages.shown[0].text.find("tpl/MAIN1.txt"), std::string::npos);
}

TEST(ProgramUpload, TemplatesLackingALabelAreNamedBeforeThePortOpens)
{
    const struct {
        const char* tail;
        const char* named; // the label and the template it belongs in
        const char* template_;
    } rows[] = {
        {"$DOWN:\r\n$WAIT:\r\n$END:\r\n", "$UP:", "MAIN.txt"},
        {"$UP:\r\n$DOWN:\r\n$WAIT:\r\n", "$END:", "MAIN1.txt"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.named);
        Upload upload;
        upload.files.files["tpl/MAIN1.txt"] = row.tail;
        upload.request.portText = "x"; // named only after the labels: they are checked first
        const UploadResult result = upload.run();
        EXPECT_EQ(result.outcome, UploadOutcome::LabelsMissing);
        EXPECT_EQ(result.assembly.missingLabels.size(), 1u);
        EXPECT_EQ(upload.line.openCount, 0);
        EXPECT_EQ(upload.line.writeCalls, 0);
        EXPECT_EQ(upload.state.List4.count(), 0);
        ASSERT_EQ(upload.messages.shown.size(), 1u);
        const std::string& text = upload.messages.shown[0].text;
        EXPECT_NE(text.find(std::string(row.named) + "("), std::string::npos) << text;
        EXPECT_NE(text.find(std::string("應寫在 ") + row.template_), std::string::npos) << text;
    }
}

TEST(ProgramUpload, SaysWhetherTheControllerHoldsTheProgramItNames)
{
    const struct {
        UploadOutcome outcome;
        bool sent;
        std::string fingerprint;
        const char* text;
    } rows[] = {
        {UploadOutcome::Completed, true, "0a1b2c3d", "已傳送 指紋 0a1b2c3d"},
        {UploadOutcome::StartFailed, true, "0a1b2c3d", "已傳送 指紋 0a1b2c3d"},
        {UploadOutcome::Stopped, false, "0a1b2c3d", "未傳送完整 指紋 0a1b2c3d"},
        {UploadOutcome::TransferFailed, false, "0a1b2c3d", "未傳送完整 指紋 0a1b2c3d"},
        {UploadOutcome::ProbeFailed, false, "0a1b2c3d", "未傳送 指紋 0a1b2c3d"},
        {UploadOutcome::LabelsMissing, false, "0a1b2c3d", "未傳送 指紋 0a1b2c3d"},
        {UploadOutcome::AssemblyFailed, false, "", ""},
    };
    for (const auto& row : rows) {
        UploadResult result;
        result.outcome = row.outcome;
        result.programSent = row.sent;
        result.assembly.fingerprint = row.fingerprint;
        EXPECT_EQ(uploadedProgramText(result), row.text) << static_cast<int>(row.outcome);
    }
}

// Writes of a whole upload that starts the program: the probe 1, escapes 4, "EC 0" and the four speed lines
// 2 each (10), ESC ESC 2, "DL" 2, 21 program lines 2 each (42), the closing CR 1, "G" 2: 64. The closing CR
// is the 62nd; "傳輸完畢!" comes only after it.
constexpr long kWholeUploadWrites = 64;
constexpr long kClosingCarriageReturn = 62;

TEST(ProgramUpload, AWholeUploadTakesTheWritesCountedByHand)
{
    Upload upload;
    ASSERT_EQ(upload.run().outcome, UploadOutcome::Completed);
    EXPECT_EQ(upload.line.writeCalls, kWholeUploadWrites);
}

// A failure at every write of the upload, for a write that fails and for a line that is gone: a message naming
// the port, nothing sent after the failure, the port closed, List4 empty, and no "傳輸完畢!" unless the
// program had gone out whole before the failure.
TEST(ProgramUpload, AFailureAtAnyWriteStopsTheTransferAndClosesThePort)
{
    for (const bool lost : {false, true}) {
        for (long failing = 1; failing <= kWholeUploadWrites; ++failing) {
            SCOPED_TRACE((lost ? "line lost before write " : "failing write ") + std::to_string(failing));
            Upload upload;
            if (lost)
                upload.line.loseLineAfterWrites = failing - 1;
            else
                upload.line.failAtWrite = failing;
            const UploadResult result = upload.run();
            const bool programWasWhole = failing > kClosingCarriageReturn;
            EXPECT_EQ(result.outcome, programWasWhole ? UploadOutcome::StartFailed : UploadOutcome::TransferFailed);
            EXPECT_EQ(upload.line.writes.size(), static_cast<std::size_t>(failing - 1));
            EXPECT_FALSE(upload.line.isOpen());
            EXPECT_GE(upload.line.closeCount, 1);
            EXPECT_EQ(upload.line.writesWhileClosed, 0);
            EXPECT_EQ(upload.state.List4.count(), 0);
            const std::vector<std::string> texts = upload.texts();
            const bool completeShown = std::find(texts.begin(), texts.end(), "傳輸完畢!") != texts.end();
            EXPECT_EQ(completeShown, programWasWhole);
            ASSERT_FALSE(texts.empty());
            EXPECT_NE(texts.back().find("/dev/ttyS0"), std::string::npos) << texts.back();
            EXPECT_EQ(upload.messages.shown.back().title, kMessageTitle);
        }
    }
}

TEST(ProgramUpload, TheFailureMessageSaysWhichProgramLineWasLost)
{
    Upload upload;
    upload.line.failAtWrite = 19 + 2 * 4 + 1; // the text of program line 5 (the 19th write is "DL"'s CR)
    ASSERT_EQ(upload.run().outcome, UploadOutcome::TransferFailed);
    EXPECT_NE(upload.texts().back().find("第 5 行,共 21 行"), std::string::npos) << upload.texts().back();
    EXPECT_EQ(upload.progress.linesSent.size(), 4u);
}

// A message box that gives way under the upload, as a window torn down mid-transfer would.
class FailingMessageBox : public MessageBox {
public:
    explicit FailingMessageBox(std::string failOn) : m_failOn(std::move(failOn)) {}
    MessageResponse show(const std::string& text, MessageButtons, const std::string&) override
    {
        if (text.rfind(m_failOn, 0) == 0)
            throw std::runtime_error("gone");
        return MessageResponse::Ok;
    }

private:
    std::string m_failOn;
};

TEST(ProgramUpload, AnExceptionStillClosesThePortAndEmptiesList4)
{
    for (const char* failOn : {"傳輸完畢!", "通訊有誤!"}) {
        SCOPED_TRACE(failOn);
        Upload upload;
        if (std::string(failOn) == "通訊有誤!")
            upload.line.probeAnswer = "";
        FailingMessageBox messages(failOn);
        EXPECT_THROW(upload.run(messages), std::runtime_error);
        EXPECT_FALSE(upload.line.isOpen());
        EXPECT_EQ(upload.state.List4.count(), 0);
    }
}

TEST(ControllerLink, Rs232WritesTheTextThenCarriageReturnOrRefusesOnAClosedPort)
{
    testing::FakeClock clock;
    testing::FakeSleeper sleeper{clock};
    testing::FakeSerialLine line{clock};
    testing::ScriptedMessageBox messages;
    ControllerLink link(line, sleeper, messages);

    EXPECT_EQ(link.RS232("SR #VL"), "");
    EXPECT_EQ(line.writeCalls, 0);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, " 連線錯誤 !");
    EXPECT_EQ(messages.shown[0].title, kProgramTitle);
    EXPECT_EQ(messages.shown[0].buttons, MessageButtons::Ok);

    ASSERT_TRUE(line.open());
    EXPECT_EQ(link.RS232("SR #VL"), "");
    EXPECT_EQ(line.writes, (std::vector<TimedWrite>{{0, "SR #VL"}, {0, "\r"}}));
    EXPECT_EQ(messages.shown.size(), 1u);
}

} // namespace
} // namespace dxfcut
