// DISP's ways of looking at the plan, in pixels: 全圖, the wheel about the pointer, the drag, the order marks.
#include "previewwindowfixture.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace dxfcut;

namespace {

constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kBlue = 0xFF0000FF;
constexpr QRgb kWhite = 0xFFFFFFFF;

using Window = testing::PreviewWindowFixture;

} // namespace

class PreviewNavigationTest : public QObject {
    Q_OBJECT
private slots:
    void theNewControlsStandBesideTheOldOnesAndOverlapNothing()
    {
        Window preview({});
        QCOMPARE(preview.child<QPushButton>("Fit")->text(), QString("全圖"));
        QCOMPARE(preview.child<QCheckBox>("OrderMarks")->text(), QString("標示順序"));
        QVERIFY(!preview.child<QCheckBox>("OrderMarks")->isChecked());
        const QRect added[] = {preview.child<QPushButton>("Fit")->geometry(),
                               preview.child<QCheckBox>("OrderMarks")->geometry()};
        QVERIFY(!added[0].intersects(added[1]));
        for (const char* name : {"Command1", "Command2", "Command3", "Command6"})
            for (const QRect& each : added)
                QVERIFY2(!each.intersects(preview.child<QPushButton>(name)->geometry()), name);
        for (const QRect& each : added) {
            QVERIFY(!each.intersects(preview.window->picture()->geometry()));
            QVERIFY(preview.window->rect().contains(each));
        }
    }

    void theFitButtonShowsAPlanTooWideForTheOpeningScale()
    {
        // At 0.5 the line would run to 20000 units, past the area; fitted, 0.95 x 8000 / 40000 = 0.19 and
        // its end lands at 7600.
        Window preview({"UP", "LINE 0,0,40000,0"});
        QTest::mouseClick(preview.child<QPushButton>("Fit"), Qt::LeftButton);
        QVERIFY(preview.child<QRadioButton>("Option1_0")->isChecked());
        QVERIFY(preview.colourNear(100, 8000, kRed));
        QVERIFY(preview.colourNear(7500, 8000, kRed));
        QVERIFY(!preview.colourNear(7800, 8000, kRed));
        preview.saveGrab("fit");
    }

    void theFitButtonChoosesTheQuadrantThePlanLiesIn()
    {
        // Left of the origin and below it: the third quadrant, the origin in the square's top-right corner.
        Window preview({"UP", "CIRCLE -2000,-2000,1000"});
        QTest::mouseClick(preview.child<QPushButton>("Fit"), Qt::LeftButton);
        QVERIFY(preview.child<QRadioButton>("Option1_2")->isChecked());
        // At 0.95 x 8000 / 3000 the circle's left side, plan x -3000, falls on 8000 - 7600 = 400, level with
        // its centre, whose plan y -2000 falls 5066.7 below the top edge.
        QVERIFY(preview.colourNear(400, 5066.67, kRed));
        QVERIFY(preview.colourNear(4000, 0, kBlue));
    }

    void theWheelZoomsAboutThePointer()
    {
        // Mode 1 at 0.5: the line ends at (500, 8000). One notch there: the origin moves 1.2 times as far
        // from it, to -100, and the circle about (1000, 7500) of radius 250 moves to (1100, 7400), radius 300.
        Window preview({"UP", "LINE 0,0,1000,0", "UP", "CIRCLE 2000,1000,500"});
        QTest::mouseClick(preview.child<QRadioButton>("Option1_0"), Qt::LeftButton);
        QVERIFY(preview.colourNear(1250, 7500, kRed));
        QVERIFY(preview.colourNear(0, 4000, kBlue));
        preview.wheel(preview.widgetPoint(500, 8000), 60); // half a notch of a fine wheel: nothing yet
        QCOMPARE(preview.window->controls().view().ViewScale, 0.5);
        preview.wheel(preview.widgetPoint(500, 8000), 60);
        QCOMPARE(preview.window->controls().view().ViewScale, 0.6);
        QVERIFY(preview.colourNear(450, 8000, kRed));
        QVERIFY(preview.colourNear(1400, 7400, kRed));
        QVERIFY(!preview.colourNear(1250, 7500, kRed));
        QVERIFY(!preview.colourNear(0, 4000, kBlue)); // the y axis went out at the left, to x -100
        preview.saveGrab("wheel");
        preview.wheel(preview.widgetPoint(500, 8000), -120); // back out by 0.8: 0.48
        QCOMPARE(preview.window->controls().view().ViewScale, 0.6 * 0.8);
    }

