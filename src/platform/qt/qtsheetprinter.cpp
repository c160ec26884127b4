// The job sheet on a printer of the system, through Qt's print dialog.
#include "qtsheetprinter.h"

#include "sheetpainter.h"

#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace dxfcut {

namespace {

constexpr double kMillimetresPerInch = 25.4;

} // namespace

bool QtSheetPrinter::available()
{
    return !QPrinterInfo::availablePrinters().isEmpty();
}

PrintOutcome QtSheetPrinter::print(const SheetContent& sheet)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setFullPage(true); // the sheet keeps its own margins, measured from the paper's edge
    printer.setDocName(QString::fromStdString(sheet.title));
    QPrintDialog dialog(&printer, m_parent);
    if (dialog.exec() != QDialog::Accepted)
        return PrintOutcome::Cancelled;
    QPainter painter;
    if (!painter.begin(&printer))
        return PrintOutcome::Failed;
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
    paintSheet(painter, QRectF(0, 0, paper.width(), paper.height()), printer.resolution() / kMillimetresPerInch, sheet);
    return painter.end() ? PrintOutcome::Printed : PrintOutcome::Failed;
}

} // namespace dxfcut
