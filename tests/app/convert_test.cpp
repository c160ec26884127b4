// `dxfcut convert` on an in-memory file system: the five files, the summary and every failure row.
#include "convert.h"
#include "sha256.h"
#include "textfiles.h"

#include "fakes/fakefilesystem.h"
#include "fakes/templatelabels.h"
#include "fakes/textlines.h"

#include <gtest/gtest.h>

#include <sstream>

namespace dxfcut {
namespace {

// A line on layer 1 from (0,0) to (10,0) before a circle on layer 0 at (5,5) with radius 2. The value
// "10" of code 11 must be read as a value, not as a group code.
const char* const kDrawing = "0\nSECTION\n2\nENTITIES\n"
                             "0\nLINE\n8\n1\n10\n0\n20\n0\n11\n10\n21\n0\n"
                             "0\nCIRCLE\n8\n0\n10\n5\n20\n5\n40\n2\n"
                             "0\nENDSEC\n0\nEOF\n";

// Layer 0 is planned first: the circle's travel to its top point (5, 7), its four quarter arcs, then
// the travel to the line's start and the line.
const std::string kProgram = testing::crLfText({"CALL $UP", "XMA 5", "YMA 7", "DN", "CALL $DOWN", "AAR 7,5,2.00",
                                                "AAR 5,3,2.00", "AAR 3,5,2.00", "AAR 5,7,2.00", "DN", "CALL $UP",
                                                "XMA 0", "YMA 0", "DN", "CALL $DOWN", "MA 10,0", "DN", "CALL $UP"});

struct Job {
    testing::FakeFileSystem files;
    JobRequest options;
    std::ostringstream out;
    std::ostringstream err;

