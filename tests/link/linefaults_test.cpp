// `dxfcut upload` against a misbehaving `dxfcut simulate` over a real pseudo-terminal: an answer of one
// byte, a flood, a line pulled mid-download and a controller that stops reading.
#include "childprocess.h"
#include "endtoendcheck.h"
#include "fakes/templatelabels.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace dxfcut {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using testing::ChildProcess;
using testing::UploadExpectation;

// One line from (0,0) to (10,0) on layer 0: a program of a few lines, so that a whole upload takes a second.
constexpr const char* kDrawing =
    "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n10\n21\n0\n0\nENDSEC\n0\nEOF\n";
constexpr const char* kLowSpeed = "2.5";

struct WorkFolder {
    std::string path;
    WorkFolder()
    {
        std::string pattern = ::testing::TempDir() + "dxfcut-linefaults-XXXXXX";
        if (::mkdtemp(pattern.data()))
            path = pattern;
    }
    ~WorkFolder()
    {
        std::error_code ignored;
        if (!path.empty())
            std::filesystem::remove_all(path, ignored);
    }
    void write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(path + "/" + name, std::ios::binary) << bytes;
    }
    std::string read(const std::string& name) const
    {
        std::ifstream file(path + "/" + name, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    // The lines of a CR LF file the upload wrote (LIST4.txt).
    std::vector<std::string> lines(const std::string& name) const
    {
        std::stringstream text(read(name));
        std::vector<std::string> result;
        for (std::string line; std::getline(text, line);) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            result.push_back(line);
        }
        return result;
    }
};

// The drawing and the templates. `mainTemplate`: MAIN.txt, the program's head.
void prepare(const WorkFolder& folder, const std::string& mainTemplate)
{
    folder.write("line.dxf", kDrawing);
    folder.write("MAIN.txt", mainTemplate);
    folder.write("MAIN1.txt", "$MAIN:\r\n" + testing::kLabelsTail + "END;\r\n");
}

std::string bytesOf(const std::vector<ReceivedByte>& record)
{
    std::string bytes;
    for (const ReceivedByte& byte : record)
        bytes += char(byte.value);
    return bytes;
}

std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// A simulator and one upload to it, run to their ends.
struct UploadRun {
    int uploadExit = -1;
    std::string uploadOutput;
    std::string simulatorOutput;
    std::string device;
    std::vector<ReceivedByte> record;
    Clock::duration uploadTime{};
};

UploadRun uploadTo(const WorkFolder& folder, const std::vector<std::string>& simulatorOptions)
{
    UploadRun run;
    std::vector<std::string> arguments = {DXFCUT_PROGRAM, "simulate", "--log", folder.path + "/simulate.log"};
    arguments.insert(arguments.end(), simulatorOptions.begin(), simulatorOptions.end());
    ChildProcess simulator(arguments, folder.path);
    run.device = simulator.readLine(10s).value_or("");
    EXPECT_EQ(run.device.rfind("/dev/", 0), 0u) << simulator.output();
    if (run.device.empty())
        return run;
    const Clock::time_point start = Clock::now();
    ChildProcess upload({DXFCUT_PROGRAM, "upload", "line.dxf", "--port", run.device, "--speed", kLowSpeed, "--start",
                         "--templates", folder.path, "--out", folder.path},
                        folder.path);
    run.uploadExit = upload.wait(60s).value_or(-1);
    run.uploadTime = Clock::now() - start;
    run.uploadOutput = upload.output();
    simulator.signal(SIGTERM);
    EXPECT_EQ(simulator.wait(10s), std::optional<int>(0)) << simulator.output();
    run.simulatorOutput = simulator.output();
    std::ifstream log(folder.path + "/simulate.log", std::ios::binary);
    run.record = readLog(log).value_or(std::vector<ReceivedByte>{});
    return run;
}

// What the simulator says it flooded: "flood: the line took N bytes".
long floodedBytes(const std::string& simulatorOutput)
{
    const std::size_t at = simulatorOutput.find("flood: the line took ");
    return at == std::string::npos ? -1 : std::atol(simulatorOutput.c_str() + at + 21);
}

struct OddController {
    const char* name;
    std::vector<std::string> options;
    bool floods;
};

void PrintTo(const OddController& row, std::ostream* out)
{
    *out << row.name;
}

class AnOddButWorkingController : public ::testing::TestWithParam<OddController> {};

