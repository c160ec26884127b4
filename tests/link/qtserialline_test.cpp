// The serial line on Qt SerialPort, against a pseudo-terminal whose other end the test plays.
#include "qtserialline.h"

#include "pseudoterminal.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <termios.h>
#include <thread>

namespace dxfcut {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

std::string everyByte()
{
    std::string bytes;
    for (int value = 0; value < 256; ++value)
        bytes += char(value);
    return bytes;
}

struct OpenLine {
    testing::PseudoTerminal terminal;
    QtSerialLine line;
    explicit OpenLine(std::chrono::milliseconds stallLimit = 5s) : line(stallLimit)
    {
        line.setPort(terminal.path());
        opened = line.open();
    }
    bool opened = false;
};

TEST(QtSerialLine, OpensAPseudoTerminalAt9600Baud8N1WithoutFlowControl)
{
    OpenLine open;
    ASSERT_TRUE(open.opened) << open.line.errorText();
    EXPECT_TRUE(open.line.isOpen());
    // The refused modem lines of a pseudo-terminal leave no error behind.
    EXPECT_EQ(open.line.errorText(), "");
    termios settings{};
    ASSERT_EQ(::tcgetattr(open.terminal.slave(), &settings), 0);
    EXPECT_EQ(::cfgetospeed(&settings), speed_t(B9600));
    EXPECT_EQ(::cfgetispeed(&settings), speed_t(B9600));
    EXPECT_EQ(settings.c_cflag & CSIZE, tcflag_t(CS8));
    EXPECT_EQ(settings.c_cflag & (PARENB | CSTOPB | CRTSCTS), tcflag_t(0));
    EXPECT_EQ(settings.c_iflag & (IXON | IXOFF), tcflag_t(0));
}

// The reason alone, in Chinese: the upload's box names the device once, in front of it.
TEST(QtSerialLine, ADeviceThatCannotBeOpenedGivesTheReasonInChinese)
{
    QtSerialLine line;
    line.setPort("/dev/no-such-serial-line");
    EXPECT_FALSE(line.open());
    EXPECT_FALSE(line.isOpen());
    const std::string error = line.errorText();
    EXPECT_NE(error.find("找不到這個裝置"), std::string::npos) << error;
    EXPECT_EQ(error.find("No such file"), std::string::npos) << error;
    EXPECT_EQ(error.find("/dev/no-such-serial-line"), std::string::npos) << error;

    // A device that is no serial line: named as such, without the system's English words.
    line.setPort("/dev/null");
    EXPECT_FALSE(line.open());
    const std::string notALine = line.errorText();
    EXPECT_NE(notALine.find("這個裝置不是序列埠"), std::string::npos) << notALine;
    EXPECT_EQ(notALine.find("ioctl"), std::string::npos) << notALine;
}

TEST(QtSerialLine, ASecondOpenerOfTheSameDeviceIsRefused)
{
    OpenLine first;
    ASSERT_TRUE(first.opened) << first.line.errorText();
    QtSerialLine second;
    second.setPort(first.terminal.path());
    EXPECT_FALSE(second.open());
    EXPECT_NE(second.errorText().find("另一個程式正在使用"), std::string::npos) << second.errorText();
}

// One device under two names (a USB adapter is both /dev/ttyUSB0 and a link in /dev/serial/by-id): the
// second line is refused, saying that another holds it; once the first
// line is closed, the device opens under either name.
TEST(QtSerialLine, TheSameDeviceUnderAnotherNameIsRefusedWhileItIsHeld)
{
    OpenLine first;
    ASSERT_TRUE(first.opened) << first.line.errorText();
    const std::string link = ::testing::TempDir() + "dxfcut-line-" + std::to_string(::getpid());
    std::filesystem::remove(link);
    ASSERT_EQ(::symlink(first.terminal.path().c_str(), link.c_str()), 0);
    for (const std::string& name : {link, first.terminal.path()}) {
        SCOPED_TRACE(name);
        QtSerialLine second;
        second.setPort(name);
        EXPECT_FALSE(second.open());
        EXPECT_FALSE(second.isOpen());
        EXPECT_NE(second.errorText().find("另一個"), std::string::npos) << second.errorText();
    }
    QtSerialLine second;
    second.setPort(link);
    EXPECT_FALSE(second.open());
    EXPECT_NE(second.errorText().find("另一個傳輸"), std::string::npos) << second.errorText();

    first.line.close();
    EXPECT_TRUE(second.open()) << second.errorText();
    ASSERT_TRUE(second.write("DL\r"));
    EXPECT_EQ(first.terminal.receive(4, 100ms), "DL\r");
    second.close();
    std::filesystem::remove(link);
}

TEST(QtSerialLine, WritesEveryByteAsItIsAtOnce)
{
    // Line ends, escapes, Big5 bytes: nothing is translated, nothing added (no LF after a CR).
    const std::string cases[] = {"?VM\r", "\x1b", "$\xC6\x70:\r", everyByte()};
    OpenLine open;
    ASSERT_TRUE(open.opened) << open.line.errorText();
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(bytes.size());
        ASSERT_TRUE(open.line.write(bytes)) << open.line.errorText();
        // At once: without the push out of write(), a sleeping uploader sends nothing in 100 ms.
        EXPECT_EQ(open.terminal.receive(bytes.size() + 1, 100ms), bytes);
    }
}

