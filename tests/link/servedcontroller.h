// The simulated controller serving on a thread of the test, so that a window can upload to it.
#pragma once

#include "simulatedcontroller.h"

#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>

namespace dxfcut::testing {

// Serves from construction until stop(); the record, the flood count and the report may be read only after
// stop(), when the controller's thread has ended.
class ServedController {
public:
    explicit ServedController(const SimulatorOptions& options) : m_controller(options)
    {
        m_opened = m_controller.open() && ::pipe(m_stop) == 0;
        if (m_opened)
            m_thread = std::thread([this] { m_controller.serve(m_stop[0], m_report); });
    }
    ~ServedController()
    {
        stop();
        for (int descriptor : m_stop)
            if (descriptor >= 0)
                ::close(descriptor);
    }
    ServedController(const ServedController&) = delete;
    ServedController& operator=(const ServedController&) = delete;

    bool opened() const { return m_opened; }
    const std::string& path() const { return m_controller.devicePath(); }

    // True when the controller's thread ended on being told to (or had never started).
    bool stop()
    {
        if (!m_thread.joinable())
            return true;
        const bool told = ::write(m_stop[1], "x", 1) == 1;
        m_thread.join();
        return told;
    }
    const SimulatedController& controller() const { return m_controller; }
    std::string report() const { return m_report.str(); }

private:
    SimulatedController m_controller;
    std::ostringstream m_report;
    int m_stop[2] = {-1, -1};
    bool m_opened = false;
    std::thread m_thread;
};

} // namespace dxfcut::testing
