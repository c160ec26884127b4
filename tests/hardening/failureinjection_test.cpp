// Every file call of a read, an upload and a settings save made to fail in turn: nothing half-done is left.
#include "convert.h"
#include "planbylayer.h"
#include "programupload.h"
#include "upload.h"
#include "uploadform.h"

#include "fakes/fakeclock.h"
#include "fakes/fakefilesystem.h"
#include "fakes/fakeserialline.h"
#include "fakes/scriptedmessagebox.h"
#include "fakes/templatelabels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <sstream>

namespace dxfcut {
namespace {

using Lines = std::vector<std::string>;

// Two layers, so that the read plans more than one group: a line on layer 1, a circle on layer 2.
const std::string kDrawing = "0\nSECTION\n2\nENTITIES\n"
                             "0\nLINE\n8\n1\n10\n0\n20\n0\n11\n1\n21\n2\n"
                             "0\nCIRCLE\n8\n2\n10\n5\n20\n5\n40\n1\n"
                             "0\nENDSEC\n0\nEOF\n";
// Ends inside ENTITIES: a read failure.
const std::string kTruncatedDrawing = "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n1\n10\n0\n";

// What the output folder held before the job: a failed job must leave these exactly as they were, or
// replace them whole.
const std::map<std::string, std::string> kEarlierOutput = {
    {"out/TRY1.txt", "earlier TRY1\r\n"},   {"out/LIST1.txt", "earlier LIST1\r\n"},
    {"out/LIST6.txt", "earlier LIST6\r\n"}, {"out/CSR.txt", "earlier CSR\r\n"},
    {"out/LIST4.txt", "earlier LIST4\r\n"}, {"out/LIST4.info.txt", "earlier LIST4 info\r\n"},
};

// One time for every run, so that the side file of a job and of its clean twin are the same bytes.
const std::chrono::system_clock::time_point kMade{std::chrono::seconds(1'798'216'205)};

// The output files in the order a job wrote them, each once per time it was written: the file of each
// call, with a file's consecutive calls (open, write, close, rename) taken as one.
Lines filesInOrder(const testing::FakeFileSystem& files)
{
    Lines order;
    for (const std::string& path : files.callFiles)
        if (order.empty() || order.back() != path)
            order.push_back(path);
    return order;
}

Lines inFolder(const std::string& folder, const Lines& names)
{
    Lines paths;
    for (const std::string& name : names)
        paths.push_back(folder + "/" + name);
    return paths;
}

// The file of the clean job's call `failing` (1-based), and whether the job writes that file once more,
// before or after (the read's LIST1.txt and LIST6.txt are written again by the assembly).
struct FailedCall {
    std::string path;
    bool writtenTwice = false;
};

FailedCall failedCall(const testing::FakeFileSystem& clean, long failing)
{
    const auto& calls = clean.callFiles;
    auto first = calls.begin() + failing - 1;
    auto last = first;
    FailedCall failed{*first};
    while (first != calls.begin() && *(first - 1) == failed.path)
        --first;
    while (last != calls.end() && *last == failed.path)
        ++last;
    failed.writtenTwice = std::find(calls.begin(), first, failed.path) != first ||
                          std::find(last, calls.end(), failed.path) != calls.end();
    return failed;
}

// After any job, failed or not: every output file is whole, either as it was before the job or as the
// job that failed nothing wrote it; the one whose call failed is exactly as before (unless the job writes it
// twice); no temporary file is left beside them.
void expectOnlyWholeFiles(const testing::FakeFileSystem& job, const testing::FakeFileSystem& clean, long failing)
{
    const FailedCall failed = failedCall(clean, failing);
    for (const auto& [path, earlier] : kEarlierOutput) {
        const std::string& now = job.files.at(path);
        if (path == failed.path && !failed.writtenTwice) {
            EXPECT_EQ(now, earlier) << path;
        } else {
            EXPECT_TRUE(now == earlier || now == clean.files.at(path)) << path << " holds:\n" << now;
        }
    }
    EXPECT_EQ(job.temporaryFiles(), Lines{});
}

bool mentions(const std::string& text, const std::string& path)
{
    return text.find(path) != std::string::npos;
}

void expectListsEqual(const SharedState& actual, const SharedState& expected)
{
    EXPECT_EQ(actual.List1.lines(), expected.List1.lines());
    EXPECT_EQ(actual.List6.lines(), expected.List6.lines());
    EXPECT_EQ(actual.List9.lines(), expected.List9.lines());
    for (const WorkingList* list :
         {&actual.List2, &actual.List3, &actual.List4, &actual.List5, &actual.List7, &actual.List8})
        EXPECT_EQ(list->count(), 0) << list->name();
}

struct ReadJob {
    testing::FakeFileSystem files;
    testing::ScriptedMessageBox messages;
    SharedState state;

    explicit ReadJob(const std::string& drawing, long failAtCall = 0)
    {
        files.files = kEarlierOutput;
        files.files["in/part.dxf"] = drawing;
        files.failAtCall = failAtCall;
        state.DrawingFileName = "in/part.dxf";
        state.XScale = 100;
        state.YScale = 100;
    }
    PlanSummary run() { return PlanByLayer(state, files, messages, "out"); }
};

// A dump that cannot be written is reported once, naming it; the read and the plan stand whole and the
// other dumps are written as in a run where nothing failed.
TEST(FailureInjection, EveryFileCallOfAReadFailingLeavesTheWholePlan)
{
    ReadJob clean(kDrawing);
    const PlanSummary cleanSummary = clean.run();
    ASSERT_TRUE(clean.messages.shown.empty());
    ASSERT_EQ(cleanSummary.chains, 1);
    // Only the last layer's pass dumps.
    ASSERT_EQ(filesInOrder(clean.files), inFolder("out", {"TRY1.txt", "LIST1.txt", "LIST6.txt"}));

    for (long failing = 1; failing <= clean.files.calls; ++failing) {
        SCOPED_TRACE("failing call " + std::to_string(failing));
        ReadJob job(kDrawing, failing);
        const PlanSummary summary = job.run();
        const std::string failed = clean.files.callFiles.at(static_cast<std::size_t>(failing - 1));
        EXPECT_FALSE(summary.read.failed);
        EXPECT_FALSE(summary.planFull);
        EXPECT_EQ(summary.dumpFailures, Lines{failed});
        ASSERT_EQ(job.messages.shown.size(), 1u);
        EXPECT_TRUE(mentions(job.messages.shown[0].text, failed)) << job.messages.shown[0].text;
        EXPECT_EQ(job.messages.shown[0].title, kMessageTitle);
        expectListsEqual(job.state, clean.state);
        for (const std::string& path : filesInOrder(clean.files))
            if (path != failed) {
                EXPECT_EQ(job.files.files[path], clean.files.files[path]) << path;
            }
        expectOnlyWholeFiles(job.files, clean.files, failing);
    }
}

// A read that fails plans the empty drawing; its dumps failing on top of that change nothing of it, and
// TRY1.txt keeps the last good read.
TEST(FailureInjection, EveryFileCallAfterAFailedReadFailingLeavesTheEmptyPlan)
{
    ReadJob clean(kTruncatedDrawing);
    clean.run();
    ASSERT_EQ(clean.state.List6.lines(), Lines{"UP"});
    ASSERT_EQ(clean.state.List1.lines(), Lines{"CALL $UP"});
    ASSERT_EQ(filesInOrder(clean.files), inFolder("out", {"LIST1.txt", "LIST6.txt"}));

    for (long failing = 1; failing <= clean.files.calls; ++failing) {
        SCOPED_TRACE("failing call " + std::to_string(failing));
        ReadJob job(kTruncatedDrawing, failing);
        const PlanSummary summary = job.run();
        EXPECT_TRUE(summary.read.failed);
        expectListsEqual(job.state, clean.state);
        EXPECT_EQ(job.files.files["out/TRY1.txt"], "earlier TRY1\r\n");
        ASSERT_EQ(job.messages.shown.size(), 2u);
        EXPECT_EQ(job.messages.shown[0].text, "失敗");
        const std::string failed = clean.files.callFiles.at(static_cast<std::size_t>(failing - 1));
        EXPECT_TRUE(mentions(job.messages.shown[1].text, failed)) << job.messages.shown[1].text;
        expectOnlyWholeFiles(job.files, clean.files, failing);
    }
}

struct UploadJob {
    testing::FakeFileSystem files;
    testing::ScriptedMessageBox messages;
    SharedState state;
    testing::FakeClock clock;
    testing::FakeSleeper sleeper{clock};
    testing::FakeSerialLine line{clock};
    testing::RecordingProgress progress{clock};

    explicit UploadJob(long failAtCall = 0)
    {
        files.files = kEarlierOutput;
        files.files["tpl/MAIN.txt"] = "A1\r\nA2\r\n";
        files.files["tpl/MAIN1.txt"] = testing::kLabelsTail;
        files.failAtCall = failAtCall;
        for (const char* record : {"UP", "LINE 0,0,100,200", "UP"})
            state.List6.append(record);
    }
    UploadResult run()
    {
        return uploadProgram(state, files, {"tpl", "out"}, {"1", "5", PortNaming::Posix},
                             {line, sleeper, messages, progress});
    }
};

// The upload writes LIST1 and LIST6 (the re-emitted program), then CSR.txt, then LIST4.txt, all before the
// controller is contacted. A dump that fails is reported and the upload goes on; CSR.txt or LIST4.txt that
// fails is reported, naming it, and then not one byte is sent and List4 holds nothing.
TEST(FailureInjection, EveryFileCallOfAnUploadFailingSendsAWholeProgramOrNothing)
{
    UploadJob clean;
    ASSERT_EQ(clean.run().outcome, UploadOutcome::Completed);
    ASSERT_FALSE(clean.line.writes.empty());
    ASSERT_EQ(filesInOrder(clean.files), inFolder("out", {"LIST1.txt", "LIST6.txt", "CSR.txt", "LIST4.txt"}));

    for (long failing = 1; failing <= clean.files.calls; ++failing) {
        SCOPED_TRACE("failing call " + std::to_string(failing));
        UploadJob job(failing);
        const UploadResult result = job.run();
        const std::string failed = clean.files.callFiles.at(static_cast<std::size_t>(failing - 1));
        ASSERT_FALSE(job.messages.shown.empty());
        EXPECT_TRUE(mentions(job.messages.shown[0].text, failed)) << job.messages.shown[0].text;
        EXPECT_EQ(job.messages.shown[0].title, kMessageTitle);
        expectListsEqual(job.state, clean.state); // List4 too: emptied however the upload ended
        const bool programFileFailed = failed == "out/CSR.txt" || failed == "out/LIST4.txt";
        if (programFileFailed) {
            EXPECT_EQ(result.outcome, UploadOutcome::AssemblyFailed);
            EXPECT_EQ(job.messages.shown.size(), 1u);
            EXPECT_EQ(job.line.writeCalls, 0);
            EXPECT_EQ(job.line.openCount, 0);
            EXPECT_FALSE(result.programSent);
        } else {
            EXPECT_EQ(result.outcome, UploadOutcome::Completed);
            EXPECT_EQ(job.line.writes, clean.line.writes);
            EXPECT_EQ(job.files.files["out/LIST4.txt"], clean.files.files["out/LIST4.txt"]);
        }
        if (failed == "out/CSR.txt") { // the program was never assembled, so LIST4.txt was never opened
            EXPECT_EQ(job.files.files["out/LIST4.txt"], "earlier LIST4\r\n");
        }
        expectOnlyWholeFiles(job.files, clean.files, failing);
    }
}

// The command line's whole road: the read (TRY1, LIST1, LIST6), then the upload (LIST1, LIST6, CSR, LIST4).
struct CommandLineJob {
    testing::FakeFileSystem files;
    testing::FakeClock clock;
    testing::FakeSleeper sleeper{clock};
    testing::FakeSerialLine line{clock};
    std::ostringstream out;
    std::ostringstream err;

    explicit CommandLineJob(long failAtCall = 0)
    {
        files.files = kEarlierOutput;
        files.files["in/part.dxf"] = kDrawing;
        files.files["tpl/MAIN.txt"] = "A1\r\n";
        files.files["tpl/MAIN1.txt"] = testing::kLabelsTail;
        files.failAtCall = failAtCall;
    }
    int upload()
    {
        UploadOptions options;
        options.drawing = "in/part.dxf";
        options.port = "/dev/pts/7";
        options.speed = "5";
        options.templateFolder = "tpl";
        options.outputFolder = "out";
        options.made = kMade;
        return runUpload(options, files, line, sleeper, out, err);
    }
    int convert()
    {
        JobRequest request{"in/part.dxf", "out", "tpl", false, false};
        request.made = kMade;
        return runConvert(request, files, out, err);
    }
};

const Lines kWholeRoadOrder = inFolder(
    "out", {"TRY1.txt", "LIST1.txt", "LIST6.txt", "LIST1.txt", "LIST6.txt", "CSR.txt", "LIST4.info.txt", "LIST4.txt"});
// `dxfcut convert` assembles the program its own read emitted a moment before, with the same axis factors, so
// it writes the read's LIST1.txt and LIST6.txt once.
const Lines kConvertRoadOrder =
    inFolder("out", {"TRY1.txt", "LIST1.txt", "LIST6.txt", "CSR.txt", "LIST4.info.txt", "LIST4.txt"});

// `dxfcut upload`: a dump that fails is reported on stderr and the program still goes out whole (exit 0);
// CSR.txt, LIST4.info.txt or LIST4.txt that fails ends the job before the line is opened (exit 1).
TEST(FailureInjection, EveryFileCallOfTheUploadCommandFailingSendsAWholeProgramOrNothing)
{
    CommandLineJob clean;
    ASSERT_EQ(clean.upload(), kExitSuccess) << clean.err.str();
    ASSERT_EQ(filesInOrder(clean.files), kWholeRoadOrder);

    for (long failing = 1; failing <= clean.files.calls; ++failing) {
        SCOPED_TRACE("failing call " + std::to_string(failing));
        CommandLineJob job(failing);
        const int exit = job.upload();
        const std::string failed = clean.files.callFiles.at(static_cast<std::size_t>(failing - 1));
        EXPECT_TRUE(mentions(job.err.str(), failed)) << job.err.str();
        if (failed == "out/CSR.txt" || failed == "out/LIST4.info.txt" || failed == "out/LIST4.txt") {
            EXPECT_EQ(exit, kExitFailure);
            EXPECT_EQ(job.line.writeCalls, 0);
            EXPECT_EQ(job.line.openCount, 0);
        } else {
            EXPECT_EQ(exit, kExitSuccess);
            EXPECT_EQ(job.line.writes, clean.line.writes);
        }
        expectOnlyWholeFiles(job.files, clean.files, failing);
    }
}

// `dxfcut convert`: any file that cannot be written makes the job fail (exit 1) with a message naming it;
// LIST4.txt is written only after CSR.txt and LIST4.info.txt were.
TEST(FailureInjection, EveryFileCallOfTheConvertCommandFailingFailsTheJobNamingTheFile)
{
    CommandLineJob clean;
    ASSERT_EQ(clean.convert(), kExitSuccess) << clean.err.str();
    ASSERT_EQ(filesInOrder(clean.files), kConvertRoadOrder);

    for (long failing = 1; failing <= clean.files.calls; ++failing) {
        SCOPED_TRACE("failing call " + std::to_string(failing));
        CommandLineJob job(failing);
        EXPECT_EQ(job.convert(), kExitFailure);
        const std::string failed = clean.files.callFiles.at(static_cast<std::size_t>(failing - 1));
        EXPECT_TRUE(mentions(job.err.str(), failed)) << job.err.str();
        if (failed == "out/CSR.txt" || failed == "out/LIST4.info.txt") {
            EXPECT_EQ(job.files.files["out/LIST4.txt"], "earlier LIST4\r\n");
        }
        expectOnlyWholeFiles(job.files, clean.files, failing);
    }
}

// `dxfcut convert` on a disk that fills up at every byte of the job in turn: the job fails naming a file
// (or, with room for all of it, succeeds), and every file in the folder is whole, old or new.
TEST(FailureInjection, AConvertOnADiskThatFillsUpLeavesOnlyWholeFiles)
{
    CommandLineJob clean;
    ASSERT_EQ(clean.convert(), kExitSuccess) << clean.err.str();
    long jobBytes = 0;
    for (const std::string& path : kConvertRoadOrder)
        jobBytes += static_cast<long>(clean.files.files.at(path).size());

    for (long space = 0; space <= jobBytes; ++space) {
        SCOPED_TRACE("room for " + std::to_string(space) + " bytes");
        CommandLineJob job;
        job.files.spaceLeft = space;
        const int exit = job.convert();
        if (space == jobBytes) { // room for exactly the whole job
            EXPECT_EQ(exit, kExitSuccess) << job.err.str();
        } else {
            EXPECT_EQ(exit, kExitFailure);
            EXPECT_TRUE(mentions(job.err.str(), "out/")) << job.err.str();
        }
        for (const auto& [path, earlier] : kEarlierOutput) {
            const std::string& now = job.files.files.at(path);
            EXPECT_TRUE(now == earlier || now == clean.files.files.at(path)) << path << " holds:\n" << now;
        }
        EXPECT_EQ(job.files.temporaryFiles(), Lines{});
    }
}

struct SettingsJob {
    testing::FakeFileSystem files;
    testing::ScriptedMessageBox messages;
    SharedState state;
    UploadForm form;

    explicit SettingsJob(const std::optional<std::string>& earlier)
    {
        if (earlier)
            files.files["cfg/DATACAD.TXT"] = *earlier;
        Form_Load(form, state, files, "cfg");
        form.Text3 = "7";
        form.Check1[0] = true;
        Check1_Click(form, state, 0);
    }
    bool save() { return Command3_Click(form, files, messages, "cfg"); }
};

// "儲存設定" writes a temporary file (open, write, close) and renames it over DATACAD.TXT. Whichever call
// fails, the operator is told, naming the file, DATACAD.TXT is byte for byte what it was (or still
// missing), and no temporary file is left beside it.
TEST(FailureInjection, EveryFileCallOfASettingsSaveFailingLeavesDatacadAsItWas)
{
    const std::optional<std::string> earlierFiles[] = {
        std::string("2\r\n1\r\n-1\r\n100\r\n3\r\n800\r\n100\r\n1\r\n1\r\n"),
        std::string("3\n-1\n"), // short, LF ends: kept as it stands, not rewritten in our form
        std::nullopt,
    };
    for (const auto& earlier : earlierFiles) {
        SCOPED_TRACE(earlier.value_or("(no file)"));
        SettingsJob clean(earlier);
        ASSERT_TRUE(clean.save());
        ASSERT_EQ(clean.files.files["cfg/DATACAD.TXT"].substr(0, 7), "7\r\n-1\r\n");
        ASSERT_EQ(clean.files.calls, 4);
        for (long failing = 1; failing <= clean.files.calls; ++failing) {
            SCOPED_TRACE("failing call " + std::to_string(failing));
            SettingsJob job(earlier);
            job.files.failAtCall = failing;
            EXPECT_FALSE(job.save());
            ASSERT_EQ(job.messages.shown.size(), 1u);
            EXPECT_TRUE(mentions(job.messages.shown[0].text, "cfg/DATACAD.TXT")) << job.messages.shown[0].text;
            EXPECT_EQ(job.messages.shown[0].title, kMessageTitle);
            EXPECT_EQ(job.files.files.count("cfg/DATACAD.TXT"), earlier ? 1u : 0u);
            if (earlier) {
                EXPECT_EQ(job.files.files["cfg/DATACAD.TXT"], *earlier);
            }
            EXPECT_EQ(job.files.files.size(), earlier ? 1u : 0u); // no temporary file left
        }
    }
}

} // namespace
} // namespace dxfcut
