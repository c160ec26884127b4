// A bare pseudo-terminal pair for the serial line's tests: the test plays the controller on the master.
#pragma once

#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <string>
#include <unistd.h>

namespace dxfcut::testing {

class PseudoTerminal {
public:
    PseudoTerminal()
    {
        if (::openpty(&m_master, &m_slave, nullptr, nullptr, nullptr) != 0)
            return;
        char name[256];
        if (::ttyname_r(m_slave, name, sizeof name) == 0)
            m_path = name;
        ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
    }
    ~PseudoTerminal()
    {
        closeSlave();
        closeMaster();
    }
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    const std::string& path() const { return m_path; }
    int slave() const { return m_slave; }

    // The controller's end goes away, as when its cable is pulled.
    void closeMaster()
    {
        if (m_master >= 0)
            ::close(m_master);
        m_master = -1;
    }
    // Without this, the test itself would hold the line open after the serial line closed it.
    void closeSlave()
    {
        if (m_slave >= 0)
            ::close(m_slave);
        m_slave = -1;
    }

    bool send(const std::string& bytes) const
    {
        return ::write(m_master, bytes.data(), bytes.size()) == ssize_t(bytes.size());
    }

    // What the controller received: reads until `count` bytes came or `limit` passed.
    std::string receive(std::size_t count, std::chrono::milliseconds limit) const
    {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        std::string received;
        while (received.size() < count && std::chrono::steady_clock::now() < deadline) {
            pollfd watched{m_master, POLLIN, 0};
            if (::poll(&watched, 1, 10) <= 0 || (watched.revents & POLLIN) == 0)
                continue;
            char bytes[4096];
            const ssize_t got = ::read(m_master, bytes, sizeof bytes);
            if (got > 0)
                received.append(bytes, std::size_t(got));
        }
        return received;
    }

private:
    int m_master = -1;
    int m_slave = -1;
    std::string m_path;
};

} // namespace dxfcut::testing
