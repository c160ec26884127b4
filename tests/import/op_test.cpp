// OP with the fakes: List1 from the chosen drawing, TRY1.txt, and what a failure leaves behind.
#include "op.h"

#include "dxfsamples.h"
#include "fakes/fakefilesystem.h"
#include "fakes/scriptedmessagebox.h"

#include <gtest/gtest.h>

namespace dxfcut {
namespace {

using testing::entitiesDrawing;
using testing::lines;

const std::string kDrawing =
    entitiesDrawing(lines({"0",    "LINE", "8",      "2", "10", "1.5", "20", "2",  "11", "10", "21",
                           "2.25", "0",    "CIRCLE", "8", "3",  "10",  "5",  "20", "5",  "40", "2"}));

// One read of the main window: the scales the read button sets, dumps into "out".
struct Job {
    testing::FakeFileSystem files;
    testing::ScriptedMessageBox messages;
    SharedState state;

    explicit Job(const std::string& drawing)
    {
        state.XScale = 100;
        state.YScale = 100;
        state.DrawingFileName = "work/part.dxf";
        files.files[state.DrawingFileName] = drawing;
        files.files["out/TRY1.txt"] = "earlier read\r\n";
        state.List1.append("left from before");
    }

    ReadReport run(DumpWriter& dumps) { return OP(state, files, messages, dumps); }
    ReadReport run()
    {
        DumpWriter dumps(files, "out");
        return run(dumps);
    }
};

TEST(OP, ReadsTheDrawingIntoList1AndDumpsItToTry1)
{
    Job job(kDrawing);
    DumpWriter dumps(job.files, "out");
    const ReadReport report = job.run(dumps);
    EXPECT_FALSE(report.failed);
    EXPECT_EQ(job.state.List1.lines(), (std::vector<std::string>{"2 LINE 150,200,1000,225", "3 CIRCLE 500,500,200"}));
    EXPECT_EQ(job.files.files["out/TRY1.txt"], "2 LINE 150,200,1000,225\r\n3 CIRCLE 500,500,200\r\n");
    EXPECT_TRUE(job.messages.shown.empty());
    EXPECT_TRUE(dumps.failedPaths().empty());
}

TEST(OP, AnEmptyDrawingDumpsAnEmptyTry1)
{
    Job job("");
    EXPECT_FALSE(job.run().failed);
    EXPECT_EQ(job.state.List1.count(), 0);
    EXPECT_EQ(job.files.files["out/TRY1.txt"], "");
    EXPECT_TRUE(job.messages.shown.empty());
}

TEST(OP, TakesTheScalesOfTheSharedState)
{
    Job job(kDrawing);
    job.state.XScale = 1;
    job.state.YScale = 1;
    job.run();
    EXPECT_EQ(job.state.List1.read(0), "2 LINE 1.5,2,10,2.25");
}

TEST(OP, AFailedReadShowsFailedAndLeavesNothingBehind)
{
    const struct {
        const char* name;
        const char* drawingFileName; // nullptr: the file the job holds
        std::string drawing;
    } rows[] = {
        {"missing file", "work/missing.dxf", kDrawing},
        // The line is read before the cut-off end is found; it must not stay in List1.
        {"truncated drawing", nullptr, kDrawing.substr(0, kDrawing.size() - lines({"0", "ENDSEC", "0", "EOF"}).size())},
        {"not a drawing", nullptr, "Hello\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Job job(row.drawing);
        if (row.drawingFileName != nullptr)
            job.state.DrawingFileName = row.drawingFileName;
        const ReadReport report = job.run();
        EXPECT_TRUE(report.failed);
        EXPECT_FALSE(report.failure.empty());
        EXPECT_EQ(job.state.List1.count(), 0);
        EXPECT_EQ(job.files.files["out/TRY1.txt"], "earlier read\r\n");
        ASSERT_EQ(job.messages.shown.size(), 1u);
        EXPECT_EQ(job.messages.shown[0].text, "失敗");
        EXPECT_EQ(job.messages.shown[0].buttons, MessageButtons::Ok);
        EXPECT_EQ(job.messages.shown[0].title, kProgramTitle);
    }
}

TEST(OP, NoDrawingChosenYetFailsWithoutABox)
{
    Job job(kDrawing);
    job.state.DrawingFileName = "";
    const ReadReport report = job.run();
    EXPECT_TRUE(report.failed);
    EXPECT_EQ(report.failure, kNoDrawingChosen);
    EXPECT_EQ(job.state.List1.count(), 0);
    EXPECT_EQ(job.files.files["out/TRY1.txt"], "earlier read\r\n");
    EXPECT_TRUE(job.messages.shown.empty());
}

// The signature alone tells a binary DXF; a text drawing whose first line merely starts like it, or a
// file shorter than the signature, is read as text as before.
TEST(OP, ABinaryDrawingIsToldApartByItsSignature)
{
    const std::string signature("AutoCAD Binary DXF\r\n\x1a\0", 22);
    Job binary(signature + std::string("\0\x02SECTION\0", 10));
    const ReadReport report = binary.run();
    EXPECT_TRUE(report.failed);
    EXPECT_EQ(report.failure, kBinaryDrawing);
    EXPECT_EQ(binary.state.List1.count(), 0);
    ASSERT_EQ(binary.messages.shown.size(), 1u);
    EXPECT_EQ(binary.messages.shown[0].text, "失敗\n" + kBinaryDrawing);
    EXPECT_EQ(binary.messages.shown[0].title, kProgramTitle);

    Job almost("AutoCAD Binary DXF\n");
    EXPECT_TRUE(almost.run().failed);
    EXPECT_NE(almost.run().failure, kBinaryDrawing);
    Job shortText("0\nEOF\n");
    EXPECT_FALSE(shortText.run().failed);
}

TEST(OP, MoreThan32767RecordsShowTheListFullMessage)
{
    std::string body;
    for (int index = 0; index < 32768; ++index)
        body += lines({"0", "CIRCLE", "10", "0", "20", "0", "40", "1"});
    Job job(entitiesDrawing(body));
    const ReadReport report = job.run();
    EXPECT_TRUE(report.failed);
    EXPECT_TRUE(report.listFull);
    EXPECT_EQ(job.state.List1.count(), 0);
    EXPECT_EQ(job.files.files["out/TRY1.txt"], "earlier read\r\n");
    ASSERT_EQ(job.messages.shown.size(), 1u);
    EXPECT_EQ(job.messages.shown[0].text, listFullMessage("List1"));
    EXPECT_EQ(job.messages.shown[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(job.messages.shown[0].title, kMessageTitle);
}

TEST(OP, ATry1ThatCannotBeWrittenIsCollectedAndTheReadStands)
{
    // The dump opens, writes once and closes: fail each of those calls in turn.
    for (long failing = 1; failing <= 3; ++failing) {
        SCOPED_TRACE(failing);
        Job job(kDrawing);
        job.files.failAtCall = failing;
        DumpWriter dumps(job.files, "out");
        const ReadReport report = job.run(dumps);
        EXPECT_FALSE(report.failed);
        EXPECT_EQ(job.state.List1.count(), 2);
        EXPECT_EQ(dumps.failedPaths(), std::vector<std::string>{"out/TRY1.txt"});
        EXPECT_TRUE(job.messages.shown.empty()); // the dump writer reports it once, after the planning
    }
}

} // namespace
} // namespace dxfcut

namespace dxfcut {
namespace {

TEST(OP, PassesThePolylineAndBlockOptionsToTheReader)
{
    const std::string drawing = testing::entitiesDrawing(
        testing::lines({"0", "LWPOLYLINE", "8", "2", "10", "0", "20", "0", "10", "1", "20", "0"}));
    Job plain(drawing);
    plain.run();
    EXPECT_EQ(plain.state.List1.count(), 0);

    Job withPolylines(drawing);
    withPolylines.state.Options.polylines = true;
    EXPECT_FALSE(withPolylines.run().failed);
    EXPECT_EQ(withPolylines.state.List1.lines(), (std::vector<std::string>{"2 LINE 0,0,100,0"}));
}

} // namespace
} // namespace dxfcut
