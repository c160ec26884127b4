// Form1 as the operator meets it: button states through a read and a cancel, the list, the status bar.
#include "mainwindow.h"

#include "fakes/fakeclock.h"
#include "fakes/fakefilesystem.h"
#include "fakes/fakeserialline.h"
#include "fakes/scriptedfiledialog.h"
#include "fakes/scriptedmessagebox.h"
#include "fakes/templatelabels.h"

#include <QCheckBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QStringListModel>
#include <QtTest>

using namespace dxfcut;

namespace {

const char* const kDrawing = "0\nSECTION\n2\nENTITIES\n"
                             "0\nLINE\n8\n1\n10\n0\n20\n0\n11\n10\n21\n0\n"
                             "0\nCIRCLE\n8\n1\n10\n5\n20\n5\n40\n2\n"
                             "0\nTEXT\n8\n1\n10\n5\n20\n5\n"
                             "0\nENDSEC\n0\nEOF\n";

struct Session {
    testing::FakeClock clock;
    testing::FakeSerialLine line{clock};
    testing::FakeSleeper sleeper{clock};
    SharedState state;
    testing::FakeFileSystem files;
    testing::ScriptedMessageBox messages;
    testing::ScriptedFileDialog dialog;
    std::unique_ptr<Form1> window;

    Session()
    {
        state.StartFolder = "/work";
        files.files["/work/MAIN.txt"] = "";
        files.files["/drawings/part.dxf"] = kDrawing;
        window =
            std::make_unique<Form1>(state, Ports{files, messages, dialog, line, sleeper}, "/home/operator", "/work");
        window->show();
    }
    QPushButton* button(const char* name) { return window->findChild<QPushButton*>(name); }
    QStringList listLines()
    {
        auto* view = window->findChild<QListView*>("List1");
        return qobject_cast<QStringListModel*>(view->model())->stringList();
    }
    QString status() { return window->findChild<QLabel*>("statusMessage")->text(); }
    bool enabled(const char* name) { return button(name)->isEnabled(); }
};

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void captionsAndStartingStates()
    {
        Session session;
        QCOMPARE(session.button("Command2")->text(), QString("讀取CAD檔"));
        QCOMPARE(session.button("Command1")->text(), QString("上傳至控制器"));
        QCOMPARE(session.button("Command4")->text(), QString("預     覽"));
        QCOMPARE(session.button("Command3")->text(), QString("結束"));
        QVERIFY(session.enabled("Command2"));
        QVERIFY(session.enabled("Command3"));
        QVERIFY(!session.enabled("Command1"));
        QVERIFY(!session.enabled("Command4"));
    }

    void aReadShowsTheProgramAndEnablesEveryButton()
    {
        Session session;
        session.dialog.answers = {"/drawings/part.dxf"};
        QTest::mouseClick(session.button("Command2"), Qt::LeftButton);
        for (const char* name : {"Command1", "Command2", "Command3", "Command4"})
            QVERIFY2(session.enabled(name), name);
        const QStringList lines = session.listLines();
        QCOMPARE(lines.size(), session.state.List1.count());
        QCOMPARE(lines.first(), QString("CALL $UP"));
        QVERIFY(lines.contains("MA 10,0"));
        QVERIFY(session.messages.shown.empty());
        // The line of 10 and the circle of radius 2 on one layer: 22.566 cut; travels from the origin to the
        // line's start (0, 0), then from its end (10, 0) to the circle's top (5, 7): 8.602; 18 + 9 + 2
        // program lines at 50 ms and 0.8 s of pauses; 22.566 s at the low speed 1 and 0.086 s of travel.
        QCOMPARE(session.status(), QString("已讀取 CIRCLE 1、LINE 1;略過 TEXT 1 | 切割 22.566、空跑 8.602;傳輸約 2 秒;"
                                           "切割約 23 秒(估計)"));
        QCOMPARE(session.window->windowTitle(), QString("dxfcut - part.dxf"));
        QCOMPARE(session.dialog.requests.at(0).title, std::string("選擇欲載入之檔案"));
        QCOMPARE(session.dialog.requests.at(0).initialFolder, std::string("/home/operator"));
        QCOMPARE(session.files.files["/work/TRY1.txt"], std::string("1 LINE 0,0,1000,0\r\n1 CIRCLE 500,500,200\r\n"));
    }

