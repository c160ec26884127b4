// The simulated controller, driven over its pseudo-terminal by the real serial line.
#include "simulatedcontroller.h"

#include "qtserialline.h"

#include <gtest/gtest.h>

#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace dxfcut {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The controller's report, readable by the test while the controller's thread writes to it.
class SharedText : public std::stringbuf {
public:
    std::string text()
    {
        const std::lock_guard<std::recursive_mutex> lock(m_mutex);
        return str();
    }

protected:
    std::streamsize xsputn(const char* bytes, std::streamsize count) override
    {
        const std::lock_guard<std::recursive_mutex> lock(m_mutex);
        return std::stringbuf::xsputn(bytes, count);
    }
    int_type overflow(int_type byte) override
    {
        const std::lock_guard<std::recursive_mutex> lock(m_mutex);
        return std::stringbuf::overflow(byte);
    }

private:
    std::recursive_mutex m_mutex; // the base class's xsputn calls overflow
};

// A controller serving on its own thread until the test stops it through a pipe.
class RunningController {
public:
    explicit RunningController(const SimulatorOptions& options) : m_controller(options), m_out(&m_report)
    {
        m_opened = m_controller.open() && ::pipe(m_stop) == 0;
        if (m_opened)
            m_thread = std::thread([this] { m_controller.serve(m_stop[0], m_out); });
    }
    ~RunningController()
    {
        stop();
        for (int descriptor : m_stop)
            if (descriptor >= 0)
                ::close(descriptor);
    }
    bool opened() const { return m_opened; }
    const std::string& path() const { return m_controller.devicePath(); }
    std::string report() { return m_report.text(); }
    // After this, the record and the log are complete.
    void stop()
    {
        if (!m_thread.joinable())
            return;
        const bool signalled = ::write(m_stop[1], "x", 1) == 1;
        EXPECT_TRUE(signalled);
        m_thread.join();
    }
    const std::vector<ReceivedByte>& received() const { return m_controller.received(); }

private:
    SimulatedController m_controller;
    SharedText m_report;
    std::ostream m_out;
    int m_stop[2] = {-1, -1};
    bool m_opened = false;
    std::thread m_thread;
};

std::string probeAnswer(const SimulatorOptions& options)
{
    RunningController controller(options);
    EXPECT_TRUE(controller.opened());
    QtSerialLine line;
    line.setPort(controller.path());
    EXPECT_TRUE(line.open()) << line.errorText();
    EXPECT_TRUE(line.write("?VM\r")) << line.errorText();
    std::this_thread::sleep_for(200ms); // the uploader's own pause before it reads
    return line.readAll();
}

TEST(SimulatedController, AnswersTheProbeWithALineEndedByCarriageReturn)
{
    const std::string answer = probeAnswer({});
    ASSERT_FALSE(answer.empty());
    EXPECT_EQ(answer.back(), '\r');
    EXPECT_EQ(answer.find('\n'), std::string::npos);
}

TEST(SimulatedController, ASilentControllerGivesNoAnswer)
{
    SimulatorOptions options;
    options.silent = true;
    EXPECT_EQ(probeAnswer(options), "");
}

TEST(SimulatedController, AnAnswerLeftUnreadDoesNotReachTheNextUploader)
{
    RunningController controller({});
    ASSERT_TRUE(controller.opened());
    QtSerialLine first;
    first.setPort(controller.path());
    ASSERT_TRUE(first.open()) << first.errorText();
    ASSERT_TRUE(first.write("?VM\r"));
    std::this_thread::sleep_for(100ms);
    first.close(); // without reading the answer
    QtSerialLine second;
    second.setPort(controller.path());
    ASSERT_TRUE(second.open()) << second.errorText();
    ASSERT_TRUE(second.write("?VM\r"));
    std::this_thread::sleep_for(200ms);
    const std::string answer = second.readAll();
    ASSERT_FALSE(answer.empty());
    EXPECT_EQ(answer.find('\r'), answer.size() - 1) << "two answers: " << answer;
}

