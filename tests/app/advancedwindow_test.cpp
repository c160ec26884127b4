// 進階設定 on the screen: its fields, 確定 and 取消, dxfcut.ini through QSettings, and its button on Form1.
#include "advancedwindow.h"
#include "mainwindow.h"
#include "qtoptionsstore.h"

#include "fakes/fakeclock.h"
#include "fakes/fakefilesystem.h"
#include "fakes/fakeserialline.h"
#include "fakes/scriptedfiledialog.h"
#include "fakes/scriptedmessagebox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <sys/stat.h>

using namespace dxfcut;

namespace {

struct Settings {
    QTemporaryDir folder;
    std::string path = (folder.path() + "/dxfcut.ini").toStdString();
    QtOptionsStore store{path};
    AdvancedOptions options;
    testing::ScriptedMessageBox messages;

    std::unique_ptr<AdvancedWindow> open()
    {
        auto window = std::make_unique<AdvancedWindow>(options, &store, messages, nullptr);
        window->show();
        return window;
    }
    QString fileText()
    {
        QFile file(QString::fromStdString(path));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
};

template <typename Widget>
Widget* child(QWidget* window, const char* name)
{
    return window->findChild<Widget*>(name);
}

// Saves what the operator would see when DXFCUT_TEST_GRABS names a folder, to look at by eye.
void saveGrab(QWidget* window, const char* name)
{
    const QString folder = qEnvironmentVariable("DXFCUT_TEST_GRABS");
    if (!folder.isEmpty())
        window->grab().save(folder + "/" + name + ".png");
}

} // namespace

class AdvancedWindowTest : public QObject {
    Q_OBJECT
private slots:
    void theFieldsShowTheOptionsInForce()
    {
        Settings settings;
        settings.options.blocks = true;
        settings.options.tolerance = 0.00001;
        const auto window = settings.open();
        QCOMPARE(window->windowTitle(), QString("進階設定"));
        QVERIFY(!child<QCheckBox>(window.get(), "Polylines")->isChecked());
        QVERIFY(child<QCheckBox>(window.get(), "Blocks")->isChecked());
        QVERIFY(!child<QCheckBox>(window.get(), "ShortestTravel")->isChecked());
        QVERIFY(!child<QCheckBox>(window.get(), "InsideFirst")->isChecked());
        QCOMPARE(child<QLineEdit>(window.get(), "Tolerance")->text(), QString("0.00001"));
        saveGrab(window.get(), "advanced");
    }

    void confirmTakesTheOptionsAndKeepsThemInTheFile()
    {
        Settings settings;
        const auto window = settings.open();
        child<QCheckBox>(window.get(), "Polylines")->setChecked(true);
        child<QCheckBox>(window.get(), "InsideFirst")->setChecked(true);
        child<QLineEdit>(window.get(), "Tolerance")->setText("0.002");
        QTest::mouseClick(child<QPushButton>(window.get(), "Confirm"), Qt::LeftButton);
        QCOMPARE(window->result(), int(QDialog::Accepted));
        AdvancedOptions expected;
        expected.polylines = true;
        expected.insideFirst = true;
        expected.tolerance = 0.002;
        QVERIFY(settings.options == expected);
        QVERIFY(settings.messages.shown.empty());
        // A file an operator can read: one key per line under [General].
        const QString text = settings.fileText();
        for (const char* line :
             {"polylines=true", "blocks=false", "shortest_travel=false", "inside_first=true", "tolerance=0.002"})
            QVERIFY2(text.contains(line), qPrintable(text));
        // The next start of the program reads them back.
        QtOptionsStore again(settings.path);
        QVERIFY(loadOptions(again).options == expected);
    }

    void theCurvesBoxKeepsTheCurveToleranceOfTheFile()
    {
        Settings settings;
        settings.options.curves = true;
        settings.options.curveTolerance = 0.5;
        const auto window = settings.open();
        QVERIFY(child<QCheckBox>(window.get(), "Curves")->isChecked());
        child<QCheckBox>(window.get(), "Curves")->setChecked(false);
        QTest::mouseClick(child<QPushButton>(window.get(), "Confirm"), Qt::LeftButton);
        QCOMPARE(window->result(), int(QDialog::Accepted));
        QVERIFY(!settings.options.curves);
        QCOMPARE(settings.options.curveTolerance, 0.5);
        const QString text = settings.fileText();
        for (const char* line : {"curves=false", "curve_tolerance=0.5"})
            QVERIFY2(text.contains(line), qPrintable(text));
    }

