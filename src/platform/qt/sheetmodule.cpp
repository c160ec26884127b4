// The PDF job sheet as a module of its own, which `dxfcut convert --sheet` loads: the other verbs start
// without Qt, and this module needs Qt Core and Qt Gui only.
#include "loadedsheetwriter.h"
#include "pdfsheetwriter.h"

#include <QGuiApplication>

#include <cstdio>
#include <memory>

namespace dxfcut {
namespace {

// Qt's notes about the desktop session it finds (no runtime folder, no display) mean nothing to a command
// line that only makes a PDF; its critical messages still reach stderr.
void quietNotes(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

// Fonts and painting want an application object; the command line has none and shows no window, so it
// is made on the offscreen platform, before the writer, and goes after it.
class ModuleSheetWriter : public SheetWriter {
public:
    ModuleSheetWriter()
    {
        if (!QGuiApplication::instance()) {
            qInstallMessageHandler(quietNotes);
            m_application = std::make_unique<QGuiApplication>(m_argumentCount, m_arguments);
            QGuiApplication::setApplicationName("dxfcut");
        }
    }

    std::optional<std::string> pdf(const SheetContent& sheet) override { return m_writer.pdf(sheet); }

private:
    int m_argumentCount = 3;
    char m_programName[7] = "dxfcut";
    char m_platformFlag[10] = "-platform";
    char m_platform[10] = "offscreen";
    char* m_arguments[4] = {m_programName, m_platformFlag, m_platform, nullptr};
    std::unique_ptr<QGuiApplication> m_application;
    PdfSheetWriter m_writer;
};

} // namespace
} // namespace dxfcut

extern "C" __attribute__((visibility("default"))) dxfcut::SheetWriter* dxfcutCreateSheetWriter()
{
    return new dxfcut::ModuleSheetWriter();
}
