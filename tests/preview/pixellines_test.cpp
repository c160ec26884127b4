// The preview's own one-pixel lines against Qt's painter drawing each line alone: the same pixels, every one.
#include "fakes/scriptedmessagebox.h"
#include "imagecanvas.h"
#include "pixellines.h"
#include "previewcolours.h"
#include "previewcontrols.h"

#include <QtTest>

#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <optional>
#include <random>
#include <vector>

using namespace dxfcut;

namespace {

constexpr std::uint32_t kRed = 0xFFFF0000;

// Qt's raster painter with the pen the preview drew with before it wrote its own lines.
class QtPen {
public:
    explicit QtPen(QImage& image) : m_painter(&image)
    {
        m_painter.setRenderHint(QPainter::Antialiasing, false);
        m_painter.setPen(QPen(QColor(255, 0, 0), 0));
    }
    void draw(double x1, double y1, double x2, double y2) { m_painter.drawLine(QPointF(x1, y1), QPointF(x2, y2)); }

private:
    QPainter m_painter;
};

PixelArea areaOf(QImage& image)
{
    return {reinterpret_cast<std::uint32_t*>(image.bits()), image.width(), image.height(),
            image.bytesPerLine() / static_cast<qsizetype>(sizeof(std::uint32_t))};
}

QString where(double x1, double y1, double x2, double y2)
{
    return QString("(%1, %2) to (%3, %4)")
        .arg(x1, 0, 'g', 17)
        .arg(y1, 0, 'g', 17)
        .arg(x2, 0, 'g', 17)
        .arg(y2, 0, 'g', 17);
}

// The kinds of line that exercise the stepping's corners: the first and last pixel, the 26.6 truncation, the
// choice of axis, the cut at the area's edge.
enum class Kind {
    SubPixel,
    TinyFraction,
    FewPixels,
    Across,
    OnFixedPoints,
    AlongAxes,
    Point,
    OneEndFar,
    BothFar,
    Mapped
};

struct LineEnds {
    double x1, y1, x2, y2;
};

class LineMaker {
public:
    LineMaker(int seed, int width, int height) : m_random(static_cast<unsigned>(seed)), m_w(width), m_h(height) {}

    LineEnds make(Kind kind)
    {
        const double x = uniform(-2, m_w + 2), y = uniform(-2, m_h + 2);
        switch (kind) {
        case Kind::SubPixel: return {x, y, x + uniform(-1, 1), y + uniform(-1, 1)};
        case Kind::TinyFraction: return {x, y, x + uniform(-0.05, 0.05), y + uniform(-0.05, 0.05)};
        case Kind::FewPixels: return {x, y, x + uniform(-8, 8), y + uniform(-8, 8)};
        case Kind::Across:
            return {uniform(-m_w, 2 * m_w), uniform(-m_h, 2 * m_h), uniform(-m_w, 2 * m_w), uniform(-m_h, 2 * m_h)};
        case Kind::OnFixedPoints:
            return {grid(x, 64), grid(y, 64), grid(uniform(-2, m_w + 2), 2), grid(uniform(-2, m_h + 2), 2)};
        case Kind::AlongAxes: {
            const double length = uniform(-9, 9);
            return m_random() % 2 ? LineEnds{x, y, x + length, y} : LineEnds{x, y, x, y + length};
        }
        case Kind::Point: {
            const double px = m_random() % 2 ? grid(x, 2) : x, py = m_random() % 2 ? grid(y, 2) : y;
            return {px, py, px, py};
        }
        case Kind::OneEndFar: return {uniform(-1e9, 1e9), uniform(-1e9, 1e9), x, y};
        case Kind::BothFar: return {uniform(-1e7, 1e7), y, uniform(-1e7, 1e7), y + uniform(-30, 30)};
        case Kind::Mapped: {
            // Picture units in single precision, to pixels as the canvas maps them.
            const double across = 0.751875 / 15, down = 0.815625 / 15;
            const auto fx = static_cast<float>(x / across), fy = static_cast<float>(y / down);
            const auto tx = static_cast<float>(fx + uniform(-40, 40)), ty = static_cast<float>(fy + uniform(-40, 40));
            return {fx * across, fy * down, tx * across, ty * down};
        }
        }
        return {};
    }

private:
    double uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(m_random); }
    static double grid(double value, double steps) { return std::round(value * steps) / steps; }

    std::mt19937_64 m_random;
    int m_w, m_h;
};