    void aToleranceOutOfRangeKeepsTheWindowOpenAndChangesNothing()
    {
        Settings settings;
        const auto window = settings.open();
        child<QCheckBox>(window.get(), "Blocks")->setChecked(true);
        child<QLineEdit>(window.get(), "Tolerance")->setText("0.5");
        QTest::mouseClick(child<QPushButton>(window.get(), "Confirm"), Qt::LeftButton);
        QVERIFY(window->isVisible());
        QCOMPARE(settings.messages.shown.size(), std::size_t(1));
        QCOMPARE(settings.messages.shown[0].title, std::string("訊息"));
        QVERIFY(settings.options == AdvancedOptions{});
        QVERIFY(!QFile::exists(QString::fromStdString(settings.path)));
    }

    void theLeadsBoxShowsAndKeepsItsLengthsAndShape()
    {
        Settings settings;
        settings.options.leadIn = 2;
        const auto window = settings.open();
        auto* leadIn = child<QLineEdit>(window.get(), "LeadIn");
        auto* shape = child<QComboBox>(window.get(), "LeadType");
        auto* overcut = child<QLineEdit>(window.get(), "Overcut");
        QVERIFY(leadIn && shape && overcut && child<QGroupBox>(window.get(), "Leads"));
        QCOMPARE(leadIn->text(), QString("2"));
        QCOMPARE(shape->currentIndex(), 0);
        shape->setCurrentIndex(1);
        overcut->setText("0.5");
        QTest::mouseClick(child<QPushButton>(window.get(), "Confirm"), Qt::LeftButton);
        QVERIFY(settings.options.leadShape == LeadShape::Arc);
        QCOMPARE(settings.options.overcut, 0.5);
        const QString text = settings.fileText();
        QVERIFY2(text.contains("lead_in=2") && text.contains("lead_type=arc") && text.contains("overcut=0.5"),
                 qPrintable(text));
    }

    void aLeadOutOfRangeKeepsTheWindowOpen()
    {
        Settings settings;
        const auto window = settings.open();
        child<QLineEdit>(window.get(), "LeadIn")->setText("-3");
        QTest::mouseClick(child<QPushButton>(window.get(), "Confirm"), Qt::LeftButton);
        QVERIFY(window->isVisible());
        QCOMPARE(settings.messages.shown.size(), std::size_t(1));
        QVERIFY(settings.options == AdvancedOptions{});
    }

    void theUnitAndDuplicateBoxesShowAndKeepTheirOptions()
    {
        Settings settings;
        settings.options.removeDuplicates = true;
        const auto window = settings.open();
        auto* toMillimetres = child<QCheckBox>(window.get(), "ToMillimetres");
        auto* removeDuplicates = child<QCheckBox>(window.get(), "RemoveDuplicates");
        QVERIFY(toMillimetres && removeDuplicates);
        QVERIFY(toMillimetres->text().startsWith("換算為公釐"));
        QVERIFY(removeDuplicates->text().startsWith("移除重複線段"));
        QVERIFY(!toMillimetres->isChecked());
        QVERIFY(removeDuplicates->isChecked());
        toMillimetres->setChecked(true);
        removeDuplicates->setChecked(false);
        QTest::mouseClick(child<QPushButton>(window.get(), "Confirm"), Qt::LeftButton);
        QVERIFY(settings.options.toMillimetres);
        QVERIFY(!settings.options.removeDuplicates);
        const QString text = settings.fileText();
        QVERIFY2(text.contains("to_mm=true") && text.contains("remove_duplicates=false"), qPrintable(text));
    }

    void theKerfAndTheDirectionAreTakenAndABadWidthKeepsTheWindowOpen()
    {
        Settings settings;
        settings.options.direction = CutDirection::OuterCounterClockwise;
        const auto window = settings.open();
        QCOMPARE(child<QComboBox>(window.get(), "Direction")->currentText(), QString("外側逆時針、內側順時針"));
        QCOMPARE(child<QLineEdit>(window.get(), "KerfWidth")->text(), QString("0.2"));
        child<QCheckBox>(window.get(), "Kerf")->setChecked(true);
        child<QLineEdit>(window.get(), "KerfWidth")->setText("-1");
        QTest::mouseClick(child<QPushButton>(window.get(), "Confirm"), Qt::LeftButton);
        QVERIFY(window->isVisible());
        QCOMPARE(settings.messages.shown.size(), std::size_t(1));
        QVERIFY2(settings.messages.shown[0].text.find("0.001 到 100") != std::string::npos,
                 settings.messages.shown[0].text.c_str());
        QVERIFY(!settings.options.kerf);

        child<QLineEdit>(window.get(), "KerfWidth")->setText("1.5");
        child<QComboBox>(window.get(), "Direction")->setCurrentIndex(1);
        QTest::mouseClick(child<QPushButton>(window.get(), "Confirm"), Qt::LeftButton);
        QCOMPARE(window->result(), int(QDialog::Accepted));
        QVERIFY(settings.options.kerf);
        QCOMPARE(settings.options.kerfWidth, 1.5);
        QVERIFY(settings.options.direction == CutDirection::OuterClockwise);
        const QString text = settings.fileText();
        for (const char* line : {"kerf=true", "kerf_width=1.5", "direction=cw"})
            QVERIFY2(text.contains(line), qPrintable(text));
    }