    void aCancelledFirstDialogReadsNothingAndSaysSo()
    {
        Session session;
        QTest::mouseClick(session.button("Command2"), Qt::LeftButton);
        QVERIFY(session.messages.shown.empty()); // a cancelled choice is no failed read
        QCOMPARE(session.status(), QString("尚未選擇圖檔"));
        QCOMPARE(session.listLines(), QStringList{"CALL $UP"});
        for (const char* name : {"Command1", "Command2", "Command3", "Command4"})
            QVERIFY2(session.enabled(name), name);
    }

    void aCancelAfterAReadPlansTheSameDrawingAgain()
    {
        Session session;
        session.dialog.answers = {"/drawings/part.dxf"};
        QTest::mouseClick(session.button("Command2"), Qt::LeftButton);
        const QStringList first = session.listLines();
        session.state.XDirection = -1; // as the upload window's box would leave it
        QTest::mouseClick(session.button("Command2"), Qt::LeftButton);
        QCOMPARE(session.state.DrawingFileName, std::string("/drawings/part.dxf"));
        QCOMPARE(session.listLines().size(), first.size());
        QVERIFY(session.listLines().contains("MA -10,0"));
    }

    void theListFollowsTheWindowsWidth()
    {
        Session session;
        session.window->resize(700, 500);
        QTRY_VERIFY(session.window->width() == 700);
        auto* list = session.window->findChild<QListView*>("List1");
        const double perTwip = session.window->logicalDpiX() / 1440.0;
        const int outerTwips = static_cast<int>(session.window->frameGeometry().width() / perTwip);
        QVERIFY(std::abs(list->width() - (outerTwips - 276) * perTwip) <= 1.0);
    }

    void thePreviewOpensBesideAUsableMainWindow()
    {
        Session session;
        session.dialog.answers = {"/drawings/part.dxf"};
        QTest::mouseClick(session.button("Command2"), Qt::LeftButton);
        QTest::mouseClick(session.button("Command4"), Qt::LeftButton);
        QVERIFY(session.window->preview() != nullptr);
        QVERIFY(session.window->preview()->isVisible());
        QVERIFY(session.window->inputEnabled());
        session.window->preview()->close(); // by its close box
        QTRY_VERIFY(session.window->preview() == nullptr);
        QVERIFY(session.window->inputEnabled());
        QTest::mouseClick(session.button("Command4"), Qt::LeftButton);
        QVERIFY(session.window->preview() != nullptr);
    }

    void anOpenPreviewDrawsTheNewPlanOfARead()
    {
        Session session;
        session.files.files["/drawings/other.dxf"] = "0\nSECTION\n2\nENTITIES\n"
                                                     "0\nLINE\n8\n1\n10\n-20\n20\n-20\n11\n-5\n21\n-30\n"
                                                     "0\nENDSEC\n0\nEOF\n";
        session.dialog.answers = {"/drawings/part.dxf"};
        QTest::mouseClick(session.button("Command2"), Qt::LeftButton);
        QTest::mouseClick(session.button("Command4"), Qt::LeftButton);
        PreviewWindow* preview = session.window->preview();
        const auto image = [preview] { return preview->picture()->canvas().image(); };
        const QImage unchosen = image();
        session.dialog.answers = {"/drawings/part.dxf"};
        QTest::mouseClick(session.button("Command2"), Qt::LeftButton);
        QCOMPARE(image(), unchosen); // no view chosen yet: nothing to draw again

        preview->findChild<QRadioButton*>("Option1_4")->click();
        const QImage first = image();
        session.dialog.answers = {"/drawings/other.dxf"};
        QTest::mouseClick(session.button("Command2"), Qt::LeftButton);
        const QImage afterRead = image();
        QVERIFY(afterRead != first);
        preview->findChild<QRadioButton*>("Option1_4")->click(); // what choosing the view anew draws
        QCOMPARE(image(), afterRead);
    }

    void theUploadWindowHoldsTheMainWindowUntilItCloses()
    {
        Session session;
        session.dialog.answers = {"/drawings/part.dxf"};
        QTest::mouseClick(session.button("Command2"), Qt::LeftButton);
        QTest::mouseClick(session.button("Command1"), Qt::LeftButton);
        QVERIFY(session.window->upload() != nullptr);
        QVERIFY(!session.window->inputEnabled());
        session.window->close(); // the main window's close box does nothing meanwhile
        QVERIFY(session.window->isVisible());
        session.window->upload()->close(); // by its close box, not its 取消
        QVERIFY(session.window->inputEnabled());
    }

