// The preview's canvas on Qt: draws in picture units into an image that the window paints, so the drawing
// survives being covered and uncovered.
#include "imagecanvas.h"

#include <QFont>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dxfcut {

namespace {

// Nothing but whole pixels ever lands in it: no antialiasing, and every colour opaque.
struct ImagePicture : CanvasPicture {
    QImage image;
};

} // namespace

ImageCanvas::ImageCanvas(QSize pixels, double pixelsPerTwip)
    : ImageCanvas(pixels, pixelsPerTwip, QImage::Format_RGB32, kBackground)
{
}

ImageCanvas::ImageCanvas(QSize pixels, double pixelsPerTwip, QImage::Format format, QRgb background)
    : m_image(pixels, format), m_unitWidth(0.751875 * pixelsPerTwip), m_unitHeight(0.815625 * pixelsPerTwip),
      m_pixelsPerTwip(pixelsPerTwip)
{
    m_image.fill(background);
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

void ImageCanvas::changed()
{
    if (m_changed)
        m_changed();
}

void ImageCanvas::resize(QSize pixels)
{
    m_painter.reset();
    m_image = QImage(pixels, QImage::Format_RGB32);
    m_image.fill(kBackground);
    if (m_changed)
        m_changed();
}

void ImageCanvas::clear()
{
    m_painter.reset();
    // On a picture too: put down, its opaque background covers the area as a clear would.
    m_image.fill(kBackground);
    changed();
}

std::unique_ptr<CanvasPicture> ImageCanvas::keep(const std::function<void(Canvas&)>& draw)
{
    // Drawn straight onto the layer: its lines go into the pixels, not through the painter.
    ImageCanvas layer(m_image.size(), m_pixelsPerTwip, QImage::Format_ARGB32_Premultiplied, 0x00000000);
    draw(layer);
    auto picture = std::make_unique<ImagePicture>();
    picture->image = layer.image();
    return picture;
}

bool ImageCanvas::fits(const CanvasPicture& picture) const
{
    const auto* image = dynamic_cast<const ImagePicture*>(&picture);
    return !image || image->image.size() == m_image.size();
}

void ImageCanvas::place(const CanvasPicture& picture)
{
    const auto* image = dynamic_cast<const ImagePicture*>(&picture);
    if (!image)
        return Canvas::place(picture);
    painter().drawImage(QPointF(0, 0), image->image);
    changed();
}

PixelArea ImageCanvas::pixelArea()
{
    // bits() parts the image from any copy first; a painter already open paints into these same pixels, as
    // it began on an image no copy shared (image() ends the painting before anyone can copy it).
    return {reinterpret_cast<std::uint32_t*>(m_image.bits()), m_image.width(), m_image.height(),
            m_image.bytesPerLine() / static_cast<qsizetype>(sizeof(std::uint32_t))};
}

std::uint32_t ImageCanvas::pixelOf(Colour colour)
{
    return 0xFF000000u | std::uint32_t{colour.red} << 16 | std::uint32_t{colour.green} << 8 |
           std::uint32_t{colour.blue};
}

void ImageCanvas::line(float x1, float y1, float x2, float y2, Colour colour)
{
    const QPointF from = toPixels(x1, y1), to = toPixels(x2, y2);
    if (!drawPixelLine(pixelArea(), from.x(), from.y(), to.x(), to.y(), pixelOf(colour)))
        painterWithPen(colour).drawLine(from, to);
    changed();
}

void ImageCanvas::lines(std::span<const CanvasLine> lines, Colour colour)
{
    while (!lines.empty()) {
        const std::size_t drawn = drawPixelLines(pixelArea(), lines, m_unitWidth, m_unitHeight, pixelOf(colour));
        if (drawn < lines.size()) {
            const CanvasLine& left = lines[drawn];
            painterWithPen(colour).drawLine(toPixels(left.x1, left.y1), toPixels(left.x2, left.y2));
        }
        lines = lines.subspan(std::min(drawn + 1, lines.size()));
    }
    changed();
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
    changed();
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
    changed();
}

} // namespace dxfcut
