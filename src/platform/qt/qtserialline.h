// The serial line to the controller on Qt SerialPort, usable with no event loop running.
#pragma once

#include "serialline.h"

#include <QSerialPort>

#include <chrono>
#include <string>
#include <string_view>

namespace dxfcut {

// A QSerialPort set up as the controller needs it: 9600 baud 8N1, no flow control, DTR on, RTS off, and
// a receive buffer of 1,024 bytes so that a controller flooding the line costs no memory. Every write is
// pushed out before it returns, because the transfer's pauses are blocking sleeps during which Qt would
// otherwise send nothing.
class QtSerialLine : public SerialLine {
public:
    // `stallLimit`: how long the line may take no byte at all before it counts as lost.
    explicit QtSerialLine(std::chrono::milliseconds stallLimit = std::chrono::seconds(5));
    ~QtSerialLine() override;

    void setPort(const std::string& device) override;
    bool isOpen() const override;
    bool open() override;
    void close() override;
    bool write(std::string_view bytes) override;
    std::string readAll() override;
    std::string errorText() const override;

private:
    bool holdDevice();
    bool setModemLines();
    bool drain();
    bool waitUntilWritable(std::chrono::milliseconds limit);
    bool fail(const char* what, const QString& reason);

    QSerialPort m_port;
    std::string m_device;
    std::string m_error;
    std::chrono::milliseconds m_stallLimit;
};

} // namespace dxfcut