    void cancelChangesNothing()
    {
        Settings settings;
        const auto window = settings.open();
        child<QCheckBox>(window.get(), "ShortestTravel")->setChecked(true);
        QTest::mouseClick(child<QPushButton>(window.get(), "Cancel"), Qt::LeftButton);
        QCOMPARE(window->result(), int(QDialog::Rejected));
        QVERIFY(settings.options == AdvancedOptions{});
        QVERIFY(!QFile::exists(QString::fromStdString(settings.path)));
    }

    void aMissingFileGivesTheDefaults()
    {
        Settings settings;
        QVERIFY(loadOptions(settings.store).options == AdvancedOptions{});
        QVERIFY(loadOptions(settings.store).rejected.empty());
    }

    // A FIFO with no writer in the file's place would block the window from opening; a link to a device
    // would be read without end. Neither is read (the defaults hold, at once) nor written through.
    void aFileThatIsNoRegularFileIsNeitherReadNorWritten()
    {
        for (const char* kind : {"fifo", "/dev/urandom"}) {
            Settings settings;
            if (QByteArray(kind) == "fifo")
                QVERIFY(::mkfifo(settings.path.c_str(), 0600) == 0);
            else
                QVERIFY(QFile::link(kind, QString::fromStdString(settings.path)));
            QElapsedTimer timer;
            timer.start();
            QVERIFY(loadOptions(settings.store).options == AdvancedOptions{});
            QVERIFY(!settings.store.write({{"polylines", "1"}}));
            QVERIFY(timer.elapsed() < 1000);
        }
    }

    void aFileThatCannotBeWrittenIsNamedAndTheOptionsHoldForThisRun()
    {
        Settings settings;
        QVERIFY(QDir().mkpath(QString::fromStdString(settings.path))); // a folder where the file should go
        const auto window = settings.open();
        child<QCheckBox>(window.get(), "Polylines")->setChecked(true);
        QTest::mouseClick(child<QPushButton>(window.get(), "Confirm"), Qt::LeftButton);
        QVERIFY(settings.options.polylines);
        QCOMPARE(settings.messages.shown.size(), std::size_t(1));
        QVERIFY(settings.messages.shown[0].text.find(settings.path) != std::string::npos);
    }

    void theMainWindowOpensItFromAButtonRightOfTheEndButton()
    {
        testing::FakeClock clock;
        testing::FakeSerialLine line{clock};
        testing::FakeSleeper sleeper{clock};
        SharedState state;
        testing::FakeFileSystem files;
        testing::ScriptedMessageBox messages;
        testing::ScriptedFileDialog dialog;
        Settings settings;
        Form1 window(state, {files, messages, dialog, line, sleeper, &settings.store}, "/home/operator", "/work");
        window.show();
        auto* advanced = child<QPushButton>(&window, "AdvancedSettings");
        QCOMPARE(advanced->text(), QString("進階設定"));
        const QRect end = child<QPushButton>(&window, "Command3")->geometry();
        QCOMPARE(advanced->geometry().top(), end.top());
        QCOMPARE(advanced->geometry().size(), end.size());
        QVERIFY(advanced->geometry().left() > end.right());
        QVERIFY(advanced->isEnabled()); // unlike upload and preview, it needs no drawing

        // The window is modal: answer it once it is up.
        QTimer::singleShot(0, [] {
            auto* shown = qobject_cast<AdvancedWindow*>(QApplication::activeModalWidget());
            QVERIFY(shown != nullptr);
            child<QCheckBox>(shown, "ShortestTravel")->setChecked(true);
            QTest::mouseClick(child<QPushButton>(shown, "Confirm"), Qt::LeftButton);
        });
        QTest::mouseClick(advanced, Qt::LeftButton);
        QVERIFY(state.Options.shortestTravel);
        QVERIFY(settings.fileText().contains("shortest_travel=true"));
        QCOMPARE(child<QLabel>(&window, "statusMessage")->text(), QString("進階設定已更新,重新讀取圖檔後生效"));
        saveGrab(&window, "form1");
    }
};

QTEST_MAIN(AdvancedWindowTest)
#include "advancedwindow_test.moc"
