// 上傳 with the real serial line and its own pauses, against a simulated controller that floods the line,
// is pulled mid-download or stops reading: the upload ends as it must and the window is usable again.
#include "uploadwindow.h"

#include "endtoendcheck.h"
#include "fakes/fakefilesystem.h"
#include "fakes/scriptedmessagebox.h"
#include "fakes/templatelabels.h"
#include "qtserialline.h"
#include "servedcontroller.h"
#include "windowsleeper.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QtTest>

#include <chrono>
#include <sstream>

using namespace dxfcut;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

const std::string kLowSpeed = "2.5";

// The window as main.cpp builds it, with the files and the message boxes faked.
struct LineUpload {
    QtSerialLine line;
    WindowSleeper sleeper;
    testing::FakeFileSystem files;
    testing::ScriptedMessageBox messages;
    SharedState state;
    std::unique_ptr<上傳> window;

    LineUpload(std::chrono::milliseconds stallLimit, const std::string& mainTemplate) : line(stallLimit)
    {
        files.files["cwd/DATACAD.TXT"] = "1\r\n1\r\n1\r\n100\r\n" + kLowSpeed + "\r\n800\r\n100\r\n1\r\n1\r\n";
        files.files["start/MAIN.txt"] = mainTemplate;
        files.files["start/MAIN1.txt"] = "TAIL\r\n" + testing::kLabelsTail;
        for (const char* record : {"UP", "LINE 0,0,1000,0", "UP"})
            state.List6.append(record);
        const UploadContext context{state, files, messages, line, sleeper, "cwd", {"start", "start"}};
        window = std::make_unique<上傳>(context, nullptr);
        window->show();
    }

    // Clicks 上傳 with `device` in the port field; the time the click took.
    Clock::duration uploadTo(const std::string& device)
    {
        messages.shown.clear();
        window->Text3->setText(QString::fromStdString(device));
        const Clock::time_point start = Clock::now();
        window->Command1->click();
        return Clock::now() - start;
    }

    // The program as LIST4.txt holds it (List4 itself is emptied when the upload ends).
    std::vector<std::string> program()
    {
        std::stringstream text(files.files["start/LIST4.txt"]);
        std::vector<std::string> lines;
        for (std::string entry; std::getline(text, entry);) {
            if (!entry.empty() && entry.back() == '\r')
                entry.pop_back();
            lines.push_back(entry);
        }
        return lines;
    }

    bool showed(const std::string& part) const
    {
        for (const testing::ShownMessage& message : messages.shown)
            if (message.text.find(part) != std::string::npos)
                return true;
        return false;
    }

    // Idle, its port closed and every control taking input again.
    bool usable() const
    {
        return !line.isOpen() && !window->transferring() && window->Command1->isEnabled() &&
               window->Command2->isEnabled() && window->Command3->isEnabled() && window->Text3->isEnabled();
    }
};

std::string bytesOf(const std::vector<ReceivedByte>& record)
{
    std::string bytes;
    for (const ReceivedByte& byte : record)
        bytes += char(byte.value);
    return bytes;
}

std::string problemsOf(const testing::ServedController& served, const std::vector<std::string>& program)
{
    const testing::UploadExpectation expected{program, kLowSpeed, true};
    std::string text;
    for (const std::string& problem : testing::checkUploadRecord(served.controller().received(), expected))
        text += problem + "\n";
    return text;
}

SimulatorOptions faulty(bool flood, std::optional<std::size_t> hangUpAfter, std::optional<std::size_t> stopReadingAfter)
{
    SimulatorOptions options;
    options.flood = flood;
    options.hangUpAfter = hangUpAfter;
    options.stopReadingAfter = stopReadingAfter;
    return options;
}

// A good controller, then the same window uploads to it: it must still work.
void expectASecondUploadWorks(LineUpload& upload)
{
    testing::ServedController good({});
    QVERIFY(good.opened());
    upload.uploadTo(good.path());
    QVERIFY(good.stop());
    QVERIFY(upload.showed("傳輸完畢!"));
    const std::string problems = problemsOf(good, upload.program());
    QVERIFY2(problems.empty(), problems.c_str());
    QVERIFY(upload.usable());
}

// The first message naming the device and saying the transfer failed.
bool reportedLost(const LineUpload& upload, const std::string& device)
{
    return upload.showed("序列埠 " + device + " 傳送失敗") && upload.showed("序列埠已關閉") &&
           !upload.showed("傳輸完畢!") && !upload.showed("現在執行程式?");
}

} // namespace

class UploadWindowLineTest : public QObject {
    Q_OBJECT
private slots:
    void aFloodingControllerGetsTheWholeProgramAndCostsNoMemory()
    {
        LineUpload upload(5s, "HEAD\r\n");
        testing::ServedController flooding(faulty(true, std::nullopt, std::nullopt));
        QVERIFY(flooding.opened());
        upload.uploadTo(flooding.path());
        QVERIFY(flooding.stop());
        QVERIFY(upload.showed("傳輸完畢!"));
        QVERIFY(upload.usable());
        const std::vector<std::string> program = upload.program();
        // head, 8 program lines, jump, 5 of the drill block, jump, the tail's line and its 4 labels
        QCOMPARE(int(program.size()), 21);
        QCOMPARE(upload.window->Slider1->value(), 20);
        const std::string problems = problemsOf(flooding, program);
        QVERIFY2(problems.empty(), problems.c_str());
        // The window's pauses run the event loop, which reads the line. With the receive buffer capped at
        // 1,024 bytes the line stops taking the flood once the kernel's buffer is full too (some 16 KB);
        // a reader without the cap takes megabytes in the second the download lasts.
        const std::size_t flooded = flooding.controller().floodedBytes();
        QVERIFY2(flooded > 0 && flooded < 256 * 1024, std::to_string(flooded).c_str());
    }