TEST(SimulatedController, RecordsEveryByteWithItsTimeAndLogsIt)
{
    const std::string logFile = ::testing::TempDir() + "simulatedcontroller_test.log";
    SimulatorOptions options;
    options.logFile = logFile;
    RunningController controller(options);
    ASSERT_TRUE(controller.opened());
    QtSerialLine line;
    line.setPort(controller.path());
    ASSERT_TRUE(line.open()) << line.errorText();

    const Clock::time_point start = Clock::now();
    const std::string sent[] = {"?VM\r", "\x1b", "$\xC6\x70:\r", std::string(1, '\0') + "\n"};
    for (const std::string& bytes : sent) {
        ASSERT_TRUE(line.write(bytes)) << line.errorText();
        std::this_thread::sleep_for(150ms);
    }
    line.close();
    controller.stop();
    const double elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();

    std::string expected;
    for (const std::string& bytes : sent)
        expected += bytes;
    const std::vector<ReceivedByte>& received = controller.received();
    ASSERT_EQ(received.size(), expected.size());
    // Each piece was written 150 ms after the one before; arrival times can only be later than the
    // writes, so a gap can shrink only by the reading delay of the earlier piece (a few ms).
    std::size_t index = 0;
    double previousStart = -1;
    for (const std::string& bytes : sent) {
        SCOPED_TRACE(index);
        const double pieceStart = received[index].milliseconds;
        if (previousStart >= 0) {
            EXPECT_GE(pieceStart - previousStart, 140.0);
        }
        for (char byte : bytes) {
            EXPECT_EQ(received[index].value, static_cast<unsigned char>(byte));
            EXPECT_GE(received[index].milliseconds, pieceStart);
            ++index;
        }
        previousStart = pieceStart;
    }
    // The controller started before the line opened, and nothing arrives after the close.
    EXPECT_GE(received.front().milliseconds, 0.0);
    EXPECT_LE(received.back().milliseconds - received.front().milliseconds, elapsed);

    std::ifstream log(logFile, std::ios::binary);
    const std::optional<std::vector<ReceivedByte>> logged = readLog(log);
    ASSERT_TRUE(logged.has_value());
    ASSERT_EQ(logged->size(), received.size());
    for (std::size_t at = 0; at < received.size(); ++at) {
        EXPECT_EQ((*logged)[at].value, received[at].value);
        EXPECT_NEAR((*logged)[at].milliseconds, received[at].milliseconds, 0.05);
    }
}

TEST(SimulatedController, ReportsWhatCameOnceTheLineIsIdleForASecond)
{
    RunningController controller({});
    ASSERT_TRUE(controller.opened());
    QtSerialLine line;
    line.setPort(controller.path());
    ASSERT_TRUE(line.open()) << line.errorText();
    ASSERT_TRUE(line.write("\x1b\x1b"));
    ASSERT_TRUE(line.write("DL\r"));
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(controller.report(), "") << "reported before the line was idle";
    std::this_thread::sleep_for(1000ms);
    const std::string report = controller.report();
    EXPECT_NE(report.find(" ms  <ESC><ESC>DL<CR>\n"), std::string::npos) << report;
    ASSERT_TRUE(line.write("G\r"));
    line.close();
    controller.stop();
    // The second report holds only what came after the first.
    const std::string whole = controller.report();
    EXPECT_EQ(whole.substr(0, report.size()), report);
    EXPECT_NE(whole.find(" ms  G<CR>\n", report.size()), std::string::npos) << whole;
    EXPECT_EQ(whole.find("DL", report.size()), std::string::npos) << whole;
}

TEST(SimulatedController, ALogThatCannotBeWrittenIsReported)
{
    SimulatorOptions options;
    options.logFile = "/no-such-folder/simulate.log";
    std::ostringstream out;
    std::ostringstream errors;
    EXPECT_EQ(runSimulatedController(options, out, errors), 1);
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(errors.str().find("/no-such-folder/simulate.log"), std::string::npos) << errors.str();
}

} // namespace
} // namespace dxfcut
