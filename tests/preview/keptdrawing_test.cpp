// A kept drawing on the Qt canvas: put down again, it leaves the pixels drawing it a line at a time would.
#include "fakes/scriptedmessagebox.h"
#include "imagecanvas.h"
#include "keptdrawing.h"
#include "ordermarks.h"
#include "pathrenderer.h"

#include <QtTest>

#include <cmath>
#include <random>

using namespace dxfcut;

namespace {

// Hands every line to the canvas underneath one at a time, as the preview drew before it kept drawings.
class OneLineAtATime : public Canvas {
public:
    explicit OneLineAtATime(Canvas& canvas) : m_canvas(canvas) {}
    void clear() override { m_canvas.clear(); }
    void line(float x1, float y1, float x2, float y2, Colour colour) override { m_canvas.line(x1, y1, x2, y2, colour); }
    void arc(float x, float y, float radius, float startRadians, float endRadians, Colour colour) override
    {
        m_canvas.arc(x, y, radius, startRadians, endRadians, colour);
    }
    void text(float x, float y, const std::string& text, Colour colour) override { m_canvas.text(x, y, text, colour); }

private:
    Canvas& m_canvas;
};

// Arcs of every kind of sweep (through 0 degrees, reversed, whole and tiny), lines, circles and travels.
WorkingList arcsAndLines()
{
    WorkingList plan("List6");
    for (const char* record :
         {"UP", "ARC 0,0,1000,0,90,0,1000,1000,0", "ARC 0,0,1000,270,45,707.1,707.1,0,-1000,B",
          "LINE 0,-1000,-3000,-2500", "ARC -3000,0,2500,270,270.5,-2978.2,-2500,-3000,-2500", "UP",
          "CIRCLE 2500,2500,700", "UP", "ARC 4000,-3000,333.3,10.25,350.75,4327.9,-3054.4,4327.9,-2945.6",
          "LINE 4327.9,-3054.4,4327.9,-5000,B", "UP", "CIRCLE -2000,3000,12.5", "UP"})
        plan.append(record);
    return plan;
}

// What the area holds before the plan is drawn: a kept drawing must leave it where it draws nothing.
void underlay(Canvas& canvas)
{
    for (float at = 0; at < 9000; at += 250) {
        canvas.line(at, 0, at, 8000, {0, 0, 255});
        canvas.line(0, at, 8000, at * 0.5f, {0, 255, 0});
    }
    canvas.text(4000, 4000, "88", {255, 255, 255});
}

QImage drawnDirectly(const WorkingList& plan, ViewState view, bool marks, QSize size = QSize(569, 507))
{
    ImageCanvas canvas(size, 1.0 / 15);
    underlay(canvas);
    OneLineAtATime oneByOne(canvas);
    testing::ScriptedMessageBox messages;
    顯示(plan, view, oneByOne, messages);
    if (marks)
        drawOrderMarks(plan, view, oneByOne);
    return canvas.image().copy();
}

struct Kept {
    KeptDrawing path;
    KeptDrawing marks;
    int drawn = 0; // times the plan itself was drawn into the recording

    QImage draw(const WorkingList& plan, ViewState view, bool withMarks, QSize size = QSize(569, 507))
    {
        ImageCanvas canvas(size, 1.0 / 15);
        underlay(canvas);
        testing::ScriptedMessageBox messages;
        path.draw(plan, view, canvas, [&](Canvas& recording) {
            ++drawn;
            顯示(plan, view, recording, messages);
        });
        if (withMarks)
            marks.draw(plan, view, canvas, [&](Canvas& recording) { drawOrderMarks(plan, view, recording); });
        return canvas.image().copy();
    }
};

// Arcs of random centres, radii from a fraction of a pixel to past the area, and sweeps from a sliver to
// nearly whole, on whole and on fractional degrees, each with a line from its end: many steps of an arc lie
// within one pixel, and every arc's steps join end to start.
WorkingList randomArcs()
{
    WorkingList plan("List6");
    std::mt19937 random(9);
    const auto uniform = [&random](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    };
    for (int arc = 0; arc < 150; ++arc) {
        const double x = uniform(-6000, 6000), y = uniform(-6000, 6000);
        const double radius = std::exp(uniform(std::log(2.0), std::log(9000.0)));
        const double start = arc % 3 == 0 ? uniform(0, 360) : std::floor(uniform(0, 360));
        const double end = std::fmod(start + uniform(0.3, 359), 360);
        const double radians = end * M_PI / 180;
        const QString endX = QString::number(x + radius * std::cos(radians), 'f', 2);
        const QString endY = QString::number(y + radius * std::sin(radians), 'f', 2);
        plan.append("UP");
        plan.append(QString("ARC %1,%2,%3,%4,%5,%6,%7,%6,%7")
                        .arg(x, 0, 'f', 2)
                        .arg(y, 0, 'f', 2)
                        .arg(radius, 0, 'f', 2)
                        .arg(start, 0, 'g', 12)
                        .arg(end, 0, 'g', 12)
                        .arg(endX, endY)
                        .toStdString());
        plan.append(QString("LINE %1,%2,0,0").arg(endX, endY).toStdString());
    }
    plan.append("UP");
    return plan;
}

ViewState viewOf(int quadrant, double scale, double offsetX, double offsetY)
{
    ViewState view;
    view.QuadrantMode = quadrant;
    view.ViewScale = scale;
    view.offsetX = offsetX;
    view.offsetY = offsetY;
    return view;
}

} // namespace

