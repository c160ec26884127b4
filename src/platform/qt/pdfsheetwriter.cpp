// The job sheet as the bytes of a PDF of one A4 page, through Qt's PDF writer.
#include "pdfsheetwriter.h"

#include "sheetpainter.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace dxfcut {
namespace {

constexpr int kDotsPerInch = 300;
constexpr double kMillimetresPerInch = 25.4;

} // namespace

std::optional<std::string> PdfSheetWriter::pdf(const SheetContent& sheet)
{
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&bytes);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setResolution(kDotsPerInch);
        pdf.setTitle(QString::fromStdString(sheet.title));
        pdf.setCreator("dxfcut");
        QPainter painter;
        if (!painter.begin(&pdf))
            return std::nullopt;
        paintSheet(painter, QRectF(0, 0, pdf.width(), pdf.height()), kDotsPerInch / kMillimetresPerInch, sheet);
        painter.end();
    }
    return bytes.data().toStdString();
}

} // namespace dxfcut
