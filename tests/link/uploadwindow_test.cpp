// 上傳 as the operator meets it: the settings shown and saved, the boxes, an upload, and closing it.
#include "uploadwindow.h"

#include "big5.h"
#include "controllerlink.h"
#include "sha256.h"

#include "fakes/fakeclock.h"
#include "fakes/fakefilesystem.h"
#include "fakes/fakeserialline.h"
#include "fakes/scriptedmessagebox.h"
#include "fakes/templatelabels.h"
#include "qtmessagebox.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QtTest>

#include <functional>
#include <sstream>

using namespace dxfcut;

namespace {

// A pause that also lets the test act in the middle of the transfer, as an operator would.
class SleeperWithHook : public Sleeper {
public:
    explicit SleeperWithHook(testing::FakeClock& clock) : m_clock(clock) {}
    std::function<void()> duringFirstPause;
    int hookedPause = 1; // the pause, counted from 1, in which duringFirstPause runs
    void sleep(int milliseconds) override
    {
        m_clock.now += milliseconds;
        if (duringFirstPause && ++m_pauses == hookedPause)
            std::exchange(duringFirstPause, nullptr)();
    }

private:
    testing::FakeClock& m_clock;
    int m_pauses = 0;
};

struct Upload {
    testing::FakeClock clock;
    testing::FakeSerialLine line{clock};
    SleeperWithHook sleeper{clock};
    testing::FakeFileSystem files;
    testing::ScriptedMessageBox messages;
    SharedState state;
    std::unique_ptr<上傳> window;

    explicit Upload(const std::string& settings = "/dev/ttyUSB0\r\n-1\r\n1\r\n100\r\n2.5\r\n800\r\n100\r\n1\r\n1\r\n")
    {
        files.files["cwd/DATACAD.TXT"] = settings;
        files.files["start/MAIN.txt"] = "HEAD\r\n";
        files.files["start/MAIN1.txt"] = "TAIL\r\n" + testing::kLabelsTail;
        for (const char* record : {"UP", "LINE 0,0,1000,0", "UP"})
            state.List6.append(record);
        open();
    }
    void open() { open(messages); }
    void open(MessageBox& boxes)
    {
        window = std::make_unique<上傳>(UploadContext{state, files, boxes, line, sleeper, "cwd", {"start", "start"}},
                                        nullptr);
        window->show();
    }
};

// What the operator saw of one modal box before answering it with a key.
struct AnsweredBox {
    QString text;
    QMessageBox::StandardButton defaultButton;
    QMessageBox::StandardButton escapeButton;
};

// Answers every box the window shows by pressing `key` on it, as an operator at the keyboard would.
class KeyboardOperator : public QObject {
public:
    explicit KeyboardOperator(Qt::Key key) : m_key(key)
    {
        connect(&m_poll, &QTimer::timeout, this, [this] { answerOpenBox(); });
        m_poll.start(10);
    }
    std::vector<AnsweredBox> answered;

private:
    void answerOpenBox()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        const auto buttonOf = [box](QAbstractButton* button) {
            return button ? box->standardButton(button) : QMessageBox::NoButton;
        };
        answered.push_back({box->text(), buttonOf(box->defaultButton()), buttonOf(box->escapeButton())});
        QTest::keyClick(box, m_key);
    }

    Qt::Key m_key;
    QTimer m_poll;
};

} // namespace

class UploadWindowTest : public QObject {
    Q_OBJECT
private slots:
    void showsTheSettingsFileAndFollowsItsAxes()
    {
        Upload upload;
        QCOMPARE(upload.window->windowTitle(), QString("上傳"));
        QCOMPARE(upload.window->Text3->text(), QString("/dev/ttyUSB0"));
        QCOMPARE(upload.window->Text2_0->text(), QString("2.5"));
        QVERIFY(upload.window->Check1_0->isChecked());
        QVERIFY(!upload.window->Check1_1->isChecked());
        QCOMPARE(upload.state.XDirection, std::int16_t(-1));
        QCOMPARE(upload.state.YDirection, std::int16_t(1));
        QCOMPARE(upload.window->Command1->text(), QString("上傳"));
        QCOMPARE(upload.window->Command2->text(), QString("取消"));
        QCOMPARE(upload.window->Command3->text(), QString("儲存設定"));
    }

