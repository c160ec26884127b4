// The job sheet painted on an A4 page of any paint device: a PDF file or a printer.
#include "sheetpainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dxfcut {
namespace {

constexpr double kMarginMillimetres = 15;
constexpr double kPictureMillimetres = 105; // the picture's box, high; as wide as the page allows
constexpr double kGapMillimetres = 4;
constexpr double kColumnGapMillimetres = 8;
constexpr double kTitlePoints = 16;
constexpr double kTextPoints = 8.5;
constexpr double kMarkPoints = 6;
// A picture unit is 0.751875 twips wide and 0.815625 twips high, as on the screen.
constexpr double kUnitWidth = 0.751875;
constexpr double kUnitHeight = 0.815625;

// Debian's Chinese fonts, Traditional first; any one of them keeps the characters as text in a PDF.
QFont sheetFont(double points, bool bold = false)
{
    QFont font;
    font.setFamilies({"AR PL UMing TW", "AR PL UMing TW MBE", "Noto Sans CJK TC", "Noto Serif CJK TC"});
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QColor qColour(Colour colour)
{
    return QColor(colour.red, colour.green, colour.blue);
}

QString text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

class PagePainter {
public:
    PagePainter(QPainter& painter, const QRectF& page, double pixelsPerMillimetre)
        : m_painter(painter), m_millimetre(pixelsPerMillimetre),
          m_content(page.adjusted(mm(kMarginMillimetres), mm(kMarginMillimetres), -mm(kMarginMillimetres),
                                  -mm(kMarginMillimetres)))
    {
    }

    void paint(const SheetContent& sheet)
    {
        double top = m_content.top();
        m_painter.setFont(sheetFont(kTitlePoints, true));
        const QFontMetricsF title(m_painter.font(), m_painter.device());
        m_painter.setPen(Qt::black);
        m_painter.drawText(QPointF(m_content.left(), top + title.ascent()), text(sheet.title));
        top += title.height() + mm(kGapMillimetres) / 2;
        for (const SheetSection& section : sheet.above)
            top = paintSection(section, m_content.left(), m_content.width(), top);
        top += mm(kGapMillimetres) / 2;
        const QRectF box(m_content.left(), top, m_content.width(), mm(kPictureMillimetres));
        paintPicture(sheet.picture, box);
        paintColumns(sheet.below, box.bottom() + mm(kGapMillimetres));
    }

private:
    double mm(double millimetres) const { return millimetres * m_millimetre; }

    // Sections one under another in two columns: the second starts once the first holds half of them by
    // height, or sooner when the next section would run off the page.
    void paintColumns(const std::vector<SheetSection>& sections, double top)
    {
        const double width = (m_content.width() - mm(kColumnGapMillimetres)) / 2;
        double total = 0;
        for (const SheetSection& section : sections)
            total += sectionHeight(section) + mm(kGapMillimetres) / 2;
        double left = m_content.left();
        double y = top;
        for (const SheetSection& section : sections) {
            const bool firstColumn = left == m_content.left();
            if (firstColumn && y > top && (y - top >= total / 2 || y + sectionHeight(section) > m_content.bottom())) {
                left += width + mm(kColumnGapMillimetres);
                y = top;
            }
            y = paintSection(section, left, width, y) + mm(kGapMillimetres) / 2;
        }
    }

    double lineHeight() const { return QFontMetricsF(sheetFont(kTextPoints), m_painter.device()).lineSpacing(); }

    double sectionHeight(const SheetSection& section) const
    {
        return lineHeight() * static_cast<double>(section.rows.size() + (section.heading.empty() ? 0 : 1));
    }

    // The heading in bold, then each row's label and its value in a column of their own; returns where
    // the next line goes.
    double paintSection(const SheetSection& section, double left, double width, double top)
    {
        const QFont plain = sheetFont(kTextPoints);
        const QFontMetricsF metrics(plain, m_painter.device());
        double y = top;
        m_painter.setPen(Qt::black);
        if (!section.heading.empty()) {
            m_painter.setFont(sheetFont(kTextPoints, true));
            m_painter.drawText(QPointF(left, y + metrics.ascent()), text(section.heading));
            y += metrics.lineSpacing();
        }
        m_painter.setFont(plain);
        double labels = 0;
        for (const SheetRow& row : section.rows)
            labels = std::max(labels, metrics.horizontalAdvance(text(row.label)));
        const double valueLeft = left + labels + mm(3);
        for (const SheetRow& row : section.rows) {
            const double baseline = y + metrics.ascent();
            if (!row.label.empty())
                m_painter.drawText(QPointF(left, baseline), text(row.label));
            const double start = row.label.empty() ? left + mm(3) : valueLeft;
            const QString value =
                metrics.elidedText(text(row.value), Qt::ElideMiddle, std::max(0.0, left + width - start));
            m_painter.drawText(QPointF(start, baseline), value);
            y += metrics.lineSpacing();
        }
        return y;
    }

    // The picture's units kept in their screen proportions, as large as the box takes, centred in it.
    void paintPicture(const SheetPicture& picture, const QRectF& box)
    {
        m_painter.setPen(QPen(QColor(160, 160, 160), mm(0.2)));
        m_painter.drawRect(box);
        const double scale =
            std::min(box.width() / (picture.width() * kUnitWidth), box.height() / (picture.height() * kUnitHeight));
        const double across = scale * kUnitWidth, down = scale * kUnitHeight;
        const QPointF origin(box.center().x() - picture.width() * across / 2,
                             box.center().y() - picture.height() * down / 2);
        const auto at = [&](double x, double y) { return origin + QPointF(x * across, y * down); };
        m_painter.save();
        m_painter.setClipRect(box);
        m_painter.setRenderHint(QPainter::Antialiasing);
        m_painter.setFont(sheetFont(kMarkPoints));
        for (const SheetPicture::Shape& shape : picture.shapes())
            paintShape(shape, at, across);
        m_painter.restore();
    }

    template <typename Mapping>
    void paintShape(const SheetPicture::Shape& shape, const Mapping& at, double across)
    {
        m_painter.setPen(QPen(qColour(shape.colour), mm(0.25), Qt::SolidLine, Qt::RoundCap));
        switch (shape.kind) {
        case SheetPicture::Shape::Line: m_painter.drawLine(at(shape.a, shape.b), at(shape.c, shape.d)); break;
        case SheetPicture::Shape::Arc: {
            double span = shape.e - shape.d;
            if (span < 0)
                span += 2 * std::numbers::pi;
            const double r = shape.c * across; // counted in horizontal units, so circles stay round
            const QPointF centre = at(shape.a, shape.b);
            const auto sixteenths = [](double radians) {
                return static_cast<int>(std::lround(radians * 180 / std::numbers::pi * 16));
            };
            m_painter.drawArc(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), sixteenths(shape.d),
                              sixteenths(span));
            break;
        }
        case SheetPicture::Shape::Text: m_painter.drawText(at(shape.a, shape.b), text(shape.text)); break;
        }
    }

    QPainter& m_painter;
    double m_millimetre;
    QRectF m_content;
};

} // namespace

void paintSheet(QPainter& painter, const QRectF& page, double pixelsPerMillimetre, const SheetContent& sheet)
{
    PagePainter(painter, page, pixelsPerMillimetre).paint(sheet);
}

} // namespace dxfcut
