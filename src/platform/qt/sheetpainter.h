// The job sheet painted on an A4 page of any paint device: a PDF file or a printer.
#pragma once

#include "sheetwriter.h"

#include <QPainter>
#include <QRectF>

namespace dxfcut {

// Paints `sheet` on the page `page` (device pixels, `pixelsPerMillimetre` of them to a millimetre), with
// margins of its own: the title, the sections above the picture, the picture fitted into its box, then the
// sections below in two columns. Texts in a font with the Chinese characters, kept as text.
void paintSheet(QPainter& painter, const QRectF& page, double pixelsPerMillimetre, const SheetContent& sheet);

} // namespace dxfcut
