// A simulated controller on a pseudo-terminal: answers "?VM", records every byte, and can play line faults.
#include "simulatedcontroller.h"

#include <algorithm>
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

// The flood: the same complaint over and over, as a controller that rejects every line might send.
constexpr std::string_view kFloodLine = "?ERR\r";
// A flood that found the line full tries again this much later, so that it never spins.
constexpr std::chrono::milliseconds kFloodRetry(5);
constexpr std::size_t kReadChunk = 4096;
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
    : m_options(options), m_start(Clock::now()), m_lastArrival(m_start), m_floodResumes(m_start)
{
    while (m_floodBlock.size() < kReadChunk)
        m_floodBlock += kFloodLine;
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
    if (m_options.hangUpAfter == 0u)
        hangUp();
    for (;;) {
        // poll passes over a negative descriptor: a line hung up is no longer watched.
        pollfd watched[2] = {{m_master, watchedEvents(), 0}, {stopDescriptor, POLLIN, 0}};
        const int ready = ::poll(watched, 2, millisecondsBeforeWaking());
        if (ready < 0 && errno != EINTR)
            break;
        if (ready > 0 && watched[1].revents != 0)
            break;
        const short events = ready > 0 ? watched[0].revents : short(0);
        if ((events & POLLIN) != 0)
            receive();
        else if ((events & (POLLHUP | POLLERR)) != 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(10)); // a hang-up must not spin
        if ((events & POLLOUT) != 0 && m_master >= 0 && !sendFlood())
            m_floodResumes = Clock::now() + kFloodRetry;
        if (millisecondsBeforeReport() == 0)
            report(out);
    }
    takeWhatIsLeft();
    report(out);
    if (m_options.flood)
        out << "flood: the line took " << m_flooded << " bytes\n";
    if (m_hungUp)
        out << "hung up after " << m_received.size() << " bytes\n";
    out.flush();
    m_log.flush();
}

// Bytes the uploader wrote just before the stop are still on the line: a controller would have had them.
void SimulatedController::takeWhatIsLeft()
{
    for (;;) {
        pollfd line{m_master, POLLIN, 0};
        if (receivableBytes() == 0 || ::poll(&line, 1, 0) <= 0 || (line.revents & POLLIN) == 0)
            return;
        const std::size_t before = m_received.size();
        receive();
        if (m_received.size() == before)
            return;
    }
}

short SimulatedController::watchedEvents() const
{
    short events = 0;
    if (receivableBytes() > 0)
        events |= POLLIN;
    if (m_options.flood && m_answered && Clock::now() >= m_floodResumes)
        events |= POLLOUT;
    return events;
}

// The sooner of the next report and the next try of a flood that found the line full.
int SimulatedController::millisecondsBeforeWaking() const
{
    const int report = millisecondsBeforeReport();
    if (!m_options.flood || !m_answered)
        return report;
    const auto retry = std::chrono::ceil<std::chrono::milliseconds>(m_floodResumes - Clock::now());
    const int flood = int(std::max<long long>(retry.count(), 0));
    return report < 0 ? flood : std::min(report, flood);
}

// What the next read may take: no more than the faults allow, so that the record stops at the exact byte.
std::size_t SimulatedController::receivableBytes() const
{
    std::size_t limit = kReadChunk;
    for (const std::optional<std::size_t>& last : {m_options.hangUpAfter, m_options.stopReadingAfter}) {
        if (last)
            limit = std::min(limit, *last > m_received.size() ? *last - m_received.size() : 0);
    }
    return m_master < 0 ? 0 : limit;
}

void SimulatedController::receive()
{
    unsigned char bytes[kReadChunk];
    const ssize_t count = ::read(m_master, bytes, receivableBytes());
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
    if (m_options.hangUpAfter && m_received.size() >= *m_options.hangUpAfter)
        hangUp();
}

// Both descriptors go, as with a pulled adapter: the uploader's end then reads and writes nothing more.
void SimulatedController::hangUp()
{
    ::close(m_slave);
    ::close(m_master);
    m_slave = -1;
    m_master = -1;
    m_hungUp = true;
}

void SimulatedController::answerProbe()
{
    // An answer left unread by an earlier uploader would otherwise reach the next one first.
    ::tcflush(m_slave, TCIFLUSH);
    const std::string& answer = m_options.probeAnswer;
    const ssize_t written = ::write(m_master, answer.data(), answer.size());
    static_cast<void>(written); // an answer nobody can take is simply lost, as on a real line
    m_answered = true;
}

// As much of the flood as the line takes now; false when it took nothing (full, or gone).
bool SimulatedController::sendFlood()
{
    const ssize_t written = ::write(m_master, m_floodBlock.data(), m_floodBlock.size());
    if (written <= 0)
        return false;
    m_flooded += std::size_t(written);
    return true;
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
