// A kept drawing on the Qt canvas: put down again, it leaves the pixels drawing it a line at a time would.
#include "fakes/scriptedmessagebox.h"
#include "imagecanvas.h"
#include "keptdrawing.h"
#include "ordermarks.h"
#include "pathrenderer.h"

#include <QtTest>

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
