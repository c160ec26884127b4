// A program run by the end-to-end test, with its output collected and every wait bounded.
#include "childprocess.h"

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace dxfcut::testing {

using Clock = std::chrono::steady_clock;

ChildProcess::ChildProcess(const std::vector<std::string>& arguments, const std::string& folder)
{
    // Made before the fork: between fork and exec the child may only make plain system calls.
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return;
    m_process = ::fork();
    if (m_process == 0) {
        ::dup2(ends[1], STDOUT_FILENO);
        ::dup2(ends[1], STDERR_FILENO);
        if (::chdir(folder.c_str()) == 0)
            ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(ends[1]);
    m_pipe = ends[0];
}

ChildProcess::~ChildProcess()
{
    if (m_process > 0) {
        ::kill(m_process, SIGKILL);
        ::waitpid(m_process, nullptr, 0);
    }
    if (m_pipe >= 0)
        ::close(m_pipe);
}

// Reads what the child wrote, waiting at most `milliseconds`: the byte count, 0 when nothing came, -1 at
// the end of its output.
long ChildProcess::collect(int milliseconds)
{
    pollfd watched{m_pipe, POLLIN, 0};
    if (m_pipe < 0)
        return -1;
    if (::poll(&watched, 1, milliseconds) <= 0)
        return 0;
    char bytes[4096];
    const ssize_t count = ::read(m_pipe, bytes, sizeof bytes);
    if (count <= 0)
        return -1;
    m_output.append(bytes, std::size_t(count));
    return long(count);
}

std::optional<std::string> ChildProcess::readLine(std::chrono::milliseconds limit)
{
    const Clock::time_point deadline = Clock::now() + limit;
    for (;;) {
        const std::size_t end = m_output.find('\n', m_lineStart);
        if (end != std::string::npos) {
            std::string line = m_output.substr(m_lineStart, end - m_lineStart);
            m_lineStart = end + 1;
            return line;
        }
        if (Clock::now() >= deadline || collect(20) < 0)
            return std::nullopt;
    }
}

void ChildProcess::signal(int number) const
{
    if (m_process > 0)
        ::kill(m_process, number);
}

std::optional<int> ChildProcess::wait(std::chrono::milliseconds limit)
{
    if (m_process <= 0)
        return std::nullopt;
    const Clock::time_point deadline = Clock::now() + limit;
    int status = 0;
    // Its output is read meanwhile: a child blocked on a full pipe would never end.
    while (::waitpid(m_process, &status, WNOHANG) == 0) {
        if (Clock::now() >= deadline) {
            ::kill(m_process, SIGKILL);
            ::waitpid(m_process, nullptr, 0);
            m_process = -1;
            return std::nullopt;
        }
        if (collect(20) < 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    m_process = -1;
    while (collect(0) > 0) {
    }
    if (!WIFEXITED(status))
        return std::nullopt;
    return WEXITSTATUS(status);
}

} // namespace dxfcut::testing
