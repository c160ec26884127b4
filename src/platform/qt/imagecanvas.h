// The preview's canvas on Qt: draws in picture units into an image that the window paints, so the drawing
// survives being covered and uncovered.
#pragma once

#include "canvas.h"
#include "pixellines.h"

#include <QImage>
#include <QPainter>
#include <QPen>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace dxfcut {

class ImageCanvas : public Canvas {
public:
    // `pixelsPerTwip`: 1/15 at 96 dpi. One picture unit is 0.751875 twips wide and 0.815625 twips high.
    ImageCanvas(QSize pixels, double pixelsPerTwip);
    ~ImageCanvas() override;

    void clear() override;
    void line(float x1, float y1, float x2, float y2, Colour colour) override;
    void lines(std::span<const CanvasLine> lines, Colour colour) override;
    void arc(float x, float y, float radius, float startRadians, float endRadians, Colour colour) override;
    void text(float x, float y, const std::string& text, Colour colour) override;
    // A picture is an image of the area's size, clear where the drawing left nothing: put down, it leaves
    // the pixels drawing again would, since every pixel drawn is drawn in its full colour.
    std::unique_ptr<CanvasPicture> keep(const std::function<void(Canvas&)>& draw) override;
    void place(const CanvasPicture& picture) override;
    bool fits(const CanvasPicture& picture) const override;

    // The image as drawn so far; ends the painting that is under way so that every line is in it.
    const QImage& image();
    QPointF toPixels(double x, double y) const { return {x * m_unitWidth, y * m_unitHeight}; }
    QPointF toPicture(QPointF pixels) const { return {pixels.x() / m_unitWidth, pixels.y() / m_unitHeight}; }
    // A new size in pixels, for a picture that grew or shrank with its window: the image starts cleared.
    void resize(QSize pixels);
    // Called after every change, so the window repaints while the step-by-step box waits for the operator.
    void setChangedHandler(std::function<void()> changed) { m_changed = std::move(changed); }

    static constexpr QRgb kBackground = 0xFF000000; // black: red, yellow and blue all stand out on it

private:
    ImageCanvas(QSize pixels, double pixelsPerTwip, QImage::Format format, QRgb background);
    QPainter& painter();
    void changed();
    // The painter with the one-pixel pen of the colour, each pen built once and set only when it changes.
    QPainter& painterWithPen(Colour colour);
    // The image's pixels, for lines written into them directly: RGB32 or premultiplied ARGB32, where an opaque
    // colour is 0xFFrrggbb either way.
    PixelArea pixelArea();
    static std::uint32_t pixelOf(Colour colour);

    QImage m_image;
    std::unique_ptr<QPainter> m_painter; // kept open between the shapes it draws: texts, circles, pictures
    double m_unitWidth;                  // pixels per picture unit, across
    double m_unitHeight;                 // pixels per picture unit, down
    double m_pixelsPerTwip;
    std::function<void()> m_changed;
    std::vector<std::pair<Colour, QPen>> m_pens; // the few colours of the preview, each with its pen
    std::optional<Colour> m_penColour;           // the colour of the pen the painter holds
};

} // namespace dxfcut
