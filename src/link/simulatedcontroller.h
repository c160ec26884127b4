// A simulated controller on a pseudo-terminal: answers the identification request and records every byte.
#pragma once

#include "receivedbytes.h"

#include <chrono>
#include <cstddef>
#include <fstream>
#include <iostream>
#include <ostream>
#include <string>
#include <vector>

namespace dxfcut {

struct SimulatorOptions {
    std::string logFile; // the raw log, one byte per line (see logLine); empty for none
    bool silent = false; // never answer "?VM", as a controller that is switched off
};

// `dxfcut simulate`: prints the device path on the first line of `out`, then serves until SIGINT or
// SIGTERM, printing what it got each time the line has gone idle. Returns the exit code: 0 after a stop
// signal, 1 when the pseudo-terminal or the log cannot be opened (said on `errors`).
int runSimulatedController(const SimulatorOptions& options, std::ostream& out, std::ostream& errors = std::cerr);

// The controller's side of a pseudo-terminal. The uploader opens devicePath() as its serial port.
class SimulatedController {
public:
    explicit SimulatedController(const SimulatorOptions& options);
    ~SimulatedController();
    SimulatedController(const SimulatedController&) = delete;
    SimulatedController& operator=(const SimulatedController&) = delete;

    // False, with errorText() saying why, when no pseudo-terminal or log file can be had.
    bool open();
    const std::string& devicePath() const { return m_devicePath; }
    const std::string& errorText() const { return m_error; }

    // Receives, answers and reports on `out` until `stopDescriptor` becomes readable, then reports what
    // is left and flushes the log.
    void serve(int stopDescriptor, std::ostream& out);
    const std::vector<ReceivedByte>& received() const { return m_received; }

private:
    using Clock = std::chrono::steady_clock;

    bool setRawLine();
    void receive();
    void answerProbe();
    int millisecondsBeforeReport() const;
    void report(std::ostream& out);

    SimulatorOptions m_options;
    Clock::time_point m_start;
    Clock::time_point m_lastArrival;
    int m_master = -1;
    int m_slave = -1;
    std::string m_devicePath;
    std::string m_error;
    std::ofstream m_log;
    std::vector<ReceivedByte> m_received;
    std::size_t m_reported = 0;
    ProbeWatch m_probe;
};

} // namespace dxfcut