// Draws on the image what the painter drew on its own, and compares: the first line whose pixels differ.
std::optional<QString> firstDifference(const std::vector<LineEnds>& lines, QSize size)
{
    QImage painted(size, QImage::Format_RGB32), written(size, QImage::Format_RGB32);
    QtPen pen(painted);
    for (const LineEnds& line : lines) {
        painted.fill(Qt::black);
        written.fill(Qt::black);
        pen.draw(line.x1, line.y1, line.x2, line.y2);
        if (!drawPixelLine(areaOf(written), line.x1, line.y1, line.x2, line.y2, kRed))
            return "left to the painter: " + where(line.x1, line.y1, line.x2, line.y2);
        if (std::memcmp(painted.constBits(), written.constBits(), static_cast<std::size_t>(written.sizeInBytes())) != 0)
            return where(line.x1, line.y1, line.x2, line.y2);
    }
    return std::nullopt;
}

// Arcs in picture units as CIR makes them (a degree a step, or random steps back and forth), with now and
// then a step of no length or a jump elsewhere, so that most lines start where the one before ended.
std::vector<CanvasLine> joinedLines(std::mt19937_64& random, QSize size, double across, double down)
{
    const auto uniform = [&random](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    };
    const double x = uniform(-20, size.width() + 20) / across, y = uniform(-20, size.height() + 20) / down;
    const double radius = std::exp(uniform(std::log(0.05), std::log(60.0))) / across;
    const bool degreeSteps = random() % 3 == 0;
    double angle = uniform(0, 360);
    const auto at = [&] {
        const double radians = angle * std::numbers::pi / 180;
        return CanvasLine{static_cast<float>(x + radius * std::cos(radians)),
                          static_cast<float>(y - radius * std::sin(radians)), 0, 0};
    };
    std::vector<CanvasLine> lines;
    CanvasLine from = at();
    for (auto steps = 1 + random() % 200; steps > 0; --steps) {
        angle += degreeSteps ? 1 : uniform(-3, 3);
        const CanvasLine to = random() % 50 == 0 ? from : at();
        lines.push_back({from.x1, from.y1, to.x1, to.y1});
        from = random() % 40 == 0 ? CanvasLine{static_cast<float>(uniform(-20, size.width() + 20) / across),
                                               static_cast<float>(uniform(-20, size.height() + 20) / down), 0, 0}
                                  : to;
    }
    return lines;
}

// Random arcs (fractions of a pixel to past the area, whole and fractional degrees), lines and circles.
WorkingList randomPlan(int seed)
{
    WorkingList plan("List6");
    std::mt19937 random(static_cast<unsigned>(seed));
    const auto uniform = [&random](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    };
    for (int figure = 0; figure < 120; ++figure) {
        const double x = uniform(-6000, 6000), y = uniform(-6000, 6000);
        const double radius = std::exp(uniform(std::log(2.0), std::log(9000.0)));
        plan.append("UP");
        if (figure % 10 == 0) {
            plan.append(
                QString("CIRCLE %1,%2,%3").arg(x, 0, 'f', 2).arg(y, 0, 'f', 2).arg(radius, 0, 'f', 2).toStdString());
            continue;
        }
        const double start = figure % 3 == 0 ? uniform(0, 360) : std::floor(uniform(0, 360));
        const double end = std::fmod(start + uniform(0.3, 359), 360);
        const double radians = end * std::numbers::pi / 180;
        const QString endX = QString::number(x + radius * std::cos(radians), 'f', 2);
        const QString endY = QString::number(y + radius * std::sin(radians), 'f', 2);
        plan.append(QString("ARC %1,%2,%3,%4,%5,%6,%7,%6,%7")
                        .arg(x, 0, 'f', 2)
                        .arg(y, 0, 'f', 2)
                        .arg(radius, 0, 'f', 2)
                        .arg(start, 0, 'g', 12)
                        .arg(end, 0, 'g', 12)
                        .arg(endX, endY)
                        .toStdString());
        plan.append(QString("LINE %1,%2,%3,%4")
                        .arg(endX, endY)
                        .arg(uniform(-6000, 6000), 0, 'f', 2)
                        .arg(uniform(-6000, 6000), 0, 'f', 2)
                        .toStdString());
    }
    plan.append("UP");
    return plan;
}

// The preview's canvas as it was before it wrote its own lines: every line drawn alone by Qt's painter, and
// arcs and texts as the image canvas draws them.
class PainterCanvas : public Canvas {
public:
    explicit PainterCanvas(QSize size) : m_image(size, QImage::Format_RGB32) { m_image.fill(ImageCanvas::kBackground); }

