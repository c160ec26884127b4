// A simulated controller on a pseudo-terminal: answers the identification request and records every byte.
#include "simulatedcontroller.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/signalfd.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace dxfcut {
namespace {

// What the controller says to "?VM": short, and ended by CR as all its answers are.
constexpr std::string_view kProbeAnswer = "SIM 1.0\r";
// The line counts as idle, and what came is printed, after this long without a byte.
constexpr std::chrono::milliseconds kIdleBeforeReport(1000);

std::string systemError(const char* what)
{
    return std::string(what) + ": " + std::strerror(errno);
}

// SIGINT and SIGTERM, blocked and taken as a readable descriptor, so that a stop needs no handler and no
// global flag; the mask is restored when the controller ends.
class StopSignals {
public:
    StopSignals()
    {
        sigemptyset(&m_signals);
        sigaddset(&m_signals, SIGINT);
        sigaddset(&m_signals, SIGTERM);
        if (pthread_sigmask(SIG_BLOCK, &m_signals, &m_previous) == 0)
            m_descriptor = signalfd(-1, &m_signals, SFD_NONBLOCK | SFD_CLOEXEC);
    }
    ~StopSignals()
    {
        if (m_descriptor < 0)
            return;
        // A stop signal taken here must not strike again once the mask is restored.
        signalfd_siginfo information;
        while (::read(m_descriptor, &information, sizeof information) == ssize_t(sizeof information)) {
        }
        ::close(m_descriptor);
        pthread_sigmask(SIG_SETMASK, &m_previous, nullptr);
    }
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    int descriptor() const { return m_descriptor; }

private:
    sigset_t m_signals;
    sigset_t m_previous;
    int m_descriptor = -1;
};

} // namespace

int runSimulatedController(const SimulatorOptions& options, std::ostream& out, std::ostream& errors)
{
    const StopSignals stop;
    if (stop.descriptor() < 0) {
        errors << "dxfcut simulate: " << systemError("無法接收停止訊號") << "\n";
        return 1;
    }
    SimulatedController controller(options);
    if (!controller.open()) {
        errors << "dxfcut simulate: " << controller.errorText() << "\n";
        return 1;
    }
    // The uploader's side reads this first line to find the port: it must not wait in a buffer.
    out << controller.devicePath() << std::endl;
    controller.serve(stop.descriptor(), out);
    return 0;
}

SimulatedController::SimulatedController(const SimulatorOptions& options)
    : m_options(options), m_start(Clock::now()), m_lastArrival(m_start)
{
}

SimulatedController::~SimulatedController()
{
    if (m_slave >= 0)
        ::close(m_slave);
    if (m_master >= 0)
        ::close(m_master);
}

bool SimulatedController::open()
{
    if (::openpty(&m_master, &m_slave, nullptr, nullptr, nullptr) != 0) {
        m_error = systemError("無法建立虛擬終端機");
        return false;
    }
    char name[256];
    if (::ttyname_r(m_slave, name, sizeof name) != 0) {
        m_error = systemError("無法取得虛擬終端機名稱");
        return false;
    }
    m_devicePath = name;
    // An answer the uploader does not take must not block the controller.
    ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
    ::fcntl(m_master, F_SETFD, FD_CLOEXEC);
    ::fcntl(m_slave, F_SETFD, FD_CLOEXEC);
    if (!setRawLine())
        return false;
    if (!m_options.logFile.empty()) {
        m_log.open(m_options.logFile, std::ios::binary | std::ios::trunc);
        if (!m_log) {
            m_error = "無法寫入記錄檔 " + m_options.logFile;
            return false;
        }
    }
    return true;
}

// The controller's own line: 9600 baud 8N1, raw, so that CR, ESC and Big5 bytes arrive as they were sent.
// The slave stays open here too: when the uploader closes its end, reading the master does not turn into
// an endless end-of-line error.
bool SimulatedController::setRawLine()
{
    termios line{};
    if (::tcgetattr(m_slave, &line) != 0) {
        m_error = systemError("無法設定虛擬終端機");
        return false;
    }
    ::cfmakeraw(&line);
    ::cfsetispeed(&line, B9600);
    ::cfsetospeed(&line, B9600);
    line.c_cflag &= ~tcflag_t(CSIZE | PARENB | CSTOPB | CRTSCTS);
    line.c_cflag |= CS8 | CLOCAL | CREAD;
    if (::tcsetattr(m_slave, TCSANOW, &line) != 0) {
        m_error = systemError("無法設定虛擬終端機");
        return false;
    }
    return true;
}

void SimulatedController::serve(int stopDescriptor, std::ostream& out)
{
    pollfd watched[2] = {{m_master, POLLIN, 0}, {stopDescriptor, POLLIN, 0}};
    for (;;) {
        const int ready = ::poll(watched, 2, millisecondsBeforeReport());
        if (ready < 0 && errno != EINTR)
            break;
        if (ready > 0 && watched[1].revents != 0)
            break;
        if (ready > 0 && (watched[0].revents & POLLIN) != 0)
            receive();
        else if (ready > 0 && watched[0].revents != 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(10)); // a hang-up must not spin
        if (millisecondsBeforeReport() == 0)
            report(out);
    }
    report(out);
    m_log.flush();
}

void SimulatedController::receive()
{
    unsigned char bytes[4096];
    const ssize_t count = ::read(m_master, bytes, sizeof bytes);
    if (count <= 0)
        return;
    m_lastArrival = Clock::now();
    const double milliseconds = std::chrono::duration<double, std::milli>(m_lastArrival - m_start).count();
    for (ssize_t index = 0; index < count; ++index) {
        const ReceivedByte byte{milliseconds, bytes[index]};
        m_received.push_back(byte);
        if (m_log.is_open())
            m_log << logLine(byte) << '\n';
        if (m_probe.take(byte.value) && !m_options.silent)
            answerProbe();
    }
}

void SimulatedController::answerProbe()
{
    // An answer left unread by an earlier uploader would otherwise reach the next one first.
    ::tcflush(m_slave, TCIFLUSH);
    const ssize_t written = ::write(m_master, kProbeAnswer.data(), kProbeAnswer.size());
    static_cast<void>(written); // an answer nobody can take is simply lost, as on a real line
}

// -1 (wait for bytes) when everything received has been reported; otherwise the time left until the line
// has been idle long enough, 0 when it has.
int SimulatedController::millisecondsBeforeReport() const
{
    if (m_reported == m_received.size())
        return -1;
    const auto idle = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - m_lastArrival);
    return idle >= kIdleBeforeReport ? 0 : int((kIdleBeforeReport - idle).count());
}

void SimulatedController::report(std::ostream& out)
{
    if (m_reported == m_received.size())
        return;
    for (const std::string& line : describeReceived(m_received, m_reported))
        out << line << '\n';
    out.flush();
    m_reported = m_received.size();
    m_log.flush();
}

} // namespace dxfcut
