// A simulated controller on a pseudo-terminal: answers "?VM", records every byte, and can play line faults.
#pragma once

#include "receivedbytes.h"

#include <chrono>
#include <cstddef>
#include <fstream>
#include <iostream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace dxfcut {

struct SimulatorOptions {
    std::string logFile; // the raw log, one byte per line (see logLine); empty for none
    bool silent = false; // never answer "?VM", as a controller that is switched off
    // What it says to "?VM", sent as it stands; a single byte is as good an answer as any.
    std::string probeAnswer = "SIM 1.0\r";
    // Line faults, to see the uploader cope with them:
    bool flood = false; // once it has answered, sends bytes for as long as the line takes them
    // Closes its side of the line (master and its own slave) once it has received this many bytes, as
    // when a USB adapter is pulled.
    std::optional<std::size_t> hangUpAfter;
    // Takes no byte more once it has received this many: the line fills and the uploader's writes stall.
    std::optional<std::size_t> stopReadingAfter;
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

    // Receives, answers and reports on `out` until `stopDescriptor` becomes readable, then takes what is
    // still on the line, reports what is left and flushes the log.
    void serve(int stopDescriptor, std::ostream& out);
    const std::vector<ReceivedByte>& received() const { return m_received; }
    // How many bytes of its flood the line took.
    std::size_t floodedBytes() const { return m_flooded; }
    bool hungUp() const { return m_hungUp; }

private:
    using Clock = std::chrono::steady_clock;

    bool setRawLine();
    short watchedEvents() const;
    int millisecondsBeforeWaking() const;
    std::size_t receivableBytes() const;
    void receive();
    void takeWhatIsLeft();
    void hangUp();
    void answerProbe();
    bool sendFlood();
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
    bool m_answered = false; // the flood starts after the first answer
    bool m_hungUp = false;
    std::string m_floodBlock;
    std::size_t m_flooded = 0;
    Clock::time_point m_floodResumes; // a full line is tried again from then on
};

} // namespace dxfcut
