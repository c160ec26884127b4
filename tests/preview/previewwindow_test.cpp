// DISP on the screen: where the colours of a drawn plan land in pixels, the icons, tab order, repaints.
#include "previewwindowfixture.h"
#include "restartchoice.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

using namespace dxfcut;

namespace {

using Window = testing::PreviewWindowFixture;

constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kYellow = 0xFFFFFF00;
constexpr QRgb kBlue = 0xFF0000FF;

} // namespace

class PreviewWindowTest : public QObject {
    Q_OBJECT
private slots:
    void titleAndControls()
    {
        Window preview({"UP", "LINE -1000,-1000,-2000,-500"}, true);
        QCOMPARE(preview.window->windowTitle(), QString("Form1"));
        QCOMPARE(preview.window->objectName(), QString("DISP"));
        // It opens on 全圖: the view of the quadrant the plan lies in is chosen and shown chosen.
        QVERIFY(preview.window->findChild<QRadioButton*>("Option1_2")->isChecked());
        QCOMPARE(preview.window->controls().selectedOption(), 2);
        QCOMPARE(preview.window->findChild<QRadioButton*>("Option1_4")->text(), QString("全部相限"));
    }

    void tabOrderRunsAsLaidOut()
    {
        Window preview({});
        QStringList order;
        QWidget* widget = preview.window->picture();
        do {
            if (widget->focusPolicy() & Qt::TabFocus)
                order << widget->objectName();
            widget = widget->nextInFocusChain();
        } while (widget != preview.window->picture());
        const QStringList expected{"Picture1",  "Command6",  "Option1_0", "Option1_1", "Option1_2",
                                   "Option1_3", "Option1_4", "Command1",  "Command2",  "Command3"};
        QCOMPARE(order, expected);
    }

    void theFourRecordPlanLandsWhereThePictureUnitsSay()
    {
        // Mode 1, scale 0.5: the line (0,0)-(1000,0) falls on (0,8000)-(500,8000), the travel to the
        // circle's top on (500,8000)-(1000,7250), the circle about (1000,7500) with radius 250.
        Window preview({"UP", "LINE 0,0,1000,0", "UP", "CIRCLE 2000,1000,500"});
        QTest::mouseClick(preview.window->findChild<QRadioButton*>("Option1_0"), Qt::LeftButton);
        QVERIFY(preview.colourNear(250, 8000, kRed));
        QVERIFY(preview.colourNear(750, 7625, kYellow));
        QVERIFY(preview.colourNear(1250, 7500, kRed));  // the circle's right side
        QVERIFY(preview.colourNear(1000, 7750, kRed));  // its bottom
        QVERIFY(preview.colourNear(0, 4000, kBlue));    // the y axis on the square's left edge
        QVERIFY(preview.colourNear(4000, 8000, kBlue)); // the x axis on its bottom edge
        QVERIFY(!preview.colourNear(1000, 7500, kRed)); // nothing in the circle's middle
        const QPointF corner = preview.window->picture()->canvas().toPixels(8000, 8000);
        QVERIFY(qAbs(corner.x() - 401.0) < 0.1); // 8000 units are 6015 twips across at 96 dpi
        QVERIFY(qAbs(corner.y() - 435.0) < 0.1); // and 6525 twips down
    }

    void theDrawingSurvivesBeingHiddenAndShown()
    {
        Window preview({"UP", "LINE 0,0,1000,0", "UP"});
        QTest::mouseClick(preview.window->findChild<QRadioButton*>("Option1_0"), Qt::LeftButton);
        preview.window->hide();
        preview.window->show();
        const QImage shown = preview.window->picture()->grab().toImage();
        const QPoint inside = preview.window->picture()->contentsRect().topLeft();
        const QPointF at = preview.window->picture()->canvas().toPixels(250, 8000);
        QCOMPARE(shown.pixel(inside + at.toPoint()), kRed);
    }

    void theSequenceButtonDrawsAsTheOperatorAnswers()
    {
        Window preview({"UP", "LINE 0,0,1000,0", "UP", "CIRCLE 2000,1000,500"});
        QTest::mouseClick(preview.window->findChild<QRadioButton*>("Option1_0"), Qt::LeftButton);
        preview.steps.answers = {StepAnswer::Next, StepAnswer::Next, StepAnswer::Stop};
        QTest::mouseClick(preview.window->findChild<QPushButton*>("Command3"), Qt::LeftButton);
        const std::vector<std::pair<int, int>> asked{{1, 4}, {2, 4}, {3, 4}};
        QCOMPARE(preview.steps.asked, asked);
        QVERIFY(preview.colourNear(250, 8000, kRed));
        QVERIFY(!preview.colourNear(750, 7625, kYellow)); // the travel to the circle was not reached
        QVERIFY(!preview.colourNear(1250, 7500, kRed));

        // 全部顯示 at the second step draws the rest at once.
        preview.steps.asked.clear();
        preview.steps.answers = {StepAnswer::Next, StepAnswer::ShowAll};
        QTest::mouseClick(preview.window->findChild<QPushButton*>("Command3"), Qt::LeftButton);
        QCOMPARE(preview.steps.asked.size(), std::size_t(2));
        QVERIFY(preview.colourNear(750, 7625, kYellow));
        QVERIFY(preview.colourNear(1250, 7500, kRed));
        QVERIFY(preview.messages.shown.empty()); // nothing went over the main window's box
    }

