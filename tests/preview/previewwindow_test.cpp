// DISP on the screen: where the colours of a drawn plan land in pixels, the icons, tab order, repaints.
#include "previewwindowfixture.h"

#include <QPushButton>
#include <QRadioButton>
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
        Window preview({});
        QCOMPARE(preview.window->windowTitle(), QString("Form1"));
        QCOMPARE(preview.window->objectName(), QString("DISP"));
        for (const char* name : {"Option1_0", "Option1_1", "Option1_2", "Option1_3", "Option1_4"})
            QVERIFY2(!preview.window->findChild<QRadioButton*>(name)->isChecked(), name);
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
        preview.messages.answers = {MessageResponse::Ok, MessageResponse::Ok, MessageResponse::Cancel};
        QTest::mouseClick(preview.window->findChild<QPushButton*>("Command3"), Qt::LeftButton);
        QCOMPARE(preview.messages.shown.size(), std::size_t(3));
        QVERIFY(preview.colourNear(250, 8000, kRed));
        QVERIFY(!preview.colourNear(750, 7625, kYellow)); // the travel to the circle was not reached
        QVERIFY(!preview.colourNear(1250, 7500, kRed));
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
};

QTEST_MAIN(PreviewWindowTest)
#include "previewwindow_test.moc"
