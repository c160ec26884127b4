// Window layouts are given in twips (1/1440 inch); this turns them into the screen's pixels.
#pragma once

#include <QRect>
#include <QWidget>

#include <cmath>

namespace dxfcut {

// 15 twips make a pixel at 96 dots per inch; other screens scale with their logical dpi.
inline double pixelsPerTwip(const QWidget* widget)
{
    const double dpi = widget ? widget->logicalDpiX() : 96.0;
    return dpi / 1440.0;
}

inline int twipsToPixels(double twips, const QWidget* widget)
{
    return static_cast<int>(std::lround(twips * pixelsPerTwip(widget)));
}

inline QRect twipsRect(double left, double top, double width, double height, const QWidget* widget)
{
    return {twipsToPixels(left, widget), twipsToPixels(top, widget), twipsToPixels(width, widget),
            twipsToPixels(height, widget)};
}

} // namespace dxfcut