    void clear() override
    {
        m_painter.reset();
        m_image.fill(ImageCanvas::kBackground);
    }
    void line(float x1, float y1, float x2, float y2, Colour colour) override
    {
        QPainter& p = painter();
        p.setPen(QPen(QColor(colour.red, colour.green, colour.blue), 0));
        p.drawLine(toPixels(x1, y1), toPixels(x2, y2));
    }
    void arc(float x, float y, float radius, float startRadians, float endRadians, Colour colour) override
    {
        double span = endRadians - startRadians;
        if (span < 0)
            span += 2 * std::numbers::pi;
        const QPointF centre = toPixels(x, y);
        const double r = radius * kAcross;
        const auto sixteenths = [](double radians) {
            return static_cast<int>(std::lround(radians * 180 / std::numbers::pi * 16));
        };
        QPainter& p = painter();
        p.setPen(QPen(QColor(colour.red, colour.green, colour.blue), 0));
        p.drawArc(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), sixteenths(startRadians), sixteenths(span));
    }
    void text(float x, float y, const std::string& text, Colour colour) override
    {
        QPainter& p = painter();
        QFont font = p.font();
        font.setPixelSize(11);
        font.setStyleStrategy(QFont::NoAntialias);
        p.setFont(font);
        p.setPen(QColor(colour.red, colour.green, colour.blue));
        p.drawText(toPixels(x, y), QString::fromStdString(text));
    }
    const QImage& image()
    {
        m_painter.reset();
        return m_image;
    }

private:
    static constexpr double kAcross = 0.751875 * (1.0 / 15), kDown = 0.815625 * (1.0 / 15);
    static QPointF toPixels(double x, double y) { return {x * kAcross, y * kDown}; }
    QPainter& painter()
    {
        if (!m_painter) {
            m_painter = std::make_unique<QPainter>(&m_image);
            m_painter->setRenderHint(QPainter::Antialiasing, false);
        }
        return *m_painter;
    }

    QImage m_image;
    std::unique_ptr<QPainter> m_painter;
};

// The plan's cuts, or the marks over them, show somewhere in the picture.
bool showsThePlan(const QImage& image)
{
    const QRgb cut = qRgb(kCutColour.red, kCutColour.green, kCutColour.blue);
    const QRgb mark = qRgb(kOrderColour.red, kOrderColour.green, kOrderColour.blue);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == cut || image.pixel(x, y) == mark)
                return true;
    return false;
}

// One preview on each canvas, sent the same operations.
struct TwoPreviews {
    explicit TwoPreviews(const WorkingList& shownPlan) : plan(shownPlan)
    {
        for (PreviewControls* controls : {&written, &painted})
            controls->Form_Load();
    }
    template <typename Operation>
    void both(Operation operation)
    {
        operation(written);
        operation(painted);
    }

    const WorkingList& plan;
    testing::ScriptedMessageBox messages;
    ImageCanvas writtenCanvas{QSize(569, 507), 1.0 / 15};
    PainterCanvas paintedCanvas{QSize(569, 507)};
    ViewState writtenView, paintedView;
    PreviewControls written{plan, writtenView, writtenCanvas, messages};
    PreviewControls painted{plan, paintedView, paintedCanvas, messages};
};

} // namespace

