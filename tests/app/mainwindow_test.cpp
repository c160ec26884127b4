// Form1 as the operator meets it: button states through a read and a cancel, the list, the status bar.
#include "mainwindow.h"

#include "fakes/fakeclock.h"
#include "fakes/fakefilesystem.h"
#include "fakes/fakeoptionsstore.h"
#include "fakes/fakeserialline.h"
#include "fakes/fakesheetwriter.h"
#include "fakes/scriptedfiledialog.h"
#include "fakes/scriptedmessagebox.h"
#include "fakes/templatelabels.h"

#include "optionsfile.h"
#include "pdfsheetwriter.h"
#include "qtmessagebox.h"
#include "qtoptionsstore.h"

#include <QCheckBox>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QStringListModel>
#include <QToolButton>
#include <QtTest>

#include <fstream>
#include <sstream>

using namespace dxfcut;

namespace {

const char* const kDrawing = "0\nSECTION\n2\nENTITIES\n"
                             "0\nLINE\n8\n1\n10\n0\n20\n0\n11\n10\n21\n0\n"
                             "0\nCIRCLE\n8\n1\n10\n5\n20\n5\n40\n2\n"
                             "0\nTEXT\n8\n1\n10\n5\n20\n5\n"
                             "0\nENDSEC\n0\nEOF\n";

// A drawing of many parts: `parts` squares on their own layers, each with one corner left open by 0.002
// (a near miss each), and of every kind passed over some, so that the read's summary is long too.
std::string bigDrawing(int parts)
{
    std::ostringstream drawing;
    drawing << "0\nSECTION\n2\nENTITIES\n";
    const auto line = [&drawing](int layer, double x1, double y1, double x2, double y2) {
        drawing << "0\nLINE\n8\nL" << layer << "\n10\n"
                << x1 << "\n20\n"
                << y1 << "\n11\n"
                << x2 << "\n21\n"
                << y2 << "\n";
    };
    for (int part = 0; part < parts; ++part) {
        const double x = 30.0 * (part % 40), y = 30.0 * (part / 40);
        line(part, x, y, x + 20, y);
        line(part, x + 20, y, x + 20, y + 20);
        line(part, x + 20, y + 20, x, y + 20);
        line(part, x, y + 20, x, y + 0.002);
    }
    for (const char* kind :
         {"TEXT", "MTEXT", "SPLINE", "ELLIPSE", "HATCH", "DIMENSION", "POINT", "SOLID", "INSERT", "LWPOLYLINE"})
        for (int copy = 0; copy < 3; ++copy)
            drawing << "0\n" << kind << "\n8\n0\n10\n1\n20\n1\n";
    drawing << "0\nENDSEC\n0\nEOF\n";
    return drawing.str();
}

std::string fileText(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

struct Session {
    testing::FakeClock clock;
    testing::FakeSerialLine line{clock};
    testing::FakeSleeper sleeper{clock};
    SharedState state;
    testing::FakeFileSystem files;
    testing::ScriptedMessageBox messages;
    testing::ScriptedFileDialog dialog;
    testing::FakeOptionsStore store; // dxfcut.ini
    testing::FakeSheetWriter sheets;
    testing::FakeSheetPrinter printer;
    std::unique_ptr<Form1> window;

    explicit Session(std::map<std::string, std::string> ini = {})
    {
        state.StartFolder = "/work";
        files.files["/work/MAIN.txt"] = "";
        files.files["/drawings/part.dxf"] = kDrawing;
        store.entries = std::move(ini);
        window = std::make_unique<Form1>(
            state, Ports{files, messages, dialog, line, sleeper, &store, &sheets, &printer}, "/home/operator", "/work");
        window->show();
    }
    QPushButton* button(const char* name) { return window->findChild<QPushButton*>(name); }
    QStringList listLines()
    {
        auto* view = window->findChild<QListView*>("List1");
        return qobject_cast<QStringListModel*>(view->model())->stringList();
    }
    QLabel* statusLabel() { return window->findChild<QLabel*>("statusMessage"); }
    QString status() { return statusLabel()->text(); }
    QString details() { return statusLabel()->toolTip(); }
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
        QCOMPARE(session.details(),
                 QString("已讀取 CIRCLE 1、LINE 1;略過 TEXT 1\n切割 22.566、空跑 8.602\n傳輸約 2 秒\n"
                         "切割約 23 秒(估計)"));
        QVERIFY2(session.status().startsWith("切割 22.566、空跑 8.602;切割約 23 秒(估計)"),
                 qPrintable(session.status()));
        QCOMPARE(session.window->windowTitle(), QString("dxfcut - part.dxf"));
        QCOMPARE(session.dialog.requests.at(0).title, std::string("選擇欲載入之檔案"));
        QCOMPARE(session.dialog.requests.at(0).initialFolder, std::string("/home/operator"));
        QCOMPARE(session.files.files["/work/TRY1.txt"], std::string("1 LINE 0,0,1000,0\r\n1 CIRCLE 500,500,200\r\n"));
    }

    // 列印工作單 after a read: the sheet of that job into the PDF the dialog names, beside the drawing; on the
    // printer instead once there is one; not offered after a read that failed.
    void theJobSheetOfAReadGoesIntoAPdfOrOnThePrinter()
    {
        Session session;
        QCOMPARE(session.button("PrintJobSheet")->text(), QString("列印工作單"));
        QVERIFY(!session.enabled("PrintJobSheet"));
        session.dialog.answers = {"/drawings/part.dxf", "/drawings/part.pdf"};
        QTest::mouseClick(session.button("Command2"), Qt::LeftButton);
        QVERIFY(session.enabled("PrintJobSheet"));
        QTest::mouseClick(session.button("PrintJobSheet"), Qt::LeftButton);
        QCOMPARE(session.dialog.newFileRequests.size(), std::size_t(1));
        QCOMPARE(session.dialog.newFileRequests[0].initialFolder, std::string("/drawings/part.pdf"));
        QCOMPARE(session.files.files["/drawings/part.pdf"], std::string("%PDF-1.4 工作單 1"));
        QCOMPARE(session.sheets.sheets.size(), std::size_t(1));
        const SheetContent& sheet = session.sheets.sheets[0];
        // The figures the status bar gives for this read.
        const auto value = [&sheet](const std::string& label) {
            for (const SheetSection& section : sheet.below)
                for (const SheetRow& row : section.rows)
                    if (row.label == label)
                        return row.value;
            return std::string("(none)");
        };
        QCOMPARE(value("切割長度"), std::string("22.566"));
        QCOMPARE(value("空跑長度"), std::string("8.602"));
        QCOMPARE(value("略過"), std::string("TEXT 1"));
        QCOMPARE(sheet.above.at(0).rows.at(0).value, std::string("/drawings/part.dxf"));
        QVERIFY(session.messages.shown.empty());

        // The window paints the same sheet into a real PDF: text in an embedded font that maps back to
        // characters, so that the Chinese can be searched.
        const std::optional<std::string> pdf = PdfSheetWriter().pdf(sheet);
        QVERIFY(pdf && pdf->rfind("%PDF-", 0) == 0);
        QVERIFY(pdf->find("/FontFile2") != std::string::npos);
        QVERIFY(pdf->find("/ToUnicode") != std::string::npos);

        session.printer.present = true;
        QTest::mouseClick(session.button("PrintJobSheet"), Qt::LeftButton);
        QCOMPARE(session.printer.printed.size(), std::size_t(1));
        QCOMPARE(session.dialog.newFileRequests.size(), std::size_t(1)); // no file asked for

        session.dialog.answers = {"/drawings/missing.dxf"};
        QTest::mouseClick(session.button("Command2"), Qt::LeftButton);
        QVERIFY2(session.status().startsWith("讀取失敗"), qPrintable(session.status()));
        QVERIFY(!session.enabled("PrintJobSheet"));
    }

    void theStatusBarShowsWhatFitsAndTheWholeReportIsOneClickAway()
    {
        const struct {
            const char* name;
            std::string drawing;
            int nearMisses;
        } rows[] = {{"bracket", fileText(DXFCUT_EXAMPLES_DIR "/bracket.dxf"), 0}, {"big", bigDrawing(400), 400}};
        for (const auto& row : rows) {
            Session session;
            QVERIFY2(!row.drawing.empty(), row.name);
            session.files.files["/drawings/drawing.dxf"] = row.drawing;
            session.dialog.answers = {"/drawings/drawing.dxf"};
            QTest::mouseClick(session.button("Command2"), Qt::LeftButton);
            QApplication::processEvents(); // the status bar lays itself out
            QLabel* label = session.statusLabel();
            const QString shown = session.status();
            QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(shown) <= label->contentsRect().width(), row.name);
            QVERIFY2(label->geometry().right() < session.window->findChild<QLabel*>("statusDate")->x(), row.name);
            // The most important figures come first: the lengths and the cutting time are on show.
            QVERIFY2(shown.startsWith("切割 ") && shown.contains("切割約"), qPrintable(shown));
            if (row.nearMisses > 0)
                QVERIFY2(shown.contains(QString("%1 處端點接近但未接合").arg(row.nearMisses)), qPrintable(shown));

            // 詳細 shows the whole report: every figure of the line and each near miss.
            session.button("statusDetails")->click();
            QCOMPARE(session.messages.shown.size(), std::size_t(1));
            const QString details = QString::fromStdString(session.messages.shown[0].text);
            QCOMPARE(details, session.details());
            for (const char* figure : {"已讀取 ", "切割 ", "傳輸約 ", "切割約 "})
                QVERIFY2(details.contains(figure), figure);
            QCOMPARE(details.count(" 與 "), row.nearMisses);
            if (row.nearMisses > 0)
                QVERIFY(details.contains("略過 ") && details.contains("(勾選「"));
        }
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

    void theLastFolderAndTheRecentDrawingsAreKeptInDxfcutIni()
    {
        Session first;
        first.files.files["/drawings/old/other.dxf"] = kDrawing;
        for (const char* drawing : {"/drawings/old/other.dxf", "/drawings/part.dxf"}) {
            first.dialog.answers = {drawing};
            QTest::mouseClick(first.button("Command2"), Qt::LeftButton);
        }
        QCOMPARE(first.dialog.requests.at(1).initialFolder, std::string("/drawings/old")); // the last one's
        QCOMPARE(first.store.entries["last_folder"], std::string("/drawings"));
        QCOMPARE(first.store.entries["recent_1"], std::string("/drawings/part.dxf"));
        QCOMPARE(first.store.entries["recent_2"], std::string("/drawings/old/other.dxf"));

        // The next run opens the file choice where the last drawing was and offers those that still exist.
        std::map<std::string, std::string> ini = first.store.entries;
        ini["recent_2"] = "/drawings/gone.dxf";
        ini["recent_3"] = "/drawings/old/other.dxf";
        Session next(ini);
        next.files.files["/drawings/old/other.dxf"] = kDrawing;
        const std::vector<std::string> offered{"/drawings/part.dxf", "/drawings/old/other.dxf"};
        QVERIFY(next.window->recentDrawings() == offered);
        QMenu* menu = next.window->findChild<QToolButton*>("RecentDrawings")->menu();
        emit menu->aboutToShow();
        QCOMPARE(menu->actions().size(), 2);
        QCOMPARE(menu->actions().at(1)->text(), QString("/drawings/old/other.dxf"));
        menu->actions().at(1)->trigger(); // read as if chosen, without the dialog
        QVERIFY(next.dialog.requests.empty());
        QCOMPARE(next.state.DrawingFileName, std::string("/drawings/old/other.dxf"));
        QVERIFY(next.listLines().contains("MA 10,0"));
        QCOMPARE(next.store.entries["recent_1"], std::string("/drawings/old/other.dxf"));
        QCOMPARE(next.store.entries["last_folder"], std::string("/drawings/old"));
        next.dialog.answers = {std::nullopt};
        QTest::mouseClick(next.button("Command2"), Qt::LeftButton);
        QCOMPARE(next.dialog.requests.at(0).initialFolder, std::string("/drawings/old"));
    }

    void theHistorySitsInTheIniFileBesideTheAdvancedOptions()
    {
        QTemporaryDir folder;
        const std::string path = (folder.path() + "/dxfcut.ini").toStdString();
        QtOptionsStore store(path);
        DrawingHistory history;
        rememberDrawing(history, "/drawings/part.dxf", true);
        QVERIFY(saveDrawingHistory(store, history));
        AdvancedOptions options;
        options.polylines = true;
        QVERIFY(saveOptions(store, options)); // the options' save keeps the history, and the other way round
        QVERIFY(saveDrawingHistory(store, history));
        QtOptionsStore again(path);
        QCOMPARE(loadDrawingHistory(again).recent, history.recent);
        QCOMPARE(loadDrawingHistory(again).lastFolder, std::string("/drawings"));
        QVERIFY(loadOptions(again).options.polylines);
    }

    void aDroppedDrawingIsReadAsIfChosen()
    {
        Session session;
        QMimeData text;
        text.setUrls({QUrl::fromLocalFile("/drawings/notes.txt")});
        QDragEnterEvent refused(QPoint(50, 200), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(session.window.get(), &refused);
        QVERIFY(!refused.isAccepted());

        QMimeData drawing;
        drawing.setUrls({QUrl::fromLocalFile("/drawings/notes.txt"), QUrl::fromLocalFile("/drawings/part.dxf")});
        QDragEnterEvent enter(QPoint(50, 200), Qt::CopyAction, &drawing, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(session.window.get(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(50, 200), Qt::CopyAction, &drawing, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(session.window.get(), &drop);
        QVERIFY(session.dialog.requests.empty());
        QCOMPARE(session.state.DrawingFileName, std::string("/drawings/part.dxf"));
        QVERIFY(session.listLines().contains("MA 10,0"));
        QVERIFY(session.enabled("Command1"));
    }

    void ctrlOChoosesAndReadsAndF5ReadsTheSameDrawingAgain()
    {
        Session session;
        QVERIFY(QTest::qWaitForWindowActive(session.window.get()));
        QTest::keyClick(session.window.get(), Qt::Key_F5); // nothing read yet: nothing to read again
        QVERIFY(session.dialog.requests.empty());
        QCOMPARE(session.listLines(), QStringList());

        session.dialog.answers = {"/drawings/part.dxf"};
        QTest::keyClick(session.window.get(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(session.dialog.requests.size(), std::size_t(1));
        QVERIFY(session.listLines().contains("MA 10,0"));

        // The drawing changed on disk: F5 reads it again without asking.
        session.files.files["/drawings/part.dxf"] = "0\nSECTION\n2\nENTITIES\n"
                                                    "0\nLINE\n8\n1\n10\n0\n20\n0\n11\n30\n21\n0\n"
                                                    "0\nENDSEC\n0\nEOF\n";
        QTest::keyClick(session.window.get(), Qt::Key_F5);
        QCOMPARE(session.dialog.requests.size(), std::size_t(1));
        QVERIFY(session.listLines().contains("MA 30,0"));

        // While the upload window is open the drawing stays as it is.
        QTest::mouseClick(session.button("Command1"), Qt::LeftButton);
        session.files.files["/drawings/part.dxf"] = kDrawing;
        session.window->activateWindow(); // its keys reach it, and are refused
        QVERIFY(QTest::qWaitForWindowActive(session.window.get()));
        QTest::keyClick(session.window.get(), Qt::Key_F5);
        QTest::keyClick(session.window.get(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(session.dialog.requests.size(), std::size_t(1));
        QVERIFY(session.listLines().contains("MA 30,0"));
        session.window->upload()->close();
    }

    void theUploadWindowsMessagesStandOverIt()
    {
        testing::FakeClock clock;
        testing::FakeSerialLine line{clock};
        testing::FakeSleeper sleeper{clock};
        SharedState state;
        state.StartFolder = "/work";
        testing::FakeFileSystem files;
        files.files["/work/MAIN.txt"] = "";
        QtMessageBox messages;
        testing::ScriptedFileDialog dialog; // cancelled: the read failed, so 上傳 refuses with a message
        Form1 window(state, Ports{files, messages, dialog, line, sleeper}, "/home/operator", "/work");
        messages.setParent(&window);
        window.show();
        QTest::mouseClick(window.findChild<QPushButton*>("Command2"), Qt::LeftButton);
        QTest::mouseClick(window.findChild<QPushButton*>("Command1"), Qt::LeftButton);
        UploadWindow* upload = window.upload();
        upload->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(upload));

        QWidget* over = nullptr;
        QString text;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            over = box->parentWidget();
            text = box->text();
            box->accept();
        });
        upload->Command1->click();
        QCOMPARE(text, QString("上次讀取失敗,沒有可上傳的切割程式"));
        QCOMPARE(over, static_cast<QWidget*>(upload));
        upload->close();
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
        const QImage unchosen = image(); // opened on 全圖
        session.dialog.answers = {"/drawings/part.dxf"};
        QTest::mouseClick(session.button("Command2"), Qt::LeftButton);
        QCOMPARE(image(), unchosen); // the same drawing again: 全圖 of the same plan

        preview->findChild<QRadioButton*>("Option1_4")->click();
        const QImage first = image();
        session.dialog.answers = {"/drawings/other.dxf"};
        QTest::mouseClick(session.button("Command2"), Qt::LeftButton);
        const QImage afterRead = image();
        QVERIFY(afterRead != first);
        preview->findChild<QRadioButton*>("Option1_4")->click(); // what choosing the view anew draws
        QCOMPARE(image(), afterRead);
    }

    void thePreviewMarksWhatTheDuplicateRemovalLeftOut()
    {
        const auto cyanPixels = [](const QImage& picture) {
            int count = 0;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    count += picture.pixelColor(x, y) == QColor(0, 255, 255) ? 1 : 0;
            return count;
        };
        for (const bool on : {false, true}) {
            Session session;
            session.state.Options.removeDuplicates = on;
            session.files.files["/drawings/twice.dxf"] = "0\nSECTION\n2\nENTITIES\n"
                                                         "0\nLINE\n8\n1\n10\n0\n20\n0\n11\n10\n21\n0\n"
                                                         "0\nLINE\n8\n1\n10\n10\n20\n0\n11\n0\n21\n0\n"
                                                         "0\nENDSEC\n0\nEOF\n";
            session.dialog.answers = {"/drawings/twice.dxf"};
            QTest::mouseClick(session.button("Command2"), Qt::LeftButton);
            QCOMPARE(session.status().contains("重複線段:移除 1 段"), on);
            QTest::mouseClick(session.button("Command4"), Qt::LeftButton);
            PreviewWindow* preview = session.window->preview();
            preview->findChild<QRadioButton*>("Option1_4")->click();
            const int marked = cyanPixels(preview->picture()->canvas().image());
            QVERIFY2(on ? marked > 0 : marked == 0, qPrintable(QString::number(marked)));
        }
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
