// The serial line on Qt SerialPort as a module of its own, which `dxfcut upload` loads when it needs the
// line: the other verbs start without Qt, and this module needs Qt Core and Qt SerialPort only.
#include "loadedserialline.h"
#include "qtserialline.h"

#include <QCoreApplication>

#include <memory>

namespace dxfcut {
namespace {

// QSerialPort wants an application object for its notifiers; the command line has none of its own. It is
// made before the line and goes after it.
class ModuleSerialLine : public SerialLine {
public:
    ModuleSerialLine()
    {
        if (!QCoreApplication::instance()) {
            m_application = std::make_unique<QCoreApplication>(m_argumentCount, m_arguments);
            QCoreApplication::setApplicationName("dxfcut");
        }
        m_line = std::make_unique<QtSerialLine>();
    }

    void setPort(const std::string& device) override { m_line->setPort(device); }
    bool isOpen() const override { return m_line->isOpen(); }
    bool open() override { return m_line->open(); }
    void close() override { m_line->close(); }
    bool write(std::string_view bytes) override { return m_line->write(bytes); }
    std::string readAll() override { return m_line->readAll(); }
    std::string errorText() const override { return m_line->errorText(); }

private:
    int m_argumentCount = 1;
    char m_programName[7] = "dxfcut";
    char* m_arguments[2] = {m_programName, nullptr};
    std::unique_ptr<QCoreApplication> m_application;
    std::unique_ptr<QtSerialLine> m_line;
};

} // namespace
} // namespace dxfcut

extern "C" __attribute__((visibility("default"))) dxfcut::SerialLine* dxfcutCreateSerialLine()
{
    return new dxfcut::ModuleSerialLine();
}