class KeptDrawingTest : public QObject {
    Q_OBJECT
private slots:
    void replayedDrawingsHaveThePixelsOfDirectOnes_data()
    {
        QTest::addColumn<int>("quadrant");
        QTest::addColumn<double>("scale");
        QTest::addColumn<double>("offsetX");
        QTest::addColumn<double>("offsetY");
        QTest::addColumn<bool>("marks");
        QTest::newRow("all four quadrants") << 5 << 0.5 << 0.0 << 0.0 << false;
        QTest::newRow("with the order marks") << 5 << 0.5 << 0.0 << 0.0 << true;
        QTest::newRow("first quadrant, dragged") << 1 << 0.9 << -1234.5 << 3210.25 << true;
        QTest::newRow("third quadrant, zoomed in") << 3 << 2.0736 << 0.0 << 0.0 << false;
        QTest::newRow("zoomed far out") << 5 << 0.0123 << 17.0 << -3.0 << true;
    }
    void replayedDrawingsHaveThePixelsOfDirectOnes()
    {
        QFETCH(int, quadrant);
        QFETCH(double, scale);
        QFETCH(double, offsetX);
        QFETCH(double, offsetY);
        QFETCH(bool, marks);
        const WorkingList plan = arcsAndLines();
        const ViewState view = viewOf(quadrant, scale, offsetX, offsetY);
        const QImage direct = drawnDirectly(plan, view, marks);
        Kept kept;
        QCOMPARE(kept.draw(plan, view, marks), direct); // drawn into the recording, then replayed
        QCOMPARE(kept.draw(plan, view, marks), direct); // replayed only
        QCOMPARE(kept.drawn, 1);
        QVERIFY(direct != drawnDirectly(WorkingList("List6"), view, marks)); // the plan shows at all
    }

    // Kept drawings reach the area in batches of joined lines; a line at a time is the judge, to the pixel.
    void randomArcsHaveThePixelsOfDirectOnes_data()
    {
        QTest::addColumn<int>("quadrant");
        QTest::addColumn<double>("scale");
        QTest::addColumn<bool>("marks");
        QTest::newRow("zoomed far out") << 5 << 0.0123 << true;
        QTest::newRow("whole drawing") << 5 << 0.05 << false;
        QTest::newRow("half") << 1 << 0.5 << true;
        QTest::newRow("zoomed in") << 3 << 2.0736 << false;
        QTest::newRow("zoomed far in") << 2 << 7.3 << false;
    }
    void randomArcsHaveThePixelsOfDirectOnes()
    {
        QFETCH(int, quadrant);
        QFETCH(double, scale);
        QFETCH(bool, marks);
        const WorkingList plan = randomArcs();
        const ViewState view = viewOf(quadrant, scale, 0, 0);
        const QImage direct = drawnDirectly(plan, view, marks);
        Kept kept;
        QCOMPARE(kept.draw(plan, view, marks), direct);
        QVERIFY(direct != drawnDirectly(WorkingList("List6"), view, marks));
    }

    void aChangedPlanOrViewIsDrawnAnew()
    {
        WorkingList plan = arcsAndLines();
        const ViewState view = viewOf(5, 0.5, 0, 0);
        Kept kept;
        kept.draw(plan, view, true);
        plan.replace(1, "ARC 0,0,1500,0,90,0,1500,1500,0");
        QCOMPARE(kept.draw(plan, view, true), drawnDirectly(plan, view, true));
        QCOMPARE(kept.drawn, 2);
        for (const ViewState& changed : {viewOf(5, 0.6, 0, 0), viewOf(2, 0.6, 0, 0), viewOf(2, 0.6, 1, 0),
                                         viewOf(2, 0.6, 1, -0.0), viewOf(2, 0.6, 1, 2)}) {
            const int before = kept.drawn;
            QCOMPARE(kept.draw(plan, changed, true), drawnDirectly(plan, changed, true));
            QCOMPARE(kept.drawn, before + 1);
        }
        // The same plan and view on a larger area, where the plan reaches past the image of the old size.
        const ViewState large = viewOf(5, 3, 0, 0);
        kept.draw(plan, large, true);
        QCOMPARE(kept.draw(plan, large, true, QSize(1200, 1100)), drawnDirectly(plan, large, true, QSize(1200, 1100)));
    }
};

QTEST_MAIN(KeptDrawingTest)
#include "keptdrawing_test.moc"
