// A program run by the end-to-end test, with its output collected and every wait bounded.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace dxfcut::testing {

class ChildProcess {
public:
    // Starts `arguments` (the program first) in `folder`; standard output and error go to one pipe.
    ChildProcess(const std::vector<std::string>& arguments, const std::string& folder);
    // A child still running is killed: a failed test leaves nothing behind.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return m_process > 0; }
    // The next line of output, without its end; nothing when none came within `limit`.
    std::optional<std::string> readLine(std::chrono::milliseconds limit);
    void signal(int number) const;
    // The exit code; nothing when the child did not end within `limit` (it is then killed) or ended
    // by a signal.
    std::optional<int> wait(std::chrono::milliseconds limit);
    // Everything it wrote so far.
    const std::string& output() const { return m_output; }

private:
    long collect(int milliseconds);

    pid_t m_process = -1;
    int m_pipe = -1;
    std::string m_output;
    std::size_t m_lineStart = 0;
};

} // namespace dxfcut::testing
