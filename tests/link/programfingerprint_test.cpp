// The program's fingerprint against the bytes of LIST4.txt, LIST4.info.txt beside it, and the template check
// as the assembly reports it.
#include "programassembly.h"
#include "programfingerprint.h"
#include "sha256.h"

#include "fakes/fakefilesystem.h"
#include "fakes/scriptedmessagebox.h"
#include "fakes/textlines.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace dxfcut {
namespace {

using namespace std::chrono_literals;

// 2026-12-25 16:30:05 UTC, and the drawing's last write a day before.
const std::chrono::system_clock::time_point kMade{1'798'216'205s};
const std::chrono::system_clock::time_point kDrawingWritten{1'798'129'805s};

struct Job {
    testing::FakeFileSystem files;
    testing::ScriptedMessageBox messages;
    SharedState state;
    const ProgramFolders folders{"tpl", "out"};

    // A plan of one line from (0,0) to (1,2) drawing units, as a read of "parts/plate.dxf" leaves it.
    Job()
    {
        for (const char* record : {"UP", "LINE 0,0,100,200", "UP"})
            state.List6.append(record);
        state.DrawingFileName = "parts/plate.dxf";
        files.files["parts/plate.dxf"] = std::string(1234, 'd');
        files.modified["parts/plate.dxf"] = kDrawingWritten;
        files.files["tpl/MAIN.txt"] = "A1\r\nA2\r\n";
        files.files["tpl/MAIN1.txt"] = "Z\r\n";
    }
    AssemblyResult run(const ProgramRecord* record = nullptr)
    {
        return assembleProgram(state, files, messages, folders, record);
    }
};

ProgramRecord record()
{
    SetupValues settings = defaultSetupValues();
    settings[0] = "/dev/ttyUSB0";
    settings[4] = "12";
    settings[5] = "\xA4\xA4"; // Big5 text typed into a field
    return {settings, kMade};
}

TEST(ProgramFingerprint, IsTheStartOfTheHashOfTheBytesInLIST4)
{
    Job job;
    const AssemblyResult result = job.run();
    ASSERT_EQ(result.outcome, AssemblyOutcome::Assembled);
    const std::string& written = job.files.files.at("out/LIST4.txt");
    EXPECT_EQ(result.fingerprint, sha256Hex(written).substr(0, 8));
    // The same figure from the system's sha256sum over the same 18 lines.
    EXPECT_EQ(result.fingerprint, "802268e7");
    EXPECT_EQ(fingerprintText(result.fingerprint), "指紋 802268e7");
}

TEST(ProgramFingerprint, BeforeAnUploadIsTheFingerprintThatTheUploadGives)
{
    Job job;
    const std::string first = job.run().fingerprint;
    // After an upload List1 and List9 stand as a read leaves them, so the figure shown beforehand is the same.
    EXPECT_EQ(fingerprintOfNextUpload(job.state, job.files, "tpl"), first);
    EXPECT_EQ(job.run().fingerprint, first);

    job.state.XDirection = -1;
    const std::string reversed = job.run().fingerprint;
    EXPECT_NE(reversed, first);
    EXPECT_EQ(fingerprintOfNextUpload(job.state, job.files, "tpl"), reversed);

    job.files.files["tpl/MAIN1.txt"] = "Z \r\n"; // one blank more in a template
    EXPECT_NE(fingerprintOfNextUpload(job.state, job.files, "tpl"), reversed);
    job.files.files.erase("tpl/MAIN1.txt");
    EXPECT_EQ(fingerprintOfNextUpload(job.state, job.files, "tpl"), std::nullopt);
}

TEST(ProgramInfo, TellsWhatMadeTheProgramAndIsWrittenBeforeLIST4)
{
    Job job;
    job.state.YDirection = -1;
    job.state.Options.blocks = true;
    job.state.Options.tolerance = 0.001;
    const ProgramRecord made = record();
    const AssemblyResult result = job.run(&made);
    ASSERT_EQ(result.outcome, AssemblyOutcome::Assembled);
    const std::string digest = sha256Hex(job.files.files.at("out/LIST4.txt"));
    EXPECT_EQ(job.files.files.at("out/LIST4.info.txt"),
              testing::crLfText({"fingerprint=" + digest.substr(0, 8),
                                 "sha256=" + digest,
                                 "program=LIST4.txt",
                                 "program_lines=18",
                                 "made=2026-12-25T16:30:05Z",
                                 "drawing=parts/plate.dxf",
                                 "drawing_size=1234",
                                 "drawing_modified=2026-12-24T16:30:05Z",
                                 "x_direction=1",
                                 "y_direction=-1",
                                 "datacad.port=/dev/ttyUSB0",
                                 "datacad.x_factor=1",
                                 "datacad.y_factor=1",
                                 "datacad.travel_speed=" + defaultSetupValues()[3],
                                 "datacad.low_speed=12",
                                 "datacad.reserved_1=\\xA4\\xA4",
                                 "datacad.reserved_2=" + defaultSetupValues()[6],
                                 "datacad.time_1=" + defaultSetupValues()[7],
                                 "datacad.time_2=" + defaultSetupValues()[8],
                                 "option.polylines=false",
                                 "option.blocks=true",
                                 "option.shortest_travel=false",
                                 "option.inside_first=false",
                                 "option.to_mm=false",
                                 "option.remove_duplicates=false",
                                 "option.curves=false",
                                 "option.kerf=false",
                                 "option.tolerance=0.001",
                                 "option.curve_tolerance=0.01",
                                 "option.kerf_width=0.2",
                                 "option.direction=as_drawn",
                                 "option.lead_in=0",
                                 "option.lead_type=line",
                                 "option.lead_out=0",
                                 "option.overcut=0"}));
    // Every call for the side file comes before the first for LIST4.txt: the program appears last.
    const auto& calls = job.files.callFiles;
    const auto lastInfo = std::find(calls.rbegin(), calls.rend(), "out/LIST4.info.txt");
    const auto firstProgram = std::find(calls.begin(), calls.end(), "out/LIST4.txt");
    ASSERT_NE(lastInfo, calls.rend());
    ASSERT_NE(firstProgram, calls.end());
    EXPECT_LT(calls.rend() - lastInfo - 1, firstProgram - calls.begin());
}

TEST(ProgramInfo, ASideFileThatCannotBeWrittenKeepsLIST4FromAppearing)
{
    Job job;
    job.files.unwritable.insert("out/LIST4.info.txt");
    const ProgramRecord made = record();
    const AssemblyResult result = job.run(&made);
    EXPECT_EQ(result.outcome, AssemblyOutcome::InfoNotWritten);
    EXPECT_EQ(job.files.files.count("out/LIST4.txt"), 0u);
    EXPECT_EQ(job.state.List4.count(), 0);
    EXPECT_TRUE(result.fingerprint.empty());
    ASSERT_EQ(job.messages.shown.size(), 1u);
    EXPECT_NE(job.messages.shown[0].text.find("out/LIST4.info.txt"), std::string::npos);

    Job unrecorded; // without a record nothing is written beside LIST4.txt
    ASSERT_EQ(unrecorded.run().outcome, AssemblyOutcome::Assembled);
    EXPECT_EQ(unrecorded.files.files.count("out/LIST4.info.txt"), 0u);
}

TEST(ProgramInfo, GivesTimesInUtcAndValuesOnOneLineOfAscii)
{
    const struct {
        std::chrono::system_clock::time_point time;
        const char* text;
    } times[] = {
        {std::chrono::system_clock::time_point{}, "1970-01-01T00:00:00Z"},
        {std::chrono::system_clock::time_point{1'709'251'199s + 999ms}, "2024-02-29T23:59:59Z"},
        {kMade, "2026-12-25T16:30:05Z"},
    };
    for (const auto& row : times)
        EXPECT_EQ(utcTimeText(row.time), row.text);

    ProgramInfo info;
    info.drawing = "圖/a\nb\\c.dxf"; // UTF-8 stays; a line end or a backslash may not pass as it is
    info.record.settings[0] = "COM\r1";
    const std::vector<std::string> lines = programInfoLines(info);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "drawing=圖/a\\x0Ab\\x5Cc.dxf"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "datacad.port=COM\\x0D1"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "drawing_size=unknown"), lines.end());
}

TEST(ProgramAssembly, AProgramWithMissingLabelsIsWrittenAndTheyAreReported)
{
    Job job;
    job.files.files["tpl/MAIN.txt"] = "JP $MAIN;\r\n$UP:\r\nRET;\r\n$MAIN:\r\n";
    job.files.files["tpl/MAIN1.txt"] = "$END:\r\nEND;\r\n";
    const AssemblyResult result = job.run();
    ASSERT_EQ(result.outcome, AssemblyOutcome::Assembled);
    EXPECT_EQ(job.files.files.count("out/LIST4.txt"), 1u);
    ASSERT_EQ(result.missingLabels.size(), 2u);
    EXPECT_EQ(result.missingLabels[0].name, "$DOWN");
    EXPECT_EQ(result.missingLabels[1].name, "$WAIT");
    EXPECT_TRUE(job.messages.shown.empty()); // the caller decides what to make of them

    job.files.files["tpl/MAIN.txt"] += "$DOWN:\r\n$WAIT:\r\n";
    EXPECT_TRUE(job.run().missingLabels.empty());
}

} // namespace
} // namespace dxfcut
