// The job sheet as a PDF file of one A4 page, through Qt's PDF writer.
#include "pdfsheetwriter.h"

#include "sheetpainter.h"

#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace dxfcut {
namespace {

constexpr int kDotsPerInch = 300;
constexpr double kMillimetresPerInch = 25.4;

} // namespace

std::string PdfSheetWriter::write(const SheetContent& sheet, const std::string& path)
{
    // By its bytes, as the system names it: a path need not be UTF-8.
    QSaveFile file(QFile::decodeName(path.c_str()));
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString().toStdString();
    {
        QPdfWriter pdf(&file);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setResolution(kDotsPerInch);
        pdf.setTitle(QString::fromStdString(sheet.title));
        pdf.setCreator("dxfcut");
        QPainter painter;
        if (!painter.begin(&pdf))
            return "the PDF could not be started";
        paintSheet(painter, QRectF(0, 0, pdf.width(), pdf.height()), kDotsPerInch / kMillimetresPerInch, sheet);
        painter.end();
    }
    if (!file.commit())
        return file.errorString().toStdString();
    return "";
}

} // namespace dxfcut
