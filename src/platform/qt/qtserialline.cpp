// The serial line to the controller on Qt SerialPort, usable with no event loop running.
#include "qtserialline.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#endif

namespace dxfcut {
namespace {

// Sized as the controller's own receive buffer: whatever it sends beyond that while nobody reads is
// left in the kernel, not collected here.
constexpr qint64 kReadBufferBytes = 1024;
// Longest single wait for the line to take bytes.
constexpr std::chrono::milliseconds kWriteWait(100);

QString localName(const std::string& device)
{
    return QString::fromLocal8Bit(device.data(), qsizetype(device.size()));
}

bool passesThroughQt(const std::string& device)
{
    return localName(device).toLocal8Bit().toStdString() == device;
}

#if defined(Q_OS_UNIX)
// Qt takes a port's name as text, and bytes that are no UTF-8 (a link named in Big5) would reach the system
// as other bytes, naming another file. Such a name is opened by the device it leads to, whose name under
// /dev passes through; nothing when there is no such device or its own name does not pass either.
std::optional<QString> nameForQt(const std::string& device)
{
    if (passesThroughQt(device))
        return localName(device);
    char* resolved = ::realpath(device.c_str(), nullptr);
    if (!resolved)
        return std::nullopt;
    const std::string target(resolved);
    std::free(resolved);
    return passesThroughQt(target) ? std::optional<QString>(localName(target)) : std::nullopt;
}
#else
std::optional<QString> nameForQt(const std::string& device)
{
    return localName(device);
}
#endif

// Why a device would not open, in the operator's words; the caller names the device. Qt's own text
// follows in brackets for the rarer faults, where it says more than a general word could.
std::string openFailureReason(QSerialPort::SerialPortError error, const QString& qtText)
{
    switch (error) {
    case QSerialPort::DeviceNotFoundError: return "找不到這個裝置,請確認連接埠名稱,以及轉接器是否已插上";
    case QSerialPort::PermissionError: return "沒有使用這個裝置的權限,或另一個程式正在使用它";
    default: break;
    }
    // A device that takes no line settings (a file, /dev/null, a disk) is no serial line at all.
    if (qtText.contains("Inappropriate ioctl"))
        return "這個裝置不是序列埠,請確認連接埠名稱";
    return "裝置無法開啟(" + qtText.toStdString() + ")";
}

} // namespace

QtSerialLine::QtSerialLine(std::chrono::milliseconds stallLimit) : m_stallLimit(stallLimit) {}

QtSerialLine::~QtSerialLine()
{
    close();
}

void QtSerialLine::setPort(const std::string& device)
{
    m_device = device;
}

bool QtSerialLine::isOpen() const
{
    return m_port.isOpen();
}

bool QtSerialLine::open()
{
    if (m_port.isOpen())
        return true;
    m_error.clear();
    const std::optional<QString> name = nameForQt(m_device);
    if (!name) {
        m_error = "找不到這個裝置,或裝置名稱含有無法使用的位元組(不是 UTF-8),請確認連接埠名稱";
        return false;
    }
    m_port.setPortName(*name);
    m_port.setBaudRate(QSerialPort::Baud9600);
    m_port.setDataBits(QSerialPort::Data8);
    m_port.setParity(QSerialPort::NoParity);
    m_port.setStopBits(QSerialPort::OneStop);
    m_port.setFlowControl(QSerialPort::NoFlowControl);
    if (!m_port.open(QIODevice::ReadWrite)) {
        m_error = openFailureReason(m_port.error(), m_port.errorString());
        return false;
    }
    if (!holdDevice()) {
        m_port.close();
        return false;
    }
    m_port.setReadBufferSize(kReadBufferBytes);
    if (!setModemLines()) {
        m_port.close();
        return false;
    }
    return true;
}

// Qt's own lock goes by the port's name, and one adapter is often reached under two (/dev/ttyUSB0 and a
// link in /dev/serial/by-id): two transfers would interleave their programs on the one controller. The
// device itself is held instead: an exclusive flock on the opened device, which every opener of the same
// device meets whatever name it used, and TIOCEXCL, so that other programs cannot open it while we hold it.
bool QtSerialLine::holdDevice()
{
#if defined(Q_OS_UNIX)
    const int descriptor = int(m_port.handle());
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        m_error = "另一個傳輸正在使用這個連接埠的裝置";
        return false;
    }
    ::ioctl(descriptor, TIOCEXCL); // not every device is a terminal; the flock holds all the same
#endif
    return true;
}

