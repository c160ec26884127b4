// The preview's canvas on Qt: draws in picture units into an image that the window paints, so the drawing
// survives being covered and uncovered.
#include "imagecanvas.h"

#include <QFont>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dxfcut {

ImageCanvas::ImageCanvas(QSize pixels, double pixelsPerTwip)
    : m_image(pixels, QImage::Format_RGB32), m_unitWidth(0.751875 * pixelsPerTwip),
      m_unitHeight(0.815625 * pixelsPerTwip)
{
    m_image.fill(kBackground);
}

ImageCanvas::~ImageCanvas() = default;

QPainter& ImageCanvas::painter()
{
    if (!m_painter) {
        m_penColour.reset();
        m_painter = std::make_unique<QPainter>(&m_image);
        m_painter->setRenderHint(QPainter::Antialiasing, false); // one-pixel lines in their exact colour
    }
    return *m_painter;
}

QPainter& ImageCanvas::painterWithPen(Colour colour)
{
    QPainter& p = painter();
    if (m_penColour == colour)
        return p;
    auto pen = std::find_if(m_pens.begin(), m_pens.end(), [colour](const auto& kept) { return kept.first == colour; });
    if (pen == m_pens.end())
        pen = m_pens.insert(m_pens.end(), {colour, QPen(QColor(colour.red, colour.green, colour.blue), 0)});
    p.setPen(pen->second);
    m_penColour = colour;
    return p;
}

const QImage& ImageCanvas::image()
{
    m_painter.reset();
    return m_image;
}

void ImageCanvas::clear()
{
    m_painter.reset();
    m_image.fill(kBackground);
    if (m_changed)
        m_changed();
}

void ImageCanvas::line(float x1, float y1, float x2, float y2, Colour colour)
{
    painterWithPen(colour).drawLine(toPixels(x1, y1), toPixels(x2, y2));
    if (m_changed)
        m_changed();
}

void ImageCanvas::lines(std::span<const CanvasLine> lines, Colour colour)
{
    m_pixelLines.clear();
    for (const CanvasLine& line : lines)
        m_pixelLines.emplace_back(toPixels(line.x1, line.y1), toPixels(line.x2, line.y2));
    painterWithPen(colour).drawLines(m_pixelLines.data(), static_cast<int>(m_pixelLines.size()));
    if (m_changed)
        m_changed();
}

void ImageCanvas::arc(float x, float y, float radius, float startRadians, float endRadians, Colour colour)
{
    double span = endRadians - startRadians;
    if (span < 0)
        span += 2 * std::numbers::pi;
    const QPointF centre = toPixels(x, y);
    const double r = radius * m_unitWidth; // the radius counts in horizontal units, so circles stay round
    QPainter& p = painterWithPen(colour);
    const auto sixteenths = [](double radians) {
        return static_cast<int>(std::lround(radians * 180 / std::numbers::pi * 16));
    };
    p.drawArc(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), sixteenths(startRadians), sixteenths(span));
    if (m_changed)
        m_changed();
}

void ImageCanvas::text(float x, float y, const std::string& text, Colour colour)
{
    QPainter& p = painter();
    QFont font = p.font();
    font.setPixelSize(11);                     // readable beside a one-pixel path, at any zoom
    font.setStyleStrategy(QFont::NoAntialias); // whole pixels in the colour, as the lines are
    p.setFont(font);
    p.setPen(QColor(colour.red, colour.green, colour.blue));
    m_penColour.reset(); // a text pen, not the one-pixel line pen of the cache
    p.drawText(toPixels(x, y), QString::fromStdString(text));
    if (m_changed)
        m_changed();
}

} // namespace dxfcut