TEST(QtSerialLine, AnEmptyWriteDoesNotStall)
{
    OpenLine open;
    ASSERT_TRUE(open.opened) << open.line.errorText();
    ASSERT_TRUE(open.line.write("DL\r"));
    const Clock::time_point start = Clock::now();
    EXPECT_TRUE(open.line.write(""));
    EXPECT_TRUE(open.line.write("\r"));
    EXPECT_LT(Clock::now() - start, 300ms);
    EXPECT_EQ(open.terminal.receive(5, 100ms), "DL\r\r");
}

TEST(QtSerialLine, ReadsWhatArrivedDuringASleepWithoutAnEventLoop)
{
    OpenLine open;
    ASSERT_TRUE(open.opened) << open.line.errorText();
    EXPECT_EQ(open.line.readAll(), "");
    ASSERT_TRUE(open.terminal.send("SIM 1.0\r"));
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(open.line.readAll(), "SIM 1.0\r");
    EXPECT_EQ(open.line.readAll(), "");
    EXPECT_EQ(open.line.errorText(), "") << "an empty read is no fault of the line";
}

TEST(QtSerialLine, KeepsNoMoreThanItsReceiveBufferOfAFloodingController)
{
    OpenLine open;
    ASSERT_TRUE(open.opened) << open.line.errorText();
    ASSERT_TRUE(open.terminal.send(std::string(3000, 'x')));
    std::this_thread::sleep_for(100ms);
    EXPECT_LE(open.line.readAll().size(), 1024u);
}

TEST(QtSerialLine, CloseSendsWhatWasWrittenFirst)
{
    OpenLine open;
    ASSERT_TRUE(open.opened) << open.line.errorText();
    const std::string tail(3000, 'G');
    ASSERT_TRUE(open.line.write(tail));
    open.line.close();
    EXPECT_FALSE(open.line.isOpen());
    EXPECT_EQ(open.terminal.receive(tail.size(), 1s).size(), tail.size());
}

TEST(QtSerialLine, AClosedLineRefusesWritesAndReadsNothing)
{
    testing::PseudoTerminal terminal;
    QtSerialLine line;
    line.setPort(terminal.path());
    line.close(); // harmless before any open
    EXPECT_FALSE(line.write("G\r"));
    EXPECT_NE(line.errorText().find(terminal.path()), std::string::npos) << line.errorText();
    EXPECT_EQ(line.readAll(), "");
    ASSERT_TRUE(line.open()) << line.errorText();
    line.close();
    line.close();
    EXPECT_FALSE(line.isOpen());
    EXPECT_FALSE(line.write("G\r"));
    EXPECT_EQ(terminal.receive(1, 100ms), "");
}

TEST(QtSerialLine, ALostLineFailsTheWriteAndSaysSo)
{
    OpenLine open;
    ASSERT_TRUE(open.opened) << open.line.errorText();
    open.terminal.closeSlave();
    open.terminal.closeMaster();
    const Clock::time_point start = Clock::now();
    EXPECT_FALSE(open.line.write("CLR VAR\r"));
    EXPECT_LT(Clock::now() - start, 1s) << "a lost line is known at once, not after the stall limit";
    EXPECT_TRUE(open.line.isOpen()); // the loss shows in the write, not here
    EXPECT_NE(open.line.errorText().find(open.terminal.path()), std::string::npos) << open.line.errorText();
}

TEST(QtSerialLine, AControllerThatNeverReadsEndsTheWriteAfterTheStallLimit)
{
    OpenLine open(400ms);
    ASSERT_TRUE(open.opened) << open.line.errorText();
    const std::string chunk(4096, 'x');
    bool written = true;
    Clock::duration lastWrite{};
    for (int attempt = 0; attempt < 1000 && written; ++attempt) {
        const Clock::time_point start = Clock::now();
        written = open.line.write(chunk);
        lastWrite = Clock::now() - start;
    }
    ASSERT_FALSE(written) << "a pseudo-terminal nobody reads filled up without a failed write";
    // A full line is waited for, not taken for a lost one at once; and the wait ends.
    EXPECT_GE(lastWrite, 400ms);
    EXPECT_LT(lastWrite, 2s);
    EXPECT_NE(open.line.errorText().find(open.terminal.path()), std::string::npos) << open.line.errorText();
}

TEST(QtSerialLine, AControllerThatReadsLateGetsEverything)
{
    OpenLine open(2s);
    ASSERT_TRUE(open.opened) << open.line.errorText();
    // Far more than a pseudo-terminal holds, so the write has to wait for the reader.
    const std::string program(256 * 1024, 'p');
    std::string received;
    std::thread controller([&] {
        std::this_thread::sleep_for(300ms);
        received = open.terminal.receive(program.size(), 10s);
    });
    const bool written = open.line.write(program);
    controller.join();
    EXPECT_TRUE(written) << open.line.errorText();
    EXPECT_EQ(received.size(), program.size());
}

} // namespace
} // namespace dxfcut
