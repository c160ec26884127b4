// The serial line to the motion controller as the logic sees it.
#pragma once

#include <string>
#include <string_view>

namespace dxfcut {

// One RS-232 line at 9600 baud, 8 data bits, no parity, 1 stop bit, no flow control, DTR on and RTS off.
// Bytes go out as they are given (Big5 text, CR line ends); nothing is translated.
class SerialLine {
public:
    virtual ~SerialLine() = default;
    // The device the next open uses: "/dev/ttyS0", "/dev/pts/3", "COM1".
    virtual void setPort(const std::string& device) = 0;
    virtual bool isOpen() const = 0;
    // False, with errorText() saying why, when the device cannot be opened or set up.
    virtual bool open() = 0;
    // Sends what is still queued, then closes; harmless on a closed line.
    virtual void close() = 0;
    // Puts the bytes on the line at once; false when the line did not take them (a lost line, a full buffer
    // that does not drain).
    virtual bool write(std::string_view bytes) = 0;
    // Everything received and not read yet.
    virtual std::string readAll() = 0;
    virtual std::string errorText() const = 0;
};

} // namespace dxfcut