    void aLinePulledMidDownloadEndsTheUploadAndFreesTheWindow()
    {
        LineUpload upload(5s, "HEAD\r\n");
        // 52 bytes up to "DL" CR with the speed "2.5", then "HEAD" CR: 70 bytes end inside a program line.
        testing::ServedController pulled(faulty(false, 70, std::nullopt));
        QVERIFY(pulled.opened());
        const std::string device = pulled.path();
        QSignalSpy closed(upload.window.get(), &UploadWindow::closed);
        const Clock::duration took = upload.uploadTo(device);
        QVERIFY(pulled.stop());
        QVERIFY(pulled.controller().hungUp());
        QVERIFY(reportedLost(upload, device));
        QVERIFY(upload.usable());
        QVERIFY2(took < 4s, "a pulled line is noticed at the next write, not after a stall");
        const std::string whole = testing::expectedUploadBytes({upload.program(), kLowSpeed, true});
        QCOMPARE(bytesOf(pulled.controller().received()), whole.substr(0, 70));

        expectASecondUploadWorks(upload);
        QVERIFY(upload.window->close()); // 取消 is taken again
        QCOMPARE(closed.count(), 1);
    }

    void aControllerThatStopsReadingIsGivenUpAfterTheStallLimit()
    {
        // Far more head than a pseudo-terminal holds for a reader that takes nothing (some 16 KB).
        std::string head;
        for (int line = 0; line < 12; ++line)
            head += ";" + std::string(7999, 'x') + "\r\n";
        const auto stallLimit = 3s;
        LineUpload upload(stallLimit, head);
        testing::ServedController deaf(faulty(false, std::nullopt, 4)); // it takes the probe, then nothing
        QVERIFY(deaf.opened());
        const std::string device = deaf.path();
        const Clock::duration took = upload.uploadTo(device);
        QVERIFY(reportedLost(upload, device));
        QVERIFY(upload.usable());
        // About a second of probe, escapes and first lines, then the stall limit once: the close throws
        // away what is still queued rather than give the dead line the stall limit a second time.
        QVERIFY2(took >= stallLimit, std::to_string(took.count()).c_str());
        QVERIFY2(took < stallLimit + 2500ms, std::to_string(took.count()).c_str());
        // The port is really closed: another opener gets it while the controller still holds its end.
        QtSerialLine another;
        another.setPort(device);
        QVERIFY2(another.open(), another.errorText().c_str());
        another.close();
        QVERIFY(deaf.stop());
        QCOMPARE(bytesOf(deaf.controller().received()), std::string("?VM\r"));

        expectASecondUploadWorks(upload);
    }

    void theStopButtonLeavesTheControllerWholeLinesAndNoStart()
    {
        std::string head;
        for (int line = 0; line < 40; ++line)
            head += "HEAD " + std::to_string(line) + "\r\n";
        LineUpload upload(5s, head);
        testing::ServedController served({});
        QVERIFY(served.opened());
        // The operator clicks 停止傳輸 once a few lines are out, through the window as the window system
        // hands a click in.
        QTimer operatorHand;
        connect(&operatorHand, &QTimer::timeout, this, [&] {
            QPushButton* stop = upload.window->Command4;
            if (upload.window->Slider1->value() < 3 || !stop->isEnabled())
                return;
            operatorHand.stop();
            QTest::mouseClick(upload.window->windowHandle(), Qt::LeftButton, {},
                              stop->mapTo(upload.window.get(), stop->rect().center()));
        });
        operatorHand.start(5);
        upload.uploadTo(served.path());
        QVERIFY(served.stop());
        QVERIFY(!operatorHand.isActive());
        QVERIFY(upload.showed("傳輸已停止:控制器中的程式不完整,請勿執行"));
        QVERIFY(!upload.showed("傳輸完畢!") && !upload.showed("現在執行程式?"));
        QVERIFY(upload.usable());

        // What arrived is the whole exchange cut right after one program line's CR, before the last line.
        const std::vector<std::string> program = upload.program();
        const std::string whole = testing::expectedUploadBytes({program, kLowSpeed, false});
        const std::string received = bytesOf(served.controller().received());
        std::size_t boundary = whole.find("DL\r") + 3;
        std::size_t linesReceived = 0;
        while (linesReceived < program.size() && boundary < received.size())
            boundary += program[linesReceived++].size() + 1;
        QCOMPARE(received, whole.substr(0, boundary));
        QVERIFY2(linesReceived >= 3 && linesReceived < program.size(), std::to_string(linesReceived).c_str());
        QVERIFY(received.find("\rG\r") == std::string::npos);

        expectASecondUploadWorks(upload);
    }
};

QTEST_MAIN(UploadWindowLineTest)
#include "uploadwindowline_test.moc"