    void theBoxesChangeTheFactorsAndSavingWritesTheFields()
    {
        Upload upload;
        upload.window->Check1_0->click(); // cleared: X back to +1
        upload.window->Check1_1->click(); // ticked: Y reversed
        QCOMPARE(upload.state.XDirection, std::int16_t(1));
        QCOMPARE(upload.state.YDirection, std::int16_t(-1));
        upload.window->Text3->setText("2");
        upload.window->Text2_0->setText("7");
        QVERIFY(upload.window->settingsText->text().isEmpty());
        upload.window->Command3->click();
        QCOMPARE(upload.files.files["cwd/DATACAD.TXT"],
                 std::string("2\r\n1\r\n-1\r\n100\r\n7\r\n800\r\n100\r\n1\r\n1\r\n"));
        QVERIFY(upload.messages.shown.empty());
        QCOMPARE(upload.window->settingsText->text(), QString("設定已儲存至 DATACAD.TXT"));

        upload.files.failAtCall = upload.files.calls + 1; // the save cannot create its file
        upload.window->Command3->click();
        QVERIFY(upload.window->settingsText->text().isEmpty()); // the box names the failure instead
        QCOMPARE(upload.messages.shown.size(), std::size_t(1));
    }

    void theLowSpeedIsCheckedOnSaveAndOnUpload_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("60") << QString("60") << true;
        QTest::newRow("blanks around it") << QString(" 60 ") << true;
        QTest::newRow("1e2") << QString("1e2") << true;
        QTest::newRow("0") << QString("0") << false;
        QTest::newRow("-5") << QString("-5") << false;
        QTest::newRow("nan") << QString("nan") << false;
        QTest::newRow("letter O") << QString("6O") << false;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("NUL") << QString(QStringLiteral("60") + QChar(0)) << false;
        QTest::newRow("Chinese numerals") << QString("六十") << false;
    }

    // A speed that passes is saved and sent as typed; any other is named in a message, and then neither
    // the file nor the line is touched.
    void theLowSpeedIsCheckedOnSaveAndOnUpload()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        Upload upload;
        const std::string before = upload.files.files["cwd/DATACAD.TXT"];
        upload.window->Text2_0->setText(typed);
        QCOMPARE(upload.window->Text2_0->text(), typed);
        upload.window->Command3->click();
        upload.window->Command1->click();
        const std::string bytes = toBig5(typed);
        if (accepted) {
            QCOMPARE(upload.files.files["cwd/DATACAD.TXT"],
                     "/dev/ttyUSB0\r\n-1\r\n1\r\n100\r\n" + bytes + "\r\n800\r\n100\r\n1\r\n1\r\n");
            QVERIFY(upload.line.bytes().find("\r#VL=" + bytes + "\rDATA 1,#VL\r") != std::string::npos);
            QVERIFY(upload.messages.shown.size() > 0 && upload.messages.shown.back().text == "現在執行程式?");
            return;
        }
        QCOMPARE(upload.files.files["cwd/DATACAD.TXT"], before);
        QVERIFY(upload.window->settingsText->text().isEmpty());
        QCOMPARE(upload.line.openCount, 0);
        QCOMPARE(upload.line.writeCalls, 0L);
        QCOMPARE(upload.messages.shown.size(), std::size_t(2)); // one for each button
        for (const auto& shown : upload.messages.shown)
            QVERIFY2(shown.text.rfind("低速度必須是大於 0 的數字:「", 0) == 0, shown.text.c_str());
        QCOMPARE(upload.window->Slider1->value(), 0);
        QVERIFY(!upload.window->transferring());
        QVERIFY(upload.window->Command1->isEnabled());
        QVERIFY(upload.window->Text2_0->isEnabled());
    }

    void thePortFieldShowsAWholeDevicePath()
    {
        Upload upload;
        for (const QString& path : {QString("/dev/pts/10"), QString("/dev/ttyUSB0")}) {
            upload.window->Text3->setText(path);
            QLineEdit* field = upload.window->Text3;
            // The text's own width, the frame and the field's inner margins of two pixels a side.
            const int frame = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field);
            const int needed = field->fontMetrics().horizontalAdvance(path) + 2 * frame + 4;
            QVERIFY2(field->width() >= needed, qPrintable(QString("%1 < %2").arg(field->width()).arg(needed)));
        }
    }

    void theProgressOfTheLastTransferIsClearedByAFailure()
    {
        Upload upload;
        upload.window->Command1->click();
        QVERIFY(upload.window->Slider1->value() > 0);
        upload.line.probeAnswer.clear(); // the controller is switched off
        upload.window->Command1->click();
        QCOMPARE(upload.messages.shown.back().text, noAnswerMessage("/dev/ttyUSB0"));
        QCOMPARE(upload.window->Slider1->value(), 0);
        QVERIFY(upload.window->progressText->text().isEmpty());
    }

    void anUploadSendsTheProgramAndMovesTheSlider()
    {
        Upload upload;
        upload.window->Command1->click();
        const std::string sent = upload.line.bytes();
        QVERIFY(sent.rfind("?VM\r\x1B\x1B\x1B\x1B"
                           "EC 0\rCLR VAR\rSR #VL\r#VL=2.5\rDATA 1,#VL\r\x1B\x1B"
                           "DL\rHEAD\r",
                           0) == 0);
        QVERIFY(sent.find("MA -10,0;\r") != std::string::npos); // the X box was ticked by the file
        QVERIFY(sent.find('\n') == std::string::npos);
        const int lines = 1 + 8 + 1 + 5 + 1 + 5; // head, program, jump, drill block, jump, tail with its labels
        QCOMPARE(upload.window->Slider1->maximum(), lines - 1);
        QCOMPARE(upload.window->Slider1->value(), lines - 1);
        QCOMPARE(upload.window->progressText->text(), QString("%1 / %1 行,約剩 0 秒").arg(lines));
        QCOMPARE(upload.state.List4.count(), 0);
        QVERIFY(!upload.window->transferring());
        QVERIFY(upload.window->Command1->isEnabled());
        QCOMPARE(upload.line.closeCount, 1);
    }

    // The figure shown before the transfer is the one of the program that goes out, and the side file beside
    // LIST4.txt records the fields the upload used.
    void theFingerprintShownBeforeIsThatOfTheProgramSent()
    {
        Upload upload;
        const QString before = upload.window->fingerprintText->text();
        QVERIFY2(before.startsWith("將傳送 指紋 "), qPrintable(before));
        upload.window->Check1_0->click(); // X no longer reversed: another program
        const QString unreversed = upload.window->fingerprintText->text();
        QVERIFY(unreversed != before);
        upload.window->Text3->setText("/dev/ttyUSB3");
        upload.window->Command1->click();
        const std::string fingerprint = sha256Hex(upload.files.files.at("start/LIST4.txt")).substr(0, 8);
        QCOMPARE(upload.window->fingerprintText->text(), QString::fromStdString("已傳送 指紋 " + fingerprint));
        QCOMPARE(unreversed, QString::fromStdString("將傳送 指紋 " + fingerprint));
        const std::string& info = upload.files.files.at("start/LIST4.info.txt");
        for (const std::string& line : {"fingerprint=" + fingerprint, std::string("datacad.port=/dev/ttyUSB3"),
                                        std::string("datacad.x_factor=1")})
            QVERIFY2(info.find(line + "\r\n") != std::string::npos, qPrintable(QString::fromStdString(info)));
    }

    // 從此處開始 chosen in the preview: the window says from which contour, shows the restart's fingerprint,
    // sends LIST4-from-2.txt and leaves the whole job's LIST4.txt unwritten.
    void aRestartChosenInThePreviewIsWhatGoesOut()
    {
        Upload upload;
        upload.state.List6.remove(2);
        for (const char* record : {"UP", "LINE 0,500,1000,500", "UP"})
            upload.state.List6.append(record);
        UploadContext context{upload.state,   upload.files, upload.messages,   upload.line,
                              upload.sleeper, "cwd",        {"start", "start"}};
        context.restartFrom = 2;
        upload.window = std::make_unique<上傳>(context, nullptr);
        upload.window->show();
        QVERIFY(upload.window->restartText->text().contains("第 2 個輪廓"));
        const QString before = upload.window->fingerprintText->text();
        upload.window->Command1->click();
        const std::string& program = upload.files.files.at("start/LIST4-from-2.txt");
        QCOMPARE(before, QString::fromStdString("將傳送 指紋 " + sha256Hex(program).substr(0, 8)));
        QVERIFY(upload.files.files.count("start/LIST4.txt") == 0);
        const std::string sent = upload.line.bytes();
        QVERIFY(sent.find("DL\rHEAD\rCALL $UP;\rXMA 0;\rYMA 5;\rDN;\rCALL $DOWN;\rMA -10,5;\r") != std::string::npos);
        QVERIFY(sent.find("MA -10,0;") == std::string::npos); // the first contour is not cut again
        QVERIFY(upload.window->fingerprintText->text().startsWith("已傳送 指紋 "));
    }

    void templatesLackingALabelSendNothingAndSaySo()
    {
        Upload upload;
        upload.files.files["start/MAIN1.txt"] = "$UP:\r\n$DOWN:\r\n$WAIT:\r\n";
        upload.window->Command1->click();
        QCOMPARE(upload.line.openCount, 0);
        QCOMPARE(upload.line.writeCalls, 0L);
        QCOMPARE(upload.messages.shown.size(), std::size_t(1));
        QVERIFY(upload.messages.shown[0].text.find("$END:") != std::string::npos);
        QVERIFY(upload.messages.shown[0].text.find("MAIN1.txt") != std::string::npos);
        QVERIFY(upload.window->fingerprintText->text().startsWith("未傳送 指紋 "));
        QVERIFY(upload.window->Command1->isEnabled());
    }

    void enterOrEscapeOnTheStartQuestionDoesNotStartTheProgram_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }

    void enterOrEscapeOnTheStartQuestionDoesNotStartTheProgram()
    {
        QFETCH(int, key);
        Upload upload;
        QtMessageBox boxes;
        upload.open(boxes);
        KeyboardOperator keyboard(static_cast<Qt::Key>(key));
        upload.window->Command1->click();
        // " 準備連線終止運作中程式", "傳輸完畢!", then the question.
        QCOMPARE(keyboard.answered.size(), std::size_t(3));
        QCOMPARE(keyboard.answered[1].text, QString("傳輸完畢!"));
        const AnsweredBox& question = keyboard.answered[2];
        QCOMPARE(question.text, QString("現在執行程式?"));
        QCOMPARE(question.defaultButton, QMessageBox::No);
        QCOMPARE(question.escapeButton, QMessageBox::No);
        const std::string sent = upload.line.bytes();
        QVERIFY(sent.size() > 1 && sent.compare(sent.size() - 2, 2, "\r\r") == 0); // the download's end, then nothing
        QVERIFY(sent.find("\rG\r") == std::string::npos);
    }

    void aCloseRequestDuringTheTransferIsRefused()
    {
        Upload upload;
        bool stayedOpen = false;
        upload.sleeper.duringFirstPause = [&] {
            upload.window->close();
            stayedOpen = upload.window->isVisible() && !upload.window->Command1->isEnabled();
        };
        QSignalSpy closed(upload.window.get(), &UploadWindow::closed);
        upload.window->Command1->click();
        QVERIFY(stayedOpen);
        QCOMPARE(closed.count(), 0);
        upload.window->Command2->click(); // 取消, once the port is closed
        QCOMPARE(closed.count(), 1);
    }

    void theStopButtonEndsTheTransferAtALineBoundaryAndTakesTheOnlyInput()
    {
        // Pauses: the probe's, three between the escapes, then one after each program line.
        const int linesBeforeStop = 5;
        Upload upload;
        upload.sleeper.hookedPause = 4 + linesBeforeStop;
        QPushButton elsewhere("elsewhere"); // any other control of the program, in another window
        elsewhere.show();
        QSignalSpy elsewhereClicked(&elsewhere, &QPushButton::clicked);
        bool stopEnabledDuringTransfer = false;
        upload.sleeper.duringFirstPause = [&] {
            stopEnabledDuringTransfer = upload.window->Command4->isEnabled();
            QTest::mouseClick(&elsewhere, Qt::LeftButton);
            QTest::mouseClick(upload.window->Command4, Qt::LeftButton);
        };
        QVERIFY(!upload.window->Command4->isEnabled());
        QCOMPARE(upload.window->Command4->text(), QString("停止傳輸"));
        upload.window->Command1->click();

        QVERIFY(stopEnabledDuringTransfer);
        QCOMPARE(elsewhereClicked.count(), 0);
        QVERIFY(!upload.window->Command4->isEnabled());
        QVERIFY(upload.window->Command1->isEnabled());
        const std::string sent = upload.line.bytes();
        const std::size_t download = sent.find("DL\r");
        QVERIFY(download != std::string::npos);
        // The first lines of the program as LIST4.txt holds it, each with its CR, and nothing after them.
        std::string expected = "DL\r";
        std::istringstream listing(upload.files.files.at("start/LIST4.txt"));
        std::string programLine;
        for (int line = 0; line < linesBeforeStop && std::getline(listing, programLine); ++line)
            expected += programLine.substr(0, programLine.size() - 1) + "\r"; // CR LF in the file
        QCOMPARE(sent.substr(download), expected);
        QVERIFY(!upload.line.isOpen());
        QCOMPARE(upload.messages.shown.back().text, std::string("傳輸已停止:控制器中的程式不完整,請勿執行"));
        QCOMPARE(upload.window->Slider1->value(), 0); // no half transfer stays on show as sent
        QVERIFY(upload.window->progressText->text().isEmpty());

        // Input is taken again once the transfer is over, and the next upload runs whole.
        QTest::mouseClick(&elsewhere, Qt::LeftButton);
        QCOMPARE(elsewhereClicked.count(), 1);
        upload.line.writes.clear();
        upload.window->Command1->click();
        QVERIFY(upload.line.bytes().find("\rG\r") != std::string::npos);
    }

    void everyOpeningReadsTheFileAgain()
    {
        Upload upload;
        upload.window->Check1_0->click(); // not saved
        QCOMPARE(upload.state.XDirection, std::int16_t(1));
        upload.window->close();
        upload.open();
        QVERIFY(upload.window->Check1_0->isChecked());
        QCOMPARE(upload.state.XDirection, std::int16_t(-1));
    }
};

QTEST_MAIN(UploadWindowTest)
#include "sleeper.h"
#include "uploadwindow_test.moc"