TEST_P(AnOddButWorkingController, GetsTheWholeProgramByteForByteWithItsPauses)
{
    const OddController& row = GetParam();
    WorkFolder folder;
    ASSERT_FALSE(folder.path.empty());
    prepare(folder, "JP $MAIN;\r\n");
    const UploadRun run = uploadTo(folder, row.options);
    EXPECT_EQ(run.uploadExit, 0) << run.uploadOutput;
    EXPECT_NE(run.uploadOutput.find("傳輸完畢!"), std::string::npos) << run.uploadOutput;

    const UploadExpectation expected{folder.lines("LIST4.txt"), kLowSpeed, true};
    ASSERT_GT(expected.programLines.size(), 2u);
    const std::vector<std::string> problems = testing::checkUploadRecord(run.record, expected);
    EXPECT_TRUE(problems.empty()) << joined(problems) << run.simulatorOutput;
    // Otherwise the flood row would prove nothing.
    if (row.floods) {
        EXPECT_GT(floodedBytes(run.simulatorOutput), 0) << run.simulatorOutput;
    }
}

INSTANTIATE_TEST_SUITE_P(
    , AnOddButWorkingController,
    ::testing::Values(OddController{"AnswersWithOneByte", {"--answer", "K"}, false},
                      OddController{"FloodsTheLine", {"--flood"}, true},
                      OddController{"FloodsAfterAOneByteAnswer", {"--flood", "--answer", "\x1b"}, true}),
    [](const ::testing::TestParamInfo<OddController>& row) { return std::string(row.param.name); });

// The bytes of a whole upload of the one-line drawing with `mainTemplate` as its head, worked out from the
// exchange: what the controller would get if nothing went wrong.
std::string wholeUpload(const WorkFolder& folder)
{
    return testing::expectedUploadBytes({folder.lines("LIST4.txt"), kLowSpeed, true});
}

// Ends as a lost line must: exit 1, a message naming the port, no "傳輸完畢!", no "G".
void expectLostLine(const UploadRun& run)
{
    EXPECT_EQ(run.uploadExit, 1) << run.uploadOutput;
    const std::string named = "序列埠 " + run.device + " 傳送失敗";
    EXPECT_NE(run.uploadOutput.find(named), std::string::npos) << run.uploadOutput;
    EXPECT_NE(run.uploadOutput.find("序列埠已關閉"), std::string::npos) << run.uploadOutput;
    EXPECT_EQ(run.uploadOutput.find("傳輸完畢!"), std::string::npos) << run.uploadOutput;
    EXPECT_EQ(run.uploadOutput.find("現在執行程式?"), std::string::npos) << run.uploadOutput;
}

TEST(ALostLine, PulledMidDownloadEndsTheUploadAtOnce)
{
    WorkFolder folder;
    ASSERT_FALSE(folder.path.empty());
    prepare(folder, "JP $MAIN;\r\n");
    // The exchange up to "DL" CR is 52 bytes with the speed "2.5" (4 + 4 escapes + 5 + 8 + 7 + 8 + 11 + 2
    // escapes + 3), then "JP $MAIN;" CR is 10: 80 bytes cut the download inside a later program line.
    const UploadRun run = uploadTo(folder, {"--hang-up-after", "80"});
    expectLostLine(run);
    EXPECT_NE(run.simulatorOutput.find("hung up after 80 bytes"), std::string::npos) << run.simulatorOutput;
    // Up to the cut, the controller got what a whole upload begins with.
    EXPECT_EQ(bytesOf(run.record), wholeUpload(folder).substr(0, 80));
    // Noticed at the next write, not after waiting out the 5 s a stalled line is given.
    EXPECT_LT(run.uploadTime, 4s);
}

TEST(ALostLine, AControllerThatStopsReadingIsGivenUpAfterFiveSeconds)
{
    WorkFolder folder;
    ASSERT_FALSE(folder.path.empty());
    // A head of 20 lines of 8,000 bytes: far more than a pseudo-terminal holds for a reader that takes
    // nothing (some 16 KB here), so the line fills in the download's first lines.
    std::string head;
    for (int line = 0; line < 20; ++line)
        head += ";" + std::string(7999, 'x') + "\r\n";
    prepare(folder, head);
    const UploadRun run = uploadTo(folder, {"--stop-reading-after", "4"});
    expectLostLine(run);
    EXPECT_EQ(bytesOf(run.record), "?VM\r");
    // The probe, the escapes and a few lines take about a second, then the line is given 5 s to take a
    // byte. Once it counts as lost, the close throws away what is queued instead of waiting 5 s more.
    EXPECT_GE(run.uploadTime, 5s);
    EXPECT_LT(run.uploadTime, 9s);
}

TEST(SimulateVerb, RefusesACountThatIsNoCount)
{
    for (const char* option : {"--hang-up-after", "--stop-reading-after"}) {
        for (const char* count : {"-1", "ten", ""}) {
            SCOPED_TRACE(std::string(option) + " " + count);
            ChildProcess simulator({DXFCUT_PROGRAM, "simulate", option, count}, ".");
            EXPECT_EQ(simulator.wait(10s), std::optional<int>(2)) << simulator.output();
        }
    }
}

} // namespace
} // namespace dxfcut
