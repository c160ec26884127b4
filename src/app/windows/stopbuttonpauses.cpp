// The transfer's pauses in 上傳: the operator's input waits, except a press of the stop button.
#include "stopbuttonpauses.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace dxfcut {
namespace {

bool isOperatorInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove: return true;
    default: return false;
    }
}

} // namespace

void StopButtonPauses::sleep(int milliseconds)
{
    QCoreApplication* application = QCoreApplication::instance();
    application->installEventFilter(this);
    m_pauses.sleep(milliseconds);
    QCoreApplication::processEvents();
    application->removeEventFilter(this);
}

bool StopButtonPauses::eventFilter(QObject* watched, QEvent* event)
{
    // The window system hands input to a window first, which passes it on to the widget under the pointer
    // or with the focus: the filter sees it again there and decides by the widget.
    if (!watched->isWidgetType() || !isOperatorInput(event->type()))
        return false;
    return watched != &m_stopButton;
}

} // namespace dxfcut