    void anUploadAfterAFailedOrEmptyReadIsRefusedAndTheNextGoodReadUploads()
    {
        Session session;
        session.files.files["/drawings/text.dxf"] =
            "0\nSECTION\n2\nENTITIES\n0\nTEXT\n8\n1\n10\n5\n20\n5\n0\nENDSEC\n0\nEOF\n";
        const auto uploadAfterReading = [&session](const std::string& drawing) {
            if (!drawing.empty())
                session.dialog.answers = {drawing};
            QTest::mouseClick(session.button("Command2"), Qt::LeftButton);
            session.messages.shown.clear();
            QTest::mouseClick(session.button("Command1"), Qt::LeftButton);
            session.window->upload()->Command1->click();
            session.window->upload()->close();
            return session.messages.shown.empty() ? std::string() : session.messages.shown[0].text;
        };
        // The first read's dialog cancelled: no drawing, a failed read.
        QCOMPARE(uploadAfterReading(""), std::string("上次讀取失敗,沒有可上傳的切割程式"));
        QCOMPARE(session.messages.shown.size(), std::size_t(1));
        QCOMPARE(uploadAfterReading("/drawings/text.dxf"), std::string("圖檔沒有可切割的圖元"));
        QCOMPARE(session.messages.shown.size(), std::size_t(1));
        QCOMPARE(session.line.writeCalls, 0L);
        QCOMPARE(session.line.openCount, 0);

        session.files.files["/work/MAIN1.txt"] = testing::kLabelsTail;
        uploadAfterReading("/drawings/part.dxf");
        QVERIFY(session.line.bytes().find("DL\r") != std::string::npos);
        QCOMPARE(session.messages.shown.back().text, std::string("現在執行程式?"));
    }

    void anAxisBoxTurnsTheListAndThePreviewToWhatWillBeSent()
    {
        Session session;
        session.files.files["/work/MAIN1.txt"] = testing::kLabelsTail;
        session.dialog.answers = {"/drawings/part.dxf"};
        QTest::mouseClick(session.button("Command2"), Qt::LeftButton);
        QTest::mouseClick(session.button("Command4"), Qt::LeftButton);
        PreviewWindow* preview = session.window->preview();
        preview->findChild<QRadioButton*>("Option1_4")->click();
        const auto image = [preview] { return preview->picture()->canvas().image(); };
        const QImage unmirrored = image();
        const QStringList unmirroredList = session.listLines();

        QTest::mouseClick(session.button("Command1"), Qt::LeftButton);
        UploadWindow* upload = session.window->upload();
        QVERIFY(!upload->Check1_0->isChecked()); // no DATACAD.TXT: neither axis reversed
        upload->Check1_0->click();
        const QStringList mirroredList = session.listLines();
        QVERIFY(mirroredList.contains("MA -10,0"));
        QVERIFY(mirroredList != unmirroredList);
        const QImage mirrored = image();
        QVERIFY(mirrored != unmirrored);

        // The list is what goes out: the upload emits the program again and it reads the same.
        upload->Command1->click();
        QStringList sent;
        for (const std::string& line : session.state.List1.lines())
            sent.append(QString::fromStdString(line));
        QCOMPARE(mirroredList, sent);

        // The preview is the drawing mirrored: the same as a read of the mirrored drawing draws.
        Session other;
        other.files.files["/drawings/mirrored.dxf"] = "0\nSECTION\n2\nENTITIES\n"
                                                      "0\nLINE\n8\n1\n10\n0\n20\n0\n11\n-10\n21\n0\n"
                                                      "0\nCIRCLE\n8\n1\n10\n-5\n20\n5\n40\n2\n"
                                                      "0\nENDSEC\n0\nEOF\n";
        other.dialog.answers = {"/drawings/mirrored.dxf"};
        QTest::mouseClick(other.button("Command2"), Qt::LeftButton);
        QTest::mouseClick(other.button("Command4"), Qt::LeftButton);
        other.window->preview()->findChild<QRadioButton*>("Option1_4")->click();
        QCOMPARE(mirrored, other.window->preview()->picture()->canvas().image());

        upload->Check1_0->click(); // cleared again
        QCOMPARE(session.listLines(), unmirroredList);
        QCOMPARE(image(), unmirrored);
    }
};

QTEST_MAIN(MainWindowTest)
#include "mainwindow_test.moc"