    void aDragMovesThePlanOnceTheButtonIsLetGo()
    {
        Window preview({"UP", "LINE 0,0,1000,0"});
        QTest::mouseClick(preview.child<QRadioButton>("Option1_0"), Qt::LeftButton);
        const QPoint from = preview.widgetPoint(4000, 4000);
        const QPoint to = from + QPoint(40, -20);
        QTest::mousePress(preview.window->picture(), Qt::LeftButton, {}, from);
        QTest::mouseMove(preview.window->picture(), to);
        // While dragging the shown image follows the pointer; the plan is not drawn anew yet.
        const QImage shown = preview.window->picture()->grab().toImage();
        QCOMPARE(shown.pixel(preview.widgetPoint(250, 8000) + QPoint(40, -20)), kRed);
        QVERIFY(preview.colourNear(250, 8000, kRed));
        QTest::mouseRelease(preview.window->picture(), Qt::LeftButton, {}, to);
        // 40 pixels are 40 / (0.751875 / 15) = 798 units across, -20 are -20 / (0.815625 / 15) = -367.8 down.
        const ViewState& view = preview.window->controls().view();
        QVERIFY(qAbs(view.offsetX - 798.0) < 0.1);
        QVERIFY(qAbs(view.offsetY + 367.8) < 0.1);
        QVERIFY(preview.colourNear(1000, 7632.2, kRed));
        QVERIFY(!preview.colourNear(250, 8000, kRed));
        preview.saveGrab("drag");
        // Choosing the quadrant again puts the view back where that quadrant shows it.
        QTest::mouseClick(preview.child<QRadioButton>("Option1_0"), Qt::LeftButton);
        QVERIFY(preview.colourNear(250, 8000, kRed));
    }

    void theOrderMarksShowNumbersAndArrowsInWhite()
    {
        Window preview({"UP", "LINE 0,0,1000,0", "UP", "CIRCLE 2000,1000,500"});
        QTest::mouseClick(preview.child<QRadioButton>("Option1_0"), Qt::LeftButton);
        QVERIFY(!preview.colourNear(250, 8000, kWhite));
        QTest::mouseClick(preview.child<QCheckBox>("OrderMarks"), Qt::LeftButton);
        QVERIFY(preview.colourNear(250, 8000, kWhite));  // the line's arrow, at its middle
        QVERIFY(preview.colourNear(1250, 7500, kWhite)); // the circle's, at its right side
        // The number 1 stands on a baseline 60 units up and right of the line's start: white within the
        // eleven pixels above it.
        const QImage drawn = preview.canvas().image();
        const QPointF baseline = preview.canvas().toPixels(60, 7940);
        int white = 0;
        for (int dy = 1; dy <= 11; ++dy)
            for (int dx = 0; dx < 8; ++dx)
                white +=
                    drawn.pixel(static_cast<int>(baseline.x()) + dx, static_cast<int>(baseline.y()) - dy) == kWhite;
        preview.saveGrab("ordermarks");
        QVERIFY2(white >= 3, qPrintable(QString("%1 white pixels").arg(white)));
        QTest::mouseClick(preview.child<QCheckBox>("OrderMarks"), Qt::LeftButton);
        QVERIFY(!preview.colourNear(250, 8000, kWhite));
    }
};

QTEST_MAIN(PreviewNavigationTest)
#include "previewnavigation_test.moc"
