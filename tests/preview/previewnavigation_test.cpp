// DISP's ways of looking at the plan, in pixels: 全圖, the wheel about the pointer, the drag, the order marks.
#include "previewwindowfixture.h"

#include "twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace dxfcut;

namespace {

constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kBlue = 0xFF0000FF;
constexpr QRgb kWhite = 0xFFFFFFFF;

using Window = testing::PreviewWindowFixture;

// The smallest rectangle around every red (cut) and yellow (travel) pixel: the plan as drawn.
QRect drawnPlan(const QImage& image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (const QRgb pixel = image.pixel(x, y); pixel == 0xFFFF0000 || pixel == 0xFFFFFF00)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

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

    void theWindowOpensOnTheWholePlanCentredWithAMargin()
    {
        const struct {
            const char* name;
            std::initializer_list<const char*> records;
            const char* option;
        } rows[] = {
            {"a line too long for the opening scale", {"UP", "LINE 0,0,40000,0"}, "Option1_0"},
            {"a circle left of and below the origin", {"UP", "CIRCLE -2000,-2000,1000"}, "Option1_2"},
            {"a plan across both axes", {"UP", "LINE -3000,-500,1000,2500", "UP", "CIRCLE 500,-800,300"}, "Option1_4"},
        };
        for (const auto& row : rows) {
            for (const bool byButton : {false, true}) {
                Window preview(row.records, !byButton);
                if (byButton) // 全圖 after the view was put back to the opening scale: the same picture
                    QTest::mouseClick(preview.child<QPushButton>("Fit"), Qt::LeftButton);
                QVERIFY2(preview.child<QRadioButton>(row.option)->isChecked(), row.name);
                const QImage drawn = preview.image();
                const QRect plan = drawnPlan(drawn);
                QVERIFY2(!plan.isEmpty(), row.name);
                // The plan's middle on the picture's middle, within two pixels; at least 5 % all round,
                // less a pixel; one side filling 90 % of the picture, within two pixels.
                const QSizeF size = drawn.size();
                QVERIFY2(qAbs((plan.left() + plan.right()) / 2.0 - (size.width() - 1) / 2) <= 2, row.name);
                QVERIFY2(qAbs((plan.top() + plan.bottom()) / 2.0 - (size.height() - 1) / 2) <= 2, row.name);
                QVERIFY2(plan.left() >= 0.05 * size.width() - 1 && plan.top() >= 0.05 * size.height() - 1, row.name);
                QVERIFY2(plan.right() <= 0.95 * size.width() && plan.bottom() <= 0.95 * size.height(), row.name);
                const double filled = std::max(plan.width() / size.width(), plan.height() / size.height());
                QVERIFY2(qAbs(filled - 0.9) * std::max(size.width(), size.height()) <= 2, row.name);
            }
        }
    }

    void thePointerShowsItsDrawingPointAndAnIconChoosesItsQuadrant()
    {
        Window preview({"UP", "LINE 0,0,1000,0"});
        QLabel* pointer = preview.child<QLabel>("pointerText");
        // Mode 1 at 0.5: the picture point (1000, 7000) is the drawing point (20, 20), as 2000 plan units.
        QTest::mouseClick(preview.child<QRadioButton>("Option1_0"), Qt::LeftButton);
        const QPoint pixel = preview.widgetPoint(1000, 7000);
        QMouseEvent move(QEvent::MouseMove, pixel, preview.window->picture()->mapToGlobal(pixel), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(preview.window->picture(), &move);
        const QStringList shown = pointer->text().split('\n');
        QCOMPARE(shown.size(), 2);
        // Within the pixel the point falls in: at 0.5 a pixel is about 20 picture units, 0.4 drawing units.
        QVERIFY2(qAbs(shown[0].mid(2).toDouble() - 20) < 0.4, qPrintable(pointer->text()));
        QVERIFY2(qAbs(shown[1].mid(2).toDouble() - 20) < 0.4, qPrintable(pointer->text()));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(preview.window->picture(), &leave);
        QCOMPARE(pointer->text(), QString());
        QVERIFY(!pointer->geometry().intersects(preview.window->picture()->geometry()));

        for (int index = 0; index < 5; ++index) {
            QTest::mouseClick(preview.child<QLabel>(qPrintable(QString("Picture2_%1").arg(index))), Qt::LeftButton);
            QVERIFY(preview.child<QRadioButton>(qPrintable(QString("Option1_%1").arg(index)))->isChecked());
            QCOMPARE(preview.view.QuadrantMode, index + 1);
        }
    }

    void thePictureFollowsTheWindowsSize()
    {
        Window preview({"UP", "LINE 0,0,40000,0"}, true);
        const QSize start = preview.window->size();
        QCOMPARE(preview.window->minimumSize(), start); // the twips layout is the smallest
        const QRect option = preview.child<QRadioButton>("Option1_0")->geometry();
        preview.window->resize(start + QSize(300, 200));
        QTRY_COMPARE(preview.window->size(), start + QSize(300, 200));
        QCOMPARE(preview.image().size(), preview.window->picture()->contentsRect().size());
        QCOMPARE(preview.window->picture()->width() - 300, twipsToPixels(8535, preview.window.get()));
        QCOMPARE(preview.child<QRadioButton>("Option1_0")->geometry(), option.translated(300, 0));
        // Still as 全圖 left it: fitted anew, the line across 90 % of the wider picture.
        const QRect plan = drawnPlan(preview.image());
        QVERIFY(qAbs(plan.width() - 0.9 * preview.image().width()) <= 2);
        // The scale bar stands in white over the picture's lower left, not in the drawing itself.
        const QImage shown = preview.window->picture()->grab().toImage();
        const QRect corner(0, shown.height() - 30, shown.width() / 3, 30);
        const auto whitePixels = [&corner](const QImage& image) {
            int white = 0;
            for (int y = corner.top(); y <= corner.bottom(); ++y)
                for (int x = corner.left(); x <= corner.right(); ++x)
                    white += image.pixel(x, y) == kWhite ? 1 : 0;
            return white;
        };
        QVERIFY2(whitePixels(shown) >= 20, qPrintable(QString::number(whitePixels(shown))));
        QCOMPARE(whitePixels(preview.image()), 0);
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

    void aClickOnACutChoosesAStartAndTheChosenStartIsAGreenDot()
    {
        Window preview({"UP", "LINE 0,0,1000,0", "UP"});
        QTest::mouseClick(preview.child<QRadioButton>("Option1_0"), Qt::LeftButton);
        std::vector<Point> chosen;
        preview.window->setStartChoice([&chosen](Point start) { chosen.push_back(start); });
        // Mode 1 at 0.5: the line runs from (0, 8000) to (500, 8000); a click just below its middle.
        QTest::mouseClick(preview.window->picture(), Qt::LeftButton, {}, preview.widgetPoint(250, 8040));
        QCOMPARE(chosen.size(), std::size_t(1));
        // On the line itself, within the pixel the click fell on (a pixel is 40 plan units at this scale).
        QVERIFY(qAbs(chosen[0].x - 500) < 40 && chosen[0].y == 0);
        QTest::mouseClick(preview.window->picture(), Qt::LeftButton, {}, preview.widgetPoint(2000, 2000));
        QCOMPARE(chosen.size(), std::size_t(1)); // far from every cut: nothing chosen
        // A drag that ends where a click would choose moves the view and chooses nothing.
        const QPoint from = preview.widgetPoint(250, 8000);
        QTest::mousePress(preview.window->picture(), Qt::LeftButton, {}, from + QPoint(0, -30));
        QTest::mouseMove(preview.window->picture(), from);
        QTest::mouseRelease(preview.window->picture(), Qt::LeftButton, {}, from);
        QCOMPARE(chosen.size(), std::size_t(1));

        const QRgb green = qRgb(0, 255, 0);
        QTest::mouseClick(preview.child<QRadioButton>("Option1_0"), Qt::LeftButton);
        QVERIFY(!preview.colourNear(250, 8000, green));
        const std::vector<Point> starts = {{500, 0}};
        preview.window->setChosenStarts(&starts);
        preview.window->redraw();
        QVERIFY(preview.colourNear(250, 8000, green));
    }
};

QTEST_MAIN(PreviewNavigationTest)
#include "previewnavigation_test.moc"
