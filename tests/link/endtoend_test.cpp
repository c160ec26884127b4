// The whole road over a real pseudo-terminal: `dxfcut upload` against the simulated controller, and
// the pieces it stands on (the record check, the simulator as a process).
#include "childprocess.h"
#include "endtoendcheck.h"
#include "qtserialline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace dxfcut {
namespace {

using namespace std::chrono_literals;
using testing::ChildProcess;
using testing::UploadExpectation;

std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// A record of `bytes` as a well-paced uploader leaves it: each byte `gaps[i]` ms after the one before.
std::vector<ReceivedByte> paced(const std::string& bytes, const std::vector<double>& gaps)
{
    std::vector<ReceivedByte> record;
    double now = 5;
    for (std::size_t index = 0; index < bytes.size(); ++index) {
        now += index < gaps.size() ? gaps[index] : 0.0;
        record.push_back({now, static_cast<unsigned char>(bytes[index])});
    }
    return record;
}

// The pauses of a right upload of `upload`, byte by byte: 200 ms before each escape, 50 ms before each
// program line after the first and before the lone CR, the bytes of one write together.
std::vector<double> rightGaps(const UploadExpectation& upload)
{
    std::vector<double> gaps(testing::expectedUploadBytes(upload).size(), 0.0);
    for (std::size_t escape = 4; escape < 8; ++escape)
        gaps[escape] = 200;
    // The head alone is what an upload of no lines sends before its lone CR.
    std::size_t at = testing::expectedUploadBytes({{}, upload.lowSpeed, false}).size() - 1;
    for (std::size_t line = 0; line < upload.programLines.size(); ++line) {
        if (line > 0)
            gaps[at] = 50;
        at += upload.programLines[line].size() + 1;
    }
    gaps[at] = 50; // the lone CR
    return gaps;
}

TEST(UploadRecordCheck, ARightUploadPassesAndEachFaultIsNamed)
{
    const UploadExpectation upload{{"JP $MAIN;", "", "$\xC6\x70:;"}, "1", true};
    const std::string bytes = testing::expectedUploadBytes(upload);
    // Worked out from the exchange: the head, each line with CR, the lone CR, "G" CR.
    ASSERT_EQ(bytes, "?VM\r\x1b\x1b\x1b\x1b"
                     "EC 0\rCLR VAR\rSR #VL\r#VL=1\rDATA 1,#VL\r\x1b\x1b"
                     "DL\rJP $MAIN;\r\r$\xC6\x70:;\r\rG\r");
    const std::vector<double> gaps = rightGaps(upload);
    EXPECT_EQ(testing::checkUploadRecord(paced(bytes, gaps), upload), std::vector<std::string>{});

    const std::size_t firstLine = bytes.find("JP $MAIN;");
    const std::size_t secondLine = firstLine + 10;
    struct Fault {
        const char* name;
        std::string bytes;
        std::vector<double> gaps;
        const char* named; // a word of the problem reported
    };
    const auto withGap = [&](std::size_t at, double gap) {
        std::vector<double> changed = gaps;
        changed[at] = gap;
        return changed;
    };
    std::string withLineFeed = bytes;
    withLineFeed.insert(3, "\n");
    const Fault faults[] = {
        {"a line feed after the probe", withLineFeed, gaps, "line feed"},
        {"three escapes", bytes.substr(0, 4) + bytes.substr(5), gaps, "differ"},
        {"no G", bytes.substr(0, bytes.size() - 2), gaps, "differ"},
        {"escapes 100 ms apart", bytes, withGap(5, 100), "too short"},
        {"no pause after the probe", bytes, withGap(4, 0), "too short"},
        {"a program line 20 ms after the one before", bytes, withGap(secondLine, 20), "too short"},
        {"a line stalled for a second", bytes, withGap(secondLine, 1100), "too long"},
        // 40 ms on every line passes each line's allowance, but not the sum of the pauses.
        {"every line a little short", bytes,
         [&] {
             std::vector<double> changed = gaps;
             for (double& gap : changed)
                 if (gap == 50)
                     gap = 40;
             return changed;
         }(),
         "less than its pauses"},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        const std::string problems = joined(testing::checkUploadRecord(paced(fault.bytes, fault.gaps), upload));
        EXPECT_NE(problems.find(fault.named), std::string::npos) << problems;
    }
}

TEST(UploadRecordCheck, NoStartMeansNoG)
{
    const UploadExpectation upload{{"A"}, "", false};
    EXPECT_EQ(testing::expectedUploadBytes(upload), "?VM\r\x1b\x1b\x1b\x1b"
                                                    "EC 0\rCLR VAR\rSR #VL\r#VL=\rDATA 1,#VL\r\x1b\x1b"
                                                    "DL\rA\r\r");
}

struct TemporaryFolder {
    std::string path;
    TemporaryFolder()
    {
        std::string pattern = ::testing::TempDir() + "dxfcut-endtoend-XXXXXX";
        if (::mkdtemp(pattern.data()))
            path = pattern;
    }
    ~TemporaryFolder()
    {
        std::error_code ignored;
        if (!path.empty())
            std::filesystem::remove_all(path, ignored);
    }
};

std::optional<std::vector<ReceivedByte>> readLogFile(const std::string& file)
{
    std::ifstream log(file, std::ios::binary);
    if (!log)
        return std::nullopt;
    return readLog(log);
}

std::string bytesOf(const std::vector<ReceivedByte>& record)
{
    std::string bytes;
    for (const ReceivedByte& byte : record)
        bytes += char(byte.value);
    return bytes;
}

struct SimulatorRun {
    const char* name;
    std::vector<std::string> options;
    int stopSignal;
    bool answers;
};

void PrintTo(const SimulatorRun& run, std::ostream* out)
{
    *out << run.name;
}

class SimulatorProcess : public ::testing::TestWithParam<SimulatorRun> {};

TEST_P(SimulatorProcess, AnswersRecordsAndEndsCleanlyOnItsStopSignal)
{
    const SimulatorRun& run = GetParam();
    TemporaryFolder folder;
    ASSERT_FALSE(folder.path.empty());
    const std::string log = folder.path + "/simulate.log";
    std::vector<std::string> arguments = {DXFCUT_SIMULATOR_DRIVER, "--log", log};
    arguments.insert(arguments.end(), run.options.begin(), run.options.end());
    ChildProcess simulator(arguments, folder.path);
    ASSERT_TRUE(simulator.started());
    const std::optional<std::string> device = simulator.readLine(10s);
    ASSERT_TRUE(device.has_value()) << simulator.output();
    EXPECT_EQ(device->rfind("/dev/", 0), 0u) << *device;

    QtSerialLine line;
    line.setPort(*device);
    ASSERT_TRUE(line.open()) << line.errorText();
    ASSERT_TRUE(line.write("?VM\r")) << line.errorText();
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(!line.readAll().empty(), run.answers);
    line.close();

    simulator.signal(run.stopSignal);
    EXPECT_EQ(simulator.wait(10s), std::optional<int>(0)) << simulator.output();
    // What came and was not reported yet is reported on the way out.
    EXPECT_NE(simulator.output().find(" ms  ?VM<CR>\n"), std::string::npos) << simulator.output();
    const std::optional<std::vector<ReceivedByte>> record = readLogFile(log);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(bytesOf(*record), "?VM\r");
}

INSTANTIATE_TEST_SUITE_P(, SimulatorProcess,
                         ::testing::Values(SimulatorRun{"Terminated", {}, SIGTERM, true},
                                           SimulatorRun{"Interrupted", {}, SIGINT, true},
                                           SimulatorRun{"Silent", {"--silent"}, SIGTERM, false}),
                         [](const ::testing::TestParamInfo<SimulatorRun>& row) { return std::string(row.param.name); });

bool hasVerb(const char* verb)
{
    ChildProcess help({DXFCUT_PROGRAM, verb, "--help"}, ".");
    return help.wait(20s) == std::optional<int>(0);
}

// The lines of LIST4.txt, each ended by CR LF.
std::vector<std::string> programLines(const std::string& file)
{
    std::ifstream list(file, std::ios::binary);
    std::stringstream text;
    text << list.rdbuf();
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(text, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::string settingsLine(int number)
{
    std::vector<std::string> lines = programLines(std::string(DXFCUT_EXAMPLES_DIR) + "/DATACAD.TXT");
    return int(lines.size()) >= number ? lines[std::size_t(number - 1)] : std::string();
}

TEST(EndToEnd, UploadsTheSampleDrawingToTheSimulatedController)
{
    ASSERT_TRUE(hasVerb("upload")) << "dxfcut upload --help did not exit 0";
    ASSERT_TRUE(hasVerb("simulate")) << "dxfcut simulate --help did not exit 0";
    const std::string examples = DXFCUT_EXAMPLES_DIR;
    TemporaryFolder folder;
    ASSERT_FALSE(folder.path.empty());
    const std::string log = folder.path + "/simulate.log";
    ChildProcess simulator({DXFCUT_PROGRAM, "simulate", "--log", log}, folder.path);
    const std::optional<std::string> device = simulator.readLine(10s);
    ASSERT_TRUE(device.has_value()) << simulator.output();

    // From the examples folder, so that its DATACAD.TXT gives the speed.
    ChildProcess upload({DXFCUT_PROGRAM, "upload", examples + "/bracket.dxf", "--port", *device, "--start",
                         "--templates", examples, "--out", folder.path},
                        examples);
    const std::optional<int> uploaded = upload.wait(120s);
    simulator.signal(SIGTERM);
    const std::optional<int> stopped = simulator.wait(10s);
    EXPECT_EQ(uploaded, std::optional<int>(0)) << upload.output();
    EXPECT_EQ(stopped, std::optional<int>(0)) << simulator.output();

    const UploadExpectation expected{programLines(folder.path + "/LIST4.txt"), settingsLine(5), true};
    ASSERT_FALSE(expected.programLines.empty());
    const std::optional<std::vector<ReceivedByte>> record = readLogFile(log);
    ASSERT_TRUE(record.has_value());
    const std::vector<std::string> problems = testing::checkUploadRecord(*record, expected);
    EXPECT_TRUE(problems.empty()) << joined(problems) << simulator.output();
}

using Lines = std::vector<std::string>;

// The cutting program's lines after its n-th travel ("CALL $DOWN;"), up to the jump that ends it.
Lines cutsAfterTravel(const Lines& program, int n)
{
    auto at = program.begin();
    for (int seen = 0; seen < n && at != program.end(); ++seen) {
        at = std::find(at, program.end(), "CALL $DOWN;");
        at += at == program.end() ? 0 : 1;
    }
    return {at, std::find(at, program.end(), "JP $END;")};
}

// The drill block's points: the lines after its label, up to the second jump.
Lines drillPoints(const Lines& program)
{
    const auto label = std::find(program.begin(), program.end(), "JP $END;");
    if (label == program.end() || label + 1 == program.end())
        return {};
    return {label + 2, std::find(label + 1, program.end(), "JP $END;")};
}

// A restart from the third contour, X reversed: the controller receives LIST4-from-3.txt with the exchange
// of a whole upload, and the lines after its one travel are those after the whole job's third.
TEST(EndToEnd, UploadsARestartToTheSimulatedController)
{
    const std::string examples = DXFCUT_EXAMPLES_DIR;
    TemporaryFolder folder;
    ASSERT_FALSE(folder.path.empty());
    ChildProcess convert({DXFCUT_PROGRAM, "convert", examples + "/bracket.dxf", "--x-reverse", "--templates", examples,
                          "--out", folder.path + "/whole"},
                         examples);
    ASSERT_EQ(convert.wait(60s), std::optional<int>(0)) << convert.output();

    const std::string log = folder.path + "/simulate.log";
    ChildProcess simulator({DXFCUT_PROGRAM, "simulate", "--log", log}, folder.path);
    const std::optional<std::string> device = simulator.readLine(10s);
    ASSERT_TRUE(device.has_value()) << simulator.output();
    ChildProcess upload({DXFCUT_PROGRAM, "upload", examples + "/bracket.dxf", "--port", *device, "--x-reverse",
                         "--from", "3", "--templates", examples, "--out", folder.path},
                        examples);
    const std::optional<int> uploaded = upload.wait(120s);
    simulator.signal(SIGTERM);
    EXPECT_EQ(simulator.wait(10s), std::optional<int>(0)) << simulator.output();
    EXPECT_EQ(uploaded, std::optional<int>(0)) << upload.output();
    EXPECT_FALSE(std::filesystem::exists(folder.path + "/LIST4.txt"));

    const std::vector<std::string> restart = programLines(folder.path + "/LIST4-from-3.txt");
    const std::vector<std::string> whole = programLines(folder.path + "/whole/LIST4.txt");
    ASSERT_FALSE(restart.empty());
    EXPECT_LT(restart.size(), whole.size());
    EXPECT_EQ(cutsAfterTravel(restart, 1), cutsAfterTravel(whole, 3));
    // The drill block holds the remaining travels only: the whole job's from its third point on.
    const Lines remaining = drillPoints(restart);
    const Lines all = drillPoints(whole);
    ASSERT_GE(all.size(), 8u);
    EXPECT_EQ(remaining, Lines(all.begin() + 8, all.end()));
    const std::optional<std::vector<ReceivedByte>> record = readLogFile(log);
    ASSERT_TRUE(record.has_value());
    const std::vector<std::string> problems =
        testing::checkUploadRecord(*record, UploadExpectation{restart, settingsLine(5), false});
    EXPECT_TRUE(problems.empty()) << joined(problems) << simulator.output();
}

TEST(EndToEnd, NoJobToSendLeavesTheSimulatedControllerUntouched)
{
    const std::string examples = DXFCUT_EXAMPLES_DIR;
    const struct {
        const char* name;
        const char* drawing; // nothing: no file, so the read fails
        const char* message;
    } rows[] = {
        {"a drawing with nothing to cut", "0\nSECTION\n2\nENTITIES\n0\nTEXT\n10\n1\n20\n2\n0\nENDSEC\n0\nEOF\n",
         "圖檔沒有可切割的圖元"},
        {"a drawing that does not read", nullptr, "失敗"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TemporaryFolder folder;
        ASSERT_FALSE(folder.path.empty());
        const std::string drawing = folder.path + "/part.dxf";
        if (row.drawing)
            std::ofstream(drawing, std::ios::binary) << row.drawing;
        const std::string log = folder.path + "/simulate.log";
        ChildProcess simulator({DXFCUT_PROGRAM, "simulate", "--log", log}, folder.path);
        const std::optional<std::string> device = simulator.readLine(10s);
        ASSERT_TRUE(device.has_value()) << simulator.output();

        ChildProcess upload({DXFCUT_PROGRAM, "upload", drawing, "--port", *device, "--start", "--templates", examples,
                             "--out", folder.path},
                            folder.path);
        const std::optional<int> uploaded = upload.wait(60s);
        simulator.signal(SIGTERM);
        EXPECT_EQ(simulator.wait(10s), std::optional<int>(0)) << simulator.output();
        EXPECT_EQ(uploaded, std::optional<int>(1)) << upload.output();
        EXPECT_NE(upload.output().find(row.message), std::string::npos) << upload.output();
        EXPECT_FALSE(std::filesystem::exists(folder.path + "/LIST4.txt"));
        const std::optional<std::vector<ReceivedByte>> record = readLogFile(log);
        ASSERT_TRUE(record.has_value());
        EXPECT_TRUE(record->empty()) << simulator.output();
    }
}

// A low speed that is no number above 0, given with --speed or found on DATACAD.TXT's line 5, is named and
// ends the upload with exit 1; the simulated controller receives not one byte.
TEST(EndToEnd, ALowSpeedThatIsNoNumberAboveZeroSendsNothing)
{
    const std::string examples = DXFCUT_EXAMPLES_DIR;
    const struct {
        const char* name;
        std::vector<std::string> speedOption;
        std::string settingsLine;
    } rows[] = {
        {"--speed nan", {"--speed", "nan"}, "60"},
        {"--speed 6O", {"--speed", "6O"}, "60"},
        {"line 5 with a NUL", {}, std::string("60\0", 3)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TemporaryFolder folder;
        ASSERT_FALSE(folder.path.empty());
        std::ofstream(folder.path + "/DATACAD.TXT", std::ios::binary)
            << "1\r\n1\r\n1\r\n100\r\n" + row.settingsLine + "\r\n800\r\n100\r\n1\r\n1\r\n";
        const std::string log = folder.path + "/simulate.log";
        ChildProcess simulator({DXFCUT_PROGRAM, "simulate", "--log", log}, folder.path);
        const std::optional<std::string> device = simulator.readLine(10s);
        ASSERT_TRUE(device.has_value()) << simulator.output();

        std::vector<std::string> arguments = {DXFCUT_PROGRAM, "upload", examples + "/bracket.dxf",
                                              "--port",       *device,  "--start",
                                              "--templates",  examples, "--out",
                                              folder.path};
        arguments.insert(arguments.end(), row.speedOption.begin(), row.speedOption.end());
        ChildProcess upload(arguments, folder.path);
        const std::optional<int> uploaded = upload.wait(60s);
        simulator.signal(SIGTERM);
        EXPECT_EQ(simulator.wait(10s), std::optional<int>(0)) << simulator.output();
        EXPECT_EQ(uploaded, std::optional<int>(1)) << upload.output();
        EXPECT_NE(upload.output().find("低速度必須是大於 0 的數字"), std::string::npos) << upload.output();
        const std::optional<std::vector<ReceivedByte>> record = readLogFile(log);
        ASSERT_TRUE(record.has_value());
        EXPECT_TRUE(record->empty()) << simulator.output();
    }
}

} // namespace
} // namespace dxfcut
