// A restart's program: assembled from contour N on, written to its own files, sent as the whole job would be.
#include "programassembly.h"
#include "programupload.h"
#include "sha256.h"

#include "fakes/fakefilesystem.h"
#include "fakes/fakeserialline.h"
#include "fakes/scriptedmessagebox.h"
#include "fakes/textlines.h"

#include <gtest/gtest.h>

namespace dxfcut {
namespace {

using namespace std::chrono_literals;
using Lines = std::vector<std::string>;

const std::string kLabel = "\x24\xC6\x70\x3A;"; // "$鑽:" in Big5, with its ";"

// Two contours, a line from (0,0) to (1,2) and one from (5,0) to (5,3), and the whole job's files of an
// earlier run that a restart must leave as they are.
struct Job {
    testing::FakeFileSystem files;
    testing::ScriptedMessageBox messages;
    SharedState state;
    const ProgramFolders folders{"tpl", "out"};

    Job()
    {
        for (const char* record : {"UP", "LINE 0,0,100,200", "UP", "LINE 500,0,500,300", "UP"})
            state.List6.append(record);
        files.files["tpl/MAIN.txt"] = "A1\r\n";
        files.files["tpl/MAIN1.txt"] = "$UP:\r\n$DOWN:\r\n$WAIT:\r\n$END:\r\n";
        for (const char* name : {"out/CSR.txt", "out/LIST4.txt", "out/LIST4.info.txt"})
            files.files[name] = std::string("earlier ") + name;
    }
};

// With X reversed: the restart is emitted with the axis factors in force, as the whole job is.
const Lines kFromTwo = {"A1",  "CALL $UP;", "XMA -5;",  "YMA 0;", "DN;",         "CALL $DOWN;", "MA -5,3;",
                        "DN;", "CALL $UP;", "JP $END;", kLabel,   "CALL $WAIT;", "XMA -5;",     "YMA 0;",
                        "DN;", "JP $END;",  "$UP:",     "$DOWN:", "$WAIT:",      "$END:"};

TEST(RestartAssembly, WritesItsOwnFilesAndLeavesTheWholeJobsAsTheyWere)
{
    Job job;
    job.state.XDirection = -1;
    const ProgramRecord record{defaultSetupValues(), std::chrono::system_clock::time_point{1'798'216'205s}};
    const AssemblyResult result = assembleProgram(job.state, job.files, job.messages, job.folders, &record, 2);
    ASSERT_EQ(result.outcome, AssemblyOutcome::Assembled);
    EXPECT_TRUE(job.messages.shown.empty());
    EXPECT_TRUE(result.missingLabels.empty());
    EXPECT_EQ(job.state.List4.lines(), kFromTwo);
    EXPECT_EQ(result.programPath, "out/LIST4-from-2.txt");
    EXPECT_EQ(job.files.files.at("out/LIST4-from-2.txt"), testing::crLfText(kFromTwo));
    EXPECT_EQ(job.files.files.at("out/CSR-from-2.txt"),
              testing::crLfText({"CALL $UP", "XMA -5", "YMA 0", "DN", "CALL $DOWN", "MA -5,3", "DN", "CALL $UP"}, ";"));
    for (const char* name : {"out/CSR.txt", "out/LIST4.txt", "out/LIST4.info.txt"})
        EXPECT_EQ(job.files.files.at(name), std::string("earlier ") + name);
    // The window goes on showing the whole program.
    EXPECT_EQ(job.state.List1.read(5), "MA -1,2");

    // Its own side file and fingerprint: those of the program the controller is given.
    const std::string digest = sha256Hex(job.files.files.at("out/LIST4-from-2.txt"));
    EXPECT_EQ(result.fingerprint, digest.substr(0, 8));
    const std::string& info = job.files.files.at("out/LIST4-from-2.info.txt");
    EXPECT_EQ(info.rfind(testing::crLfText({"fingerprint=" + digest.substr(0, 8), "sha256=" + digest,
                                            "program=LIST4-from-2.txt", "restart_from=2", "program_lines=20"}),
                         0),
              0u)
        << info;
}

TEST(RestartAssembly, FromTheFirstContourIsTheWholeProgramUnderItsOwnName)
{
    Job whole, restart;
    ASSERT_EQ(assembleProgram(whole.state, whole.files, whole.messages, whole.folders).outcome,
              AssemblyOutcome::Assembled);
    ASSERT_EQ(assembleProgram(restart.state, restart.files, restart.messages, restart.folders, nullptr, 1).outcome,
              AssemblyOutcome::Assembled);
    EXPECT_EQ(restart.files.files.at("out/LIST4-from-1.txt"), whole.files.files.at("out/LIST4.txt"));
    EXPECT_EQ(restart.files.files.at("out/CSR-from-1.txt"), whole.files.files.at("out/CSR.txt"));
    EXPECT_EQ(restart.files.files.at("out/LIST4.txt"), "earlier out/LIST4.txt");
}

TEST(RestartAssembly, AContourPastTheLastIsShownAndNothingIsWritten)
{
    Job job;
    const auto before = job.files.files;
    const AssemblyResult result = assembleProgram(job.state, job.files, job.messages, job.folders, nullptr, 3);
    EXPECT_EQ(result.outcome, AssemblyOutcome::NoSuchContour);
    EXPECT_EQ(job.files.files, before);
    EXPECT_EQ(job.state.List4.count(), 0);
    EXPECT_TRUE(result.fingerprint.empty());
    ASSERT_EQ(job.messages.shown.size(), 1u);
    EXPECT_NE(job.messages.shown[0].text.find(noSuchContourMessage(3, 2)), std::string::npos);
    EXPECT_NE(job.messages.shown[0].text.find("第 3 個"), std::string::npos);
    EXPECT_NE(job.messages.shown[0].text.find("共有 2 個"), std::string::npos);
}

struct Upload : Job {
    testing::FakeClock clock;
    testing::FakeSleeper sleeper{clock};
    testing::FakeSerialLine line{clock};
    testing::RecordingProgress progress{clock};
    UploadRequest request{"1", "5", PortNaming::Posix};

    UploadResult run() { return uploadProgram(state, files, folders, request, {line, sleeper, messages, progress}); }
};

// The restart goes out as LIST4-from-N.txt holds it, between "DL" and the lone CR, as a whole job does.
TEST(RestartUpload, SendsTheRestartsProgramLineByLine)
{
    Upload upload;
    upload.state.XDirection = -1;
    upload.request.restartFrom = 2;
    upload.messages.answers = {MessageResponse::Ok, MessageResponse::Ok, MessageResponse::No};
    const UploadResult result = upload.run();
    ASSERT_EQ(result.outcome, UploadOutcome::Completed);
    std::string expected = "DL\r";
    for (const std::string& line : kFromTwo)
        expected += line + "\r";
    expected += "\r";
    const std::string sent = upload.line.bytes();
    ASSERT_GE(sent.size(), expected.size());
    EXPECT_EQ(sent.substr(sent.size() - expected.size()), expected);
    EXPECT_EQ(sent.rfind("?VM\r", 0), 0u);
    EXPECT_EQ(upload.files.files.at("out/LIST4.txt"), "earlier out/LIST4.txt");
}

// After a read that failed, the plan left is not the drawing's: no restart is assembled from it.
TEST(RestartUpload, IsRefusedAfterAReadThatFailed)
{
    Upload upload;
    const auto before = upload.files.files;
    upload.request.restartFrom = 1;
    upload.request.lastReadFailed = true;
    EXPECT_EQ(upload.run().outcome, UploadOutcome::ReadFailed);
    EXPECT_EQ(upload.files.files, before);
    EXPECT_TRUE(upload.line.writes.empty());
    EXPECT_EQ(upload.line.openCount, 0);
}

TEST(RestartUpload, PastTheLastContourSendsNothing)
{
    Upload upload;
    const auto before = upload.files.files;
    upload.request.restartFrom = 3;
    const UploadResult result = upload.run();
    EXPECT_EQ(result.outcome, UploadOutcome::AssemblyFailed);
    EXPECT_EQ(result.assembly.outcome, AssemblyOutcome::NoSuchContour);
    EXPECT_EQ(upload.files.files, before);
    EXPECT_TRUE(upload.line.writes.empty());
}

} // namespace
} // namespace dxfcut