    void theStepBoxStandsBesideThePictureNotOverIt()
    {
        Window preview({"UP", "LINE 0,0,1000,0", "UP", "CIRCLE 2000,1000,500"});
        QtStepBox& box = preview.window->ownStepBox();
        QRect boxFrame;
        QString text;
        QWidget* parent = nullptr;
        QTimer::singleShot(0, [&] {
            boxFrame = box.box()->frameGeometry();
            text = box.box()->findChild<QLabel*>("stepText")->text();
            parent = box.box()->parentWidget();
            box.box()->findChild<QPushButton*>("stepNext")->click();
        });
        QCOMPARE(box.ask(1, 4), StepAnswer::Next);
        QTimer::singleShot(0, [&] { box.box()->findChild<QPushButton*>("stepShowAll")->click(); });
        QCOMPARE(box.ask(2, 4), StepAnswer::ShowAll);
        QTimer::singleShot(0, [&] { QTest::keyClick(box.box(), Qt::Key_Escape); });
        QCOMPARE(box.ask(3, 4), StepAnswer::Stop); // Escape is 取消
        box.finished();
        QVERIFY(!box.box()->isVisible());

        QCOMPARE(text, QString("要顯示下一步嗎?\n第 1 / 4 步"));
        QCOMPARE(parent, preview.window.get()); // over the preview, so the main window is not raised
        const QRect picture(preview.window->picture()->mapToGlobal(QPoint(0, 0)), preview.window->picture()->size());
        QVERIFY2(!boxFrame.intersects(picture), qPrintable(QString("box %1,%2 %3x%4")
                                                               .arg(boxFrame.x())
                                                               .arg(boxFrame.y())
                                                               .arg(boxFrame.width())
                                                               .arg(boxFrame.height())));
    }

    void theStepBoxGoesRightOfTheWindowThenLeftThenBesideThePicture()
    {
        const QRect window(300, 100, 700, 580);
        const QRect picture(316, 148, 566, 506); // its right edge 881, 118 pixels short of the window's
        const QSize box(110, 150);
        const struct {
            const char* name;
            QRect screen;
            QPoint expected;
        } rows[] = {
            {"room on the right", QRect(0, 0, 1920, 1080), {1008, 100}},
            {"room on the left only", QRect(0, 0, 1100, 1080), {182, 100}},
            {"no room either side", QRect(250, 0, 800, 1080), {890, 100 + 230 + 8}},
        };
        for (const auto& row : rows) {
            const QPoint at = stepBoxPosition(window, picture, 230, box, row.screen);
            QVERIFY2(at == row.expected, row.name);
            QVERIFY2(!QRect(at, box).intersects(picture), row.name);
        }
    }

    void iconsShowTheirQuadrantInGreen()
    {
        const QRgb green = qRgb(0, 127, 0);
        const QRgb grey = qRgb(191, 191, 191);
        const struct {
            int index;
            QRgb upperRight, upperLeft, lowerLeft, lowerRight;
        } rows[] = {{0, green, grey, grey, grey},
                    {1, grey, green, grey, grey},
                    {2, grey, grey, green, grey},
                    {3, grey, grey, grey, green},
                    {4, green, green, green, green}};
        for (const auto& row : rows) {
            const QImage icon = quadrantIcon(row.index);
            QCOMPARE(icon.size(), QSize(16, 15));
            QCOMPARE(icon.pixel(12, 3), row.upperRight);
            QCOMPARE(icon.pixel(3, 3), row.upperLeft);
            QCOMPARE(icon.pixel(3, 11), row.lowerLeft);
            QCOMPARE(icon.pixel(12, 11), row.lowerRight);
            QCOMPARE(icon.pixel(7, 12), kBlue); // the y axis
            QCOMPARE(icon.pixel(2, 7), kBlue);  // the x axis
        }
    }

    // 點選 and then a click on the circle chooses contour 2; the line before it turns grey, the circle stays
    // red. A click without 點選 chooses nothing; the number box shows the choice and takes a typed one.
    void aClickOrANumberChoosesWhereTheProgramStarts()
    {
        Window preview({"UP", "LINE 0,0,1000,0", "UP", "CIRCLE 2000,1000,500"});
        int restartFrom = 0;
        preview.window->setRestartChoice(&restartFrom);
        QTest::mouseClick(preview.window->findChild<QRadioButton*>("Option1_0"), Qt::LeftButton);
        const QPoint onCircle = preview.widgetPoint(1250, 7500); // its right side
        QTest::mouseClick(preview.window->picture(), Qt::LeftButton, {}, onCircle);
        QCOMPARE(restartFrom, 0);
        QVERIFY(preview.colourNear(250, 8000, kRed));

        QTest::mouseClick(preview.window->restartPick(), Qt::LeftButton);
        QVERIFY(preview.window->restartPick()->isChecked());
        QTest::mouseClick(preview.window->picture(), Qt::LeftButton, {}, onCircle);
        QCOMPARE(restartFrom, 2);
        QVERIFY(!preview.window->restartPick()->isChecked());
        QCOMPARE(preview.window->restartBox()->value(), 2);
        const QRgb grey = qRgb(kBeforeRestartColour.red, kBeforeRestartColour.green, kBeforeRestartColour.blue);
        QVERIFY(preview.colourNear(250, 8000, grey));
        QVERIFY(!preview.colourNear(250, 8000, kRed));
        QVERIFY(preview.colourNear(1250, 7500, kRed));
        preview.saveGrab("restart-from-2");

        // Typed: 1 is the whole plan red again; 3 is past the last contour, refused, and the box shows 1.
        preview.window->restartBox()->setValue(1);
        QCOMPARE(restartFrom, 1);
        QVERIFY(preview.colourNear(250, 8000, kRed));
        preview.window->restartBox()->setValue(3);
        QCOMPARE(restartFrom, 1);
        QCOMPARE(preview.window->restartBox()->value(), 1);
        QCOMPARE(preview.messages.shown.size(), std::size_t(1));
    }
};

QTEST_MAIN(PreviewWindowTest)
#include "previewwindow_test.moc"
