// A serial line and a progress display for tests: every write is recorded with its virtual time.
#pragma once

#include "fakes/fakeclock.h"
#include "serialline.h"
#include "transferprogress.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace dxfcut::testing {

struct TimedWrite {
    long time; // virtual milliseconds
    std::string bytes;
    bool operator==(const TimedWrite&) const = default;
};

// The controller end is a script: `probeAnswer` becomes readable `answerDelay` ms after "?VM" CR was
// written (an empty answer: a silent controller). Faults: `refuseOpen`; `failAtWrite` makes the Nth write
// (1-based) fail with the line still open; `loseLineAfterWrites` makes the line vanish after N writes:
// isOpen() turns false and every later write fails.
class FakeSerialLine : public SerialLine {
public:
    explicit FakeSerialLine(FakeClock& clock) : m_clock(clock) {}

    std::string probeAnswer = "0";
    long answerDelay = 0;
    bool refuseOpen = false;
    long failAtWrite = 0;                    // 0: no write fails
    std::optional<long> loseLineAfterWrites; // none: the line stays

    std::vector<TimedWrite> writes;    // the writes the line took, in order
    std::vector<std::string> portsSet; // every setPort
    long writeCalls = 0;               // writes asked for, taken or not
    long writesWhileClosed = 0;
    int openCount = 0;
    int closeCount = 0;

    void setPort(const std::string& device) override { portsSet.push_back(device); }
    bool isOpen() const override { return m_open && !lost(); }

    bool open() override
    {
        if (refuseOpen) {
            m_error = "Permission denied";
            return false;
        }
        ++openCount;
        m_open = true;
        return true;
    }

    void close() override
    {
        ++closeCount;
        m_open = false;
    }

    bool write(std::string_view bytes) override
    {
        ++writeCalls;
        if (!m_open) {
            ++writesWhileClosed;
            return false;
        }
        if (lost() || writeCalls == failAtWrite) {
            m_error = lost() ? "Resource error: the line is gone" : "Write error";
            return false;
        }
        writes.push_back({m_clock.now, std::string(bytes)});
        noteProbe();
        return true;
    }

    std::string readAll() override
    {
        if (m_answerAt && m_clock.now >= *m_answerAt) {
            m_answerAt.reset();
            return std::exchange(m_pending, {});
        }
        return {};
    }

    std::string errorText() const override { return m_error; }

    // Everything the line took, as one byte string.
    std::string bytes() const
    {
        std::string all;
        for (const TimedWrite& write : writes)
            all += write.bytes;
        return all;
    }

private:
    bool lost() const { return loseLineAfterWrites && static_cast<long>(writes.size()) >= *loseLineAfterWrites; }

    void noteProbe()
    {
        m_received += writes.back().bytes;
        if (m_received.size() >= 4 && m_received.compare(m_received.size() - 4, 4, "?VM\r") == 0 &&
            !probeAnswer.empty()) {
            m_pending += probeAnswer;
            m_answerAt = m_clock.now + answerDelay;
        }
    }

    FakeClock& m_clock;
    bool m_open = false;
    std::string m_error;
    std::string m_received;
    std::string m_pending;
    std::optional<long> m_answerAt;
};

// The slider: what the transfer set, with the virtual time of each line's report.
class RecordingProgress : public TransferProgress {
public:
    explicit RecordingProgress(FakeClock& clock) : m_clock(clock) {}
    std::vector<int> starts;                     // lineCount of every started()
    std::vector<std::pair<int, long>> linesSent; // index, virtual time

    void started(int lineCount) override { starts.push_back(lineCount); }
    void lineSent(int index) override { linesSent.emplace_back(index, m_clock.now); }

private:
    FakeClock& m_clock;
};

} // namespace dxfcut::testing