class PixelLinesTest : public QObject {
    Q_OBJECT
private slots:
    void eachLineHasThePaintersPixels_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("count");
        QTest::newRow("shorter than a pixel, every way") << int(Kind::SubPixel) << 300000;
        QTest::newRow("a few 26.6 units") << int(Kind::TinyFraction) << 200000;
        QTest::newRow("a few pixels") << int(Kind::FewPixels) << 200000;
        QTest::newRow("across the area and past it") << int(Kind::Across) << 100000;
        QTest::newRow("on 26.6 points and half pixels") << int(Kind::OnFixedPoints) << 200000;
        QTest::newRow("along an axis") << int(Kind::AlongAxes) << 100000;
        QTest::newRow("of no length") << int(Kind::Point) << 100000;
        QTest::newRow("one end far off") << int(Kind::OneEndFar) << 100000;
        QTest::newRow("both ends far off, through the area") << int(Kind::BothFar) << 100000;
        QTest::newRow("picture units mapped as the canvas maps them") << int(Kind::Mapped) << 200000;
    }
    void eachLineHasThePaintersPixels()
    {
        QFETCH(int, kind);
        QFETCH(int, count);
        const QSize size(24, 20); // small, so that many lines reach past its edges
        LineMaker maker(kind + 1, size.width(), size.height());
        std::vector<LineEnds> lines;
        for (int made = 0; made < count; ++made)
            lines.push_back(maker.make(static_cast<Kind>(kind)));
        const std::optional<QString> difference = firstDifference(lines, size);
        QVERIFY2(!difference, qPrintable(difference.value_or("")));
    }

    // A batch of lines, most of them joined end to start, as one call; the painter draws each alone.
    void joinedLinesHaveThePaintersPixels()
    {
        const QSize size(64, 48);
        const double across = 0.751875 / 15, down = 0.815625 / 15;
        QImage painted(size, QImage::Format_RGB32), written(size, QImage::Format_RGB32);
        QtPen pen(painted);
        std::mt19937_64 random(5);
        for (int batch = 0; batch < 6000; ++batch) {
            const std::vector<CanvasLine> lines = joinedLines(random, size, across, down);
            painted.fill(Qt::black);
            written.fill(Qt::black);
            for (const CanvasLine& line : lines)
                pen.draw(line.x1 * across, line.y1 * down, line.x2 * across, line.y2 * down);
            QCOMPARE(drawPixelLines(areaOf(written), lines, across, down, kRed), lines.size());
            QVERIFY2(painted == written, qPrintable(QString("batch %1").arg(batch)));
        }
    }

    // Lines with a coordinate that is no number are left to the painter, untouched; a batch stops at one.
    void linesOfNoNumberAreLeftToThePainter()
    {
        QImage written(QSize(24, 20), QImage::Format_RGB32);
        written.fill(Qt::black);
        const QImage before = written.copy();
        const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
        for (const LineEnds& line :
             {LineEnds{nan, 3, 5, 5}, LineEnds{2, 3, inf, 5}, LineEnds{-inf, -inf, -inf, -inf}, LineEnds{1, 1, 2, nan}})
            QVERIFY(!drawPixelLine(areaOf(written), line.x1, line.y1, line.x2, line.y2, kRed));
        QCOMPARE(written, before);
        const auto nanFloat = std::numeric_limits<float>::quiet_NaN();
        const std::vector<CanvasLine> lines{{20, 20, 200, 200}, {200, 200, nanFloat, 10}, {10, 10, 300, 40}};
        QCOMPARE(drawPixelLines(areaOf(written), lines, 0.05, 0.05, kRed), std::size_t{1});
        QVERIFY(written != before);
    }

    // The whole preview, its drawings kept and drawn anew at every zoom and drag, against Qt's painter
    // drawing every line alone.
    void thePreviewHasThePaintersPixels_data()
    {
        QTest::addColumn<int>("quadrant");
        QTest::addColumn<double>("scale");
        QTest::addColumn<bool>("marks");
        QTest::newRow("all four, far out") << 5 << 0.0123 << false;
        QTest::newRow("all four, far out, marked") << 5 << 0.0123 << true;
        QTest::newRow("whole drawing") << 5 << 0.05 << false;
        QTest::newRow("first quadrant, marked") << 1 << 0.31 << true;
        QTest::newRow("second quadrant") << 2 << 0.9 << false;
        QTest::newRow("third quadrant, zoomed in, marked") << 3 << 2.0736 << true;
        QTest::newRow("fourth quadrant, far in") << 4 << 7.3 << false;
    }
    void thePreviewHasThePaintersPixels()
    {
        QFETCH(int, quadrant);
        QFETCH(double, scale);
        QFETCH(bool, marks);
        const WorkingList plan = randomPlan(quadrant * 7 + (marks ? 1 : 0));
        TwoPreviews previews(plan);
        previews.writtenView.ViewScale = previews.paintedView.ViewScale = scale;
        previews.both([&](PreviewControls& controls) {
            controls.setOrderMarks(marks);
            controls.chooseQuadrant(quadrant - 1);
        });
        std::mt19937 random(static_cast<unsigned>(quadrant));
        const auto uniform = [&random](double low, double high) {
            return std::uniform_real_distribution<double>(low, high)(random);
        };
        for (int move = 0; move < 12; ++move) {
            const double x = uniform(0, 11000), y = uniform(0, 9000), dx = uniform(-300, 300), dy = uniform(-300, 300);
            const double factor = move % 2 ? kZoomInFactor : 1 / kZoomInFactor;
            previews.both([&](PreviewControls& controls) {
                if (move % 3 == 2)
                    controls.pan(dx, dy);
                else
                    controls.zoomAbout(x, y, factor);
            });
            const QImage written = previews.writtenCanvas.image().copy();
            QVERIFY2(written == previews.paintedCanvas.image(), qPrintable(QString("after move %1").arg(move)));
            QVERIFY(showsThePlan(written));
            previews.both([](PreviewControls& controls) { controls.redrawSelected(); }); // the kept drawing
            QVERIFY(previews.writtenCanvas.image() == written);
        }
    }
};

QTEST_MAIN(PixelLinesTest)
#include "pixellines_test.moc"
