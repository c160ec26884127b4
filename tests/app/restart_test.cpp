// `convert --from N` and `upload --from N`: the restart's files beside the whole job's, and the bad contours.
#include "convert.h"
#include "upload.h"

#include "fakes/fakeclock.h"
#include "fakes/fakefilesystem.h"
#include "fakes/fakeserialline.h"
#include "fakes/templatelabels.h"
#include "fakes/textlines.h"
#include "sha256.h"

#include <gtest/gtest.h>

#include <sstream>

namespace dxfcut {
namespace {

// Layer 0 first: contour 1 is the circle at (5,5) with radius 2, contour 2 the line from (0,0) to (10,0).
const char* const kDrawing = "0\nSECTION\n2\nENTITIES\n"
                             "0\nLINE\n8\n1\n10\n0\n20\n0\n11\n10\n21\n0\n"
                             "0\nCIRCLE\n8\n0\n10\n5\n20\n5\n40\n2\n"
                             "0\nENDSEC\n0\nEOF\n";

struct ConvertJob {
    testing::FakeFileSystem files;
    JobRequest request;
    std::ostringstream out;
    std::ostringstream err;

    ConvertJob()
    {
        files.files["in/part.dxf"] = kDrawing;
        files.files["tpl/MAIN.txt"] = "HEAD\r\n";
        files.files["tpl/MAIN1.txt"] = testing::kLabelsTail;
        request.made = std::chrono::system_clock::time_point(std::chrono::seconds(1'798'216'205));
        request.drawing = "in/part.dxf";
        request.outputFolder = "out";
        request.templateFolder = "tpl";
    }
    int run() { return runConvert(request, files, out, err); }
    const std::string& file(const std::string& name) { return files.files["out/" + name]; }
};

TEST(ConvertFrom, WritesTheRestartBesideTheWholeJobLeftByteForByte)
{
    struct Row {
        const char* name;
        int from;
        bool xReverse;
        std::vector<std::string> commands; // CSR-from-N.txt without its ";"
        std::vector<std::string> drill;    // the remaining travels only
    };
    const std::string label = "\x24\xC6\x70\x3A";
    const Row rows[] = {
        {"the first contour: the whole program",
         1,
         false,
         {"CALL $UP", "XMA 5", "YMA 7", "DN", "CALL $DOWN", "AAR 7,5,2.00", "AAR 5,3,2.00", "AAR 3,5,2.00",
          "AAR 5,7,2.00", "DN", "CALL $UP", "XMA 0", "YMA 0", "DN", "CALL $DOWN", "MA 10,0", "DN", "CALL $UP"},
         {label, "CALL $WAIT", "XMA 5", "YMA 7", "DN", "CALL $WAIT", "XMA 0", "YMA 0", "DN"}},
        {"the last contour, X reversed",
         2,
         true,
         {"CALL $UP", "XMA 0", "YMA 0", "DN", "CALL $DOWN", "MA -10,0", "DN", "CALL $UP"},
         {label, "CALL $WAIT", "XMA 0", "YMA 0", "DN"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ConvertJob whole, restart;
        whole.request.xReverse = restart.request.xReverse = row.xReverse;
        restart.request.restartFrom = row.from;
        ASSERT_EQ(whole.run(), kExitSuccess) << whole.err.str();
        ASSERT_EQ(restart.run(), kExitSuccess) << restart.err.str();
        const std::string from = "-from-" + std::to_string(row.from);
        for (const char* name : {"TRY1.txt", "LIST1.txt", "LIST6.txt", "CSR.txt", "LIST4.txt", "LIST4.info.txt"})
            EXPECT_EQ(restart.file(name), whole.file(name)) << name;
        const std::string commands = testing::crLfText(row.commands, ";");
        EXPECT_EQ(restart.file("CSR" + from + ".txt"), commands);
        const std::string& program = restart.file("LIST4" + from + ".txt");
        EXPECT_EQ(program, "HEAD\r\n" + commands + "JP $END;\r\n" + testing::crLfText(row.drill, ";") + "JP $END;\r\n" +
                               testing::kLabelsTail);
        const std::size_t lines = row.commands.size() + row.drill.size() + 2 + 5;
        // The summary of the whole job comes first, as without --from; the restart's line follows it.
        const std::string summary = restart.out.str();
        EXPECT_EQ(summary.rfind(whole.out.str(), 0), 0u) << summary;
        EXPECT_EQ(summary.substr(whole.out.str().size()),
                  "restart:            from contour " + std::to_string(row.from) + ", " + std::to_string(lines) +
                      " lines in out/LIST4" + from + ".txt, 指紋 " + sha256Hex(program).substr(0, 8) + "\n");
        EXPECT_NE(restart.file("LIST4" + from + ".info.txt").find("restart_from=" + std::to_string(row.from) + "\r\n"),
                  std::string::npos);
    }
}

TEST(ConvertFrom, AContourPastTheLastEndsWithUsageBeforeAnyProgramFile)
{
    ConvertJob job;
    job.request.restartFrom = 3;
    EXPECT_EQ(job.run(), kExitUsage);
    EXPECT_EQ(job.err.str(), "dxfcut: --from 3: in/part.dxf has 2 contours in cutting order\n");
    for (const char* name : {"CSR.txt", "LIST4.txt", "LIST4.info.txt", "CSR-from-3.txt", "LIST4-from-3.txt"})
        EXPECT_EQ(job.files.files.count(std::string("out/") + name), 0u) << name;
    EXPECT_EQ(job.out.str(), "");
}

// A restart's file that cannot be written is named; the whole job's files, written before it, stand.
TEST(ConvertFrom, ARestartFileThatCannotBeWrittenFailsTheJobAndLeavesTheWholeJobs)
{
    for (const char* failing : {"out/CSR-from-2.txt", "out/LIST4-from-2.info.txt", "out/LIST4-from-2.txt"}) {
        SCOPED_TRACE(failing);
        ConvertJob whole, job;
        ASSERT_EQ(whole.run(), kExitSuccess);
        job.request.restartFrom = 2;
        job.files.unwritable.insert(failing);
        EXPECT_EQ(job.run(), kExitFailure);
        EXPECT_NE(job.err.str().find(failing), std::string::npos) << job.err.str();
        EXPECT_EQ(job.files.files.count("out/LIST4-from-2.txt"), 0u);
        for (const char* name : {"CSR.txt", "LIST4.txt", "LIST4.info.txt"})
            EXPECT_EQ(job.file(name), whole.file(name)) << name;
        EXPECT_EQ(job.out.str().find("restart:"), std::string::npos);
    }
}

TEST(ConvertFrom, ADrawingThatFailedToReadMakesNoRestart)
{
    ConvertJob job;
    job.files.files["in/part.dxf"] = "0\nSECTION\n2\nENTITIES\n0\nLINE\n10\n";
    job.request.restartFrom = 1;
    EXPECT_EQ(job.run(), kExitFailure);
    EXPECT_EQ(job.files.files.count("out/LIST4-from-1.txt"), 0u);
    EXPECT_EQ(job.files.files.count("out/CSR-from-1.txt"), 0u);
}

struct UploadJob {
    testing::FakeClock clock;
    testing::FakeSerialLine line{clock};
    testing::FakeSleeper sleeper{clock};
    testing::FakeFileSystem files;
    UploadOptions options;
    std::ostringstream out;
    std::ostringstream err;

    UploadJob()
    {
        files.files["part.dxf"] = kDrawing;
        files.files["MAIN.txt"] = "HEAD\r\n";
        files.files["MAIN1.txt"] = testing::kLabelsTail;
        options.drawing = "part.dxf";
        options.port = "/dev/ttyUSB0";
        options.speed = "5";
    }
    int run() { return runUpload(options, files, line, sleeper, out, err); }
};

// What goes out after "DL" is LIST4-from-N.txt's lines with CR for CR LF; LIST4.txt is not written.
TEST(UploadFrom, SendsTheRestartAndWritesOnlyItsFiles)
{
    UploadJob job;
    job.options.restartFrom = 2;
    ASSERT_EQ(job.run(), kExitSuccess) << job.err.str();
    const std::string& program = job.files.files.at("LIST4-from-2.txt");
    std::string expected = program;
    for (std::size_t at = expected.find("\r\n"); at != std::string::npos; at = expected.find("\r\n", at + 1))
        expected.erase(at + 1, 1);
    const std::string sent = job.line.bytes();
    EXPECT_EQ(sent.substr(sent.find("DL\r") + 3), expected + "\r");
    EXPECT_NE(program.find("MA 10,0;"), std::string::npos);
    EXPECT_EQ(program.find("AAR"), std::string::npos);
    EXPECT_EQ(job.files.files.count("LIST4.txt"), 0u);
    EXPECT_EQ(job.files.files.count("CSR.txt"), 0u);
    EXPECT_NE(job.out.str().find("fingerprint:        指紋 " + sha256Hex(program).substr(0, 8)), std::string::npos);
    EXPECT_NE(job.out.str().find("uploaded part.dxf from contour 2 to /dev/ttyUSB0"), std::string::npos)
        << job.out.str();
}

TEST(UploadFrom, AContourPastTheLastEndsWithUsageAndTheLineUntouched)
{
    UploadJob job;
    job.options.restartFrom = 5;
    EXPECT_EQ(job.run(), kExitUsage);
    EXPECT_EQ(job.line.openCount, 0);
    EXPECT_EQ(job.line.writeCalls, 0);
    EXPECT_EQ(job.err.str(), "dxfcut: --from 5: part.dxf has 2 contours in cutting order\n");
}

} // namespace
} // namespace dxfcut