// A pseudo-terminal (the simulated controller, some USB adapters) has no modem lines and refuses both
// settings; the line works all the same, so only a real failure stops the open.
bool QtSerialLine::setModemLines()
{
    if (!m_port.setDataTerminalReady(true) && m_port.error() != QSerialPort::UnsupportedOperationError)
        return fail("無法設定連接埠", m_port.errorString());
    m_port.clearError();
    if (!m_port.setRequestToSend(false) && m_port.error() != QSerialPort::UnsupportedOperationError)
        return fail("無法設定連接埠", m_port.errorString());
    m_port.clearError();
    return true;
}

void QtSerialLine::close()
{
    if (!m_port.isOpen())
        return;
    // Qt drops what is still queued when it closes: the lone CR and "G" at the end would be lost.
    drain();
    m_port.close();
    m_port.clearError();
}

bool QtSerialLine::write(std::string_view bytes)
{
    if (!m_port.isOpen()) {
        m_error = "連接埠 " + m_device + " 未開啟";
        return false;
    }
    if (bytes.empty())
        return true; // waiting for an empty write to leave would stall for the whole wait
    if (m_port.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()))
        return fail("無法寫入連接埠", m_port.errorString());
    if (drain())
        return true;
    // What is still queued will never leave a lost line; left queued, close() would wait the stall
    // limit for it a second time before the operator is told.
    m_port.clear(QSerialPort::Output);
    return false;
}

// Pushes the queue out now. A lost line shows only here, as a failed flush or a ResourceError, while
// isOpen() stays true. A controller that never reads fills the line: Qt's flush then fails as if the line
// were lost, so it is only tried when the line can take bytes, and the line counts as lost once it has
// taken none for the stall limit.
bool QtSerialLine::drain()
{
    using Clock = std::chrono::steady_clock;
    Clock::time_point lastProgress = Clock::now();
    while (m_port.bytesToWrite() > 0) {
        const auto stalled = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - lastProgress);
        if (stalled >= m_stallLimit)
            return fail("連線中斷", QString("%1 ms 內未送出任何位元組").arg(m_stallLimit.count()));
        if (!waitUntilWritable(std::min(m_stallLimit - stalled, kWriteWait)))
            continue;
        const qint64 queued = m_port.bytesToWrite();
        if (!m_port.flush() || m_port.error() == QSerialPort::ResourceError)
            return fail("連線中斷", m_port.errorString());
        if (m_port.bytesToWrite() < queued)
            lastProgress = Clock::now();
    }
    return true;
}

// True when the line can take a byte, or has failed so that a flush will tell how.
bool QtSerialLine::waitUntilWritable(std::chrono::milliseconds limit)
{
#if defined(Q_OS_UNIX)
    pollfd line{int(m_port.handle()), POLLOUT, 0};
    return ::poll(&line, 1, int(limit.count())) > 0;
#else
    static_cast<void>(limit);
    return true;
#endif
}

std::string QtSerialLine::readAll()
{
    if (!m_port.isOpen())
        return {};
    // With no event loop, what arrived during a sleep reaches Qt's buffer only through this call.
    if (!m_port.waitForReadyRead(0))
        m_port.clearError(); // "no data yet" is reported as a time-out, which is no fault of the line
    const QByteArray received = m_port.readAll();
    return std::string(received.constData(), std::size_t(received.size()));
}

std::string QtSerialLine::errorText() const
{
    return m_error;
}

bool QtSerialLine::fail(const char* what, const QString& reason)
{
    m_error = std::string(what) + " " + m_device + ": " + reason.toStdString();
    return false;
}

} // namespace dxfcut