    explicit Job(const std::string& drawing)
    {
        files.files["in/part.dxf"] = drawing;
        files.files["tpl/MAIN.txt"] = "HEAD\r\n";
        files.files["tpl/MAIN1.txt"] = testing::kLabelsTail + "TAIL"; // a last line without its end
        options.made = std::chrono::system_clock::time_point(std::chrono::seconds(1'798'216'205));
        options.drawing = "in/part.dxf";
        options.outputFolder = "out";
        options.templateFolder = "tpl";
    }
    int run() { return runConvert(options, files, out, err); }
    bool has(const std::string& name) const { return files.files.count("out/" + name) > 0; }
    const std::string& file(const std::string& name) { return files.files["out/" + name]; }
};

TEST(Convert, WritesTheFiveFilesAndASummary)
{
    Job job(kDrawing);
    ASSERT_EQ(job.run(), kExitSuccess) << job.err.str();
    EXPECT_EQ(job.file("TRY1.txt"), testing::crLfText({"1 LINE 0,0,1000,0", "0 CIRCLE 500,500,200"}));
    EXPECT_EQ(job.file("LIST6.txt"), testing::crLfText({"UP", "CIRCLE 500,500,200", "UP", "LINE 0,0,1000,0", "UP"}));
    EXPECT_EQ(job.file("LIST1.txt"), kProgram);
    EXPECT_EQ(job.file("CSR.txt"),
              testing::crLfText({"CALL $UP", "XMA 5", "YMA 7", "DN", "CALL $DOWN", "AAR 7,5,2.00", "AAR 5,3,2.00",
                                 "AAR 3,5,2.00", "AAR 5,7,2.00", "DN", "CALL $UP", "XMA 0", "YMA 0", "DN", "CALL $DOWN",
                                 "MA 10,0", "DN", "CALL $UP"},
                                ";"));
    const std::string drill = testing::crLfText(
        {"\x24\xC6\x70\x3A", "CALL $WAIT", "XMA 5", "YMA 7", "DN", "CALL $WAIT", "XMA 0", "YMA 0", "DN"}, ";");
    EXPECT_EQ(job.file("LIST4.txt"), "HEAD\r\n" + job.file("CSR.txt") + "JP $END;\r\n" + drill + "JP $END;\r\n" +
                                         testing::kLabelsTail + "TAIL\r\n");

    const std::string summary = job.out.str();
    for (const char* expected :
         {"read:               1 CIRCLE, 1 LINE\n", "passed over:        none\n", "chains:             1\n",
          "circles:            1\n", "travels:            2\n", "program lines:      18\n",
          "controller program: 35 lines",
          // the line of 10 units and the circle of radius 2; the travels from the origin
          // to the circle's top (5, 7), then from there to the line's start (0, 0)
          "cut length:         22.566 drawing units\n", "travel length:      17.205 drawing units\n",
          "transfer time:      2.55 s (35 lines", "near misses:        0\n"}) {
        EXPECT_NE(summary.find(expected), std::string::npos) << expected << "\nin:\n" << summary;
    }
    EXPECT_EQ(job.err.str(), "");
    // The fingerprint is that of LIST4.txt's bytes, and the side file beside it says so.
    const std::string digest = sha256Hex(job.file("LIST4.txt"));
    EXPECT_NE(summary.find("fingerprint:        指紋 " + digest.substr(0, 8) + "\n"), std::string::npos) << summary;
    const std::string& info = job.file("LIST4.info.txt");
    for (const std::string& line :
         {"fingerprint=" + digest.substr(0, 8), "sha256=" + digest, std::string("made=2026-12-25T16:30:05Z"),
          std::string("drawing=in/part.dxf"), "drawing_size=" + std::to_string(std::string(kDrawing).size()),
          std::string("datacad.low_speed=") + defaultSetupValues()[4]})
        EXPECT_NE(info.find(line + "\r\n"), std::string::npos) << line << "\nin:\n" << info;
}

// Templates that lack a label: the files are all written, so the operator can mend the templates by them,
// but the summary names what is missing and where, and the job fails.
TEST(Convert, MissingTemplateLabelsAreNamedAndFailTheJobWithItsFilesWritten)
{
    Job job(kDrawing);
    job.files.files["tpl/MAIN1.txt"] = "$UP:\r\n$DOWN:\r\nEND;\r\n";
    EXPECT_EQ(job.run(), kExitFailure);
    for (const char* name : {"TRY1.txt", "LIST1.txt", "LIST6.txt", "CSR.txt", "LIST4.txt", "LIST4.info.txt"})
        EXPECT_TRUE(job.has(name)) << name;
    const std::string summary = job.out.str();
    EXPECT_NE(summary.find("missing label:      $END: (JP $END;) belongs in MAIN1.txt\n"), std::string::npos)
        << summary;
    EXPECT_NE(summary.find("missing label:      $WAIT: (CALL $WAIT;) belongs in MAIN.txt\n"), std::string::npos)
        << summary;
    EXPECT_NE(job.err.str().find("lack 2 label(s)"), std::string::npos) << job.err.str();
}

TEST(Convert, ASideFileThatCannotBeWrittenKeepsLIST4BackAndFailsTheJob)
{
    Job job(kDrawing);
    job.files.files["out/LIST4.txt"] = "earlier\r\n";
    job.files.unwritable.insert("out/LIST4.info.txt");
    EXPECT_EQ(job.run(), kExitFailure);
    EXPECT_EQ(job.file("LIST4.txt"), "earlier\r\n");
    EXPECT_TRUE(job.has("CSR.txt"));
    EXPECT_NE(job.err.str().find("out/LIST4.info.txt"), std::string::npos) << job.err.str();
    EXPECT_EQ(job.out.str(), "");
}

TEST(Convert, TheSummaryNamesTheOptionThatWouldReadWhatWasPassedOver)
{
    const std::string drawing = "0\nSECTION\n2\nENTITIES\n"
                                "0\nLINE\n8\n1\n10\n0\n20\n0\n11\n10\n21\n0\n"
                                "0\nLWPOLYLINE\n8\n1\n90\n2\n10\n0\n20\n5\n10\n10\n20\n5\n"
                                "0\nLWPOLYLINE\n67\n1\n90\n2\n10\n0\n20\n9\n10\n10\n20\n9\n"
                                "0\nINSERT\n2\nNONE\n10\n0\n20\n0\n"
                                "0\nENDSEC\n0\nEOF\n";
    const struct {
        const char* name;
        bool polylines;
        const char* read;
        const char* passedOver;
    } rows[] = {
        {"options off", false, "read:               1 LINE\n",
         "passed over:        1 INSERT (放置圖塊 reads them), 1 LWPOLYLINE (讀取聚合線 reads them), "
         "1 LWPOLYLINE (paper space)\n"},
        {"polylines on", true, "read:               1 LINE, 1 LWPOLYLINE\n",
         "passed over:        1 INSERT (放置圖塊 reads them), 1 LWPOLYLINE (paper space)\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Job job(drawing);
        job.options.options.polylines = row.polylines;
        ASSERT_EQ(job.run(), kExitSuccess) << job.err.str();
        const std::string summary = job.out.str();
        EXPECT_NE(summary.find(row.read), std::string::npos) << summary;
        EXPECT_NE(summary.find(row.passedOver), std::string::npos) << summary;
    }
}

TEST(Convert, TheSummaryCountsTheCirclesThePlanCutsPlacedBlocksIncluded)
{
    // Block H holds a circle of radius 1 about its base; it is placed at (10, 0) and at (20, 0), and one
    // circle of its own stands at the top level: the plan cuts three.
    const std::string drawing = "0\nSECTION\n2\nBLOCKS\n"
                                "0\nBLOCK\n8\n0\n2\nH\n70\n0\n10\n0\n20\n0\n30\n0\n3\nH\n"
                                "0\nCIRCLE\n8\n0\n10\n0\n20\n0\n40\n1\n"
                                "0\nENDBLK\n8\n0\n0\nENDSEC\n"
                                "0\nSECTION\n2\nENTITIES\n"
                                "0\nINSERT\n8\n0\n2\nH\n10\n10\n20\n0\n30\n0\n"
                                "0\nINSERT\n8\n0\n2\nH\n10\n20\n20\n0\n30\n0\n"
                                "0\nCIRCLE\n8\n0\n10\n5\n20\n5\n40\n2\n"
                                "0\nENDSEC\n0\nEOF\n";
    Job job(drawing);
    job.options.options.blocks = true;
    ASSERT_EQ(job.run(), kExitSuccess) << job.err.str();
    const std::string& plan = job.file("LIST6.txt");
    for (const char* circle : {"CIRCLE 1000,0,100", "CIRCLE 2000,0,100", "CIRCLE 500,500,200"})
        EXPECT_NE(plan.find(circle), std::string::npos) << circle;
    EXPECT_NE(job.out.str().find("circles:            3\n"), std::string::npos) << job.out.str();
}

// Three circles of radius 1 on one layer, drawn at x = 50, 10 and 30: as drawn the tool travels to their tops
// 50.01 + 40 + 20 = 110.01 units; nearest first 10.05 + 20 + 20 = 50.05. The summary says what was saved,
// the difference of the two, only when shortest travel is on.
TEST(Convert, TheSummarySaysWhatShortestTravelSaved)
{
    const std::string drawing = "0\nSECTION\n2\nENTITIES\n"
                                "0\nCIRCLE\n8\n0\n10\n50\n20\n0\n40\n1\n"
                                "0\nCIRCLE\n8\n0\n10\n10\n20\n0\n40\n1\n"
                                "0\nCIRCLE\n8\n0\n10\n30\n20\n0\n40\n1\n"
                                "0\nENDSEC\n0\nEOF\n";
    const struct {
        bool shortestTravel;
        const char* travel;
        const char* saved; // nullptr: no such line
    } rows[] = {
        {false, "travel length:      110.01 drawing units\n", nullptr},
        {true, "travel length:      50.05 drawing units\n",
         "travel saved:       59.96 drawing units, 54.5 % (shortest travel, against each layer as drawn)\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.shortestTravel);
        Job job(drawing);
        job.options.options.shortestTravel = row.shortestTravel;
        ASSERT_EQ(job.run(), kExitSuccess) << job.err.str();
        const std::string summary = job.out.str();
        EXPECT_NE(summary.find(row.travel), std::string::npos) << summary;
        if (row.saved)
            EXPECT_NE(summary.find(row.saved), std::string::npos) << summary;
        else
            EXPECT_EQ(summary.find("travel saved"), std::string::npos) << summary;
    }
}

TEST(Convert, AxisFlagsReverseTheProgramButNotTheRecords)
{
    Job job(kDrawing);
    job.options.xReverse = true;
    ASSERT_EQ(job.run(), kExitSuccess) << job.err.str();
    EXPECT_EQ(job.file("TRY1.txt"), testing::crLfText({"1 LINE 0,0,1000,0", "0 CIRCLE 500,500,200"}));
    EXPECT_EQ(job.file("LIST6.txt"), testing::crLfText({"UP", "CIRCLE 500,500,200", "UP", "LINE 0,0,1000,0", "UP"}));
    const std::string reversed = testing::crLfText(
        {"CALL $UP", "XMA -5", "YMA 7", "DN", "CALL $DOWN", "AAR -7,5,2.00", "AAR -5,3,2.00", "AAR -3,5,2.00",
         "AAR -5,7,2.00", "DN", "CALL $UP", "XMA 0", "YMA 0", "DN", "CALL $DOWN", "MA -10,0", "DN", "CALL $UP"});
    EXPECT_EQ(job.file("LIST1.txt"), reversed);
    EXPECT_NE(job.file("LIST4.txt").find("MA -10,0;\r\n"), std::string::npos);
}

TEST(Convert, EachFailureWritesOnlyWhatItMay)
{
    std::string tooLongProgram = "0\nSECTION\n2\nENTITIES\n";
    for (int i = 0; i < 5000; ++i) // 5,000 lone lines need 35,001 program lines
        tooLongProgram +=
            "0\nLINE\n10\n" + std::to_string(3 * i) + "\n20\n0\n11\n" + std::to_string(3 * i + 1) + "\n21\n0\n";
    tooLongProgram += "0\nENDSEC\n0\nEOF\n";

    const struct {
        const char* name;
        std::string drawing;
        bool removeTailTemplate;
        std::vector<std::string> written;
        std::vector<std::string> notWritten;
        const char* message;
        bool emptyPlan; // the empty plan stands after a failed read or plan
    } rows[] = {
        {"not a drawing",
         "this is no drawing\n",
         false,
         {"LIST1.txt", "LIST6.txt"},
         {"TRY1.txt", "CSR.txt", "LIST4.txt"},
         "失敗",
         true},
        {"drawing cut short",
         "0\nSECTION\n2\nENTITIES\n0\nLINE\n",
         false,
         {"LIST1.txt", "LIST6.txt"},
         {"TRY1.txt", "CSR.txt", "LIST4.txt"},
         "失敗",
         true},
        {"program past the list limit",
         tooLongProgram,
         false,
         {"TRY1.txt", "LIST1.txt", "LIST6.txt"},
         {"CSR.txt", "LIST4.txt"},
         "List1",
         true},
        {"tail template missing",
         kDrawing,
         true,
         {"TRY1.txt", "LIST1.txt", "LIST6.txt", "CSR.txt"},
         {"LIST4.txt"},
         "tpl/MAIN1.txt",
         false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Job job(row.drawing);
        if (row.removeTailTemplate)
            job.files.files.erase("tpl/MAIN1.txt");
        EXPECT_EQ(job.run(), kExitFailure);
        for (const std::string& name : row.written)
            EXPECT_TRUE(job.has(name)) << name;
        for (const std::string& name : row.notWritten)
            EXPECT_FALSE(job.has(name)) << name;
        EXPECT_NE(job.err.str().find(row.message), std::string::npos) << job.err.str();
        EXPECT_EQ(job.file("LIST6.txt") == "UP\r\n", row.emptyPlan);
        EXPECT_EQ(job.file("LIST1.txt") == "CALL $UP\r\n", row.emptyPlan);
    }
}

TEST(Convert, AFailedReadLeavesEarlierFilesAlone)
{
    Job job("garbage\n");
    job.files.files["out/CSR.txt"] = "earlier";
    job.files.files["out/TRY1.txt"] = "earlier";
    EXPECT_EQ(job.run(), kExitFailure);
    EXPECT_EQ(job.file("CSR.txt"), "earlier");
    EXPECT_EQ(job.file("TRY1.txt"), "earlier");
}

TEST(Convert, ADumpThatCannotBeWrittenFailsTheJobButNotTheProgram)
{
    Job job(kDrawing);
    job.files.unwritable.insert("out/LIST6.txt");
    EXPECT_EQ(job.run(), kExitFailure);
    EXPECT_EQ(job.file("LIST4.txt").substr(0, 6), "HEAD\r\n");
    EXPECT_NE(job.err.str().find("out/LIST6.txt"), std::string::npos);
}

// The folder is held from before the first file to after the last, and let go at the end; a folder that
// another run holds is named, and not one file in it is touched.
TEST(Convert, WritesOnlyWhileItHoldsTheFolderAndLeavesAFolderHeldElsewhere)
{
    Job clean(kDrawing);
    ASSERT_EQ(clean.run(), kExitSuccess) << clean.err.str();
    EXPECT_FALSE(clean.files.callFiles.empty());
    EXPECT_EQ(clean.files.writtenUnheld, std::vector<std::string>{});
    EXPECT_TRUE(clean.files.heldFolders.empty());

    Job busy(kDrawing);
    busy.files.files["out/LIST4.txt"] = "earlier\r\n";
    busy.files.busyFolders.insert("out");
    const auto before = busy.files.files;
    EXPECT_EQ(busy.run(), kExitFailure);
    EXPECT_NE(busy.err.str().find(folderBusyMessage("out")), std::string::npos) << busy.err.str();
    EXPECT_EQ(busy.files.files, before);
    EXPECT_EQ(busy.files.calls, 0);
    EXPECT_TRUE(busy.out.str().empty());
}

TEST(Convert, TheSummarySaysWhatTheCurvesBecameOnlyWhenTheyAreRead)
{
    // A half ellipse and a spline of degree 1, which is its two straight legs.
    const std::string drawing = "0\nSECTION\n2\nENTITIES\n"
                                "0\nELLIPSE\n8\n1\n10\n0\n20\n0\n11\n10\n21\n0\n40\n0.5\n41\n0\n42\n3.141592653589793\n"
                                "0\nSPLINE\n8\n1\n70\n8\n71\n1\n40\n0\n40\n0\n40\n1\n40\n2\n40\n2\n"
                                "10\n-10\n20\n0\n10\n0\n20\n-5\n10\n10\n20\n0\n"
                                "0\nENDSEC\n0\nEOF\n";
    Job off(drawing);
    ASSERT_EQ(off.run(), kExitSuccess) << off.err.str();
    EXPECT_EQ(off.out.str().find("curves:"), std::string::npos) << off.out.str();
    Job on(drawing);
    on.options.options.curves = true;
    ASSERT_EQ(on.run(), kExitSuccess) << on.err.str();
    const std::string summary = on.out.str();
    for (const char* expected :
         {"read:               1 ELLIPSE, 1 SPLINE\n", "passed over:        none\n",
          "curves:             1 ELLIPSE into ", "; 1 SPLINE into 0 arcs and 2 lines, ", "chains:             1\n"})
        EXPECT_NE(summary.find(expected), std::string::npos) << expected << "\nin:\n" << summary;
}

} // namespace
} // namespace dxfcut
