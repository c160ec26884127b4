// The operator's message boxes, shown with Qt.
#include "qtmessagebox.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

namespace dxfcut {

QWidget* QtMessageBox::owner() const
{
    QWidget* active = QApplication::activeWindow();
    for (const QWidget* window = active; window; window = window->parentWidget())
        if (window == m_parent)
            return active;
    return m_parent;
}

MessageResponse QtMessageBox::show(const std::string& text, MessageButtons buttons, const std::string& title)
{
    QMessageBox box(owner());
    box.setWindowTitle(QString::fromStdString(title));
    box.setText(QString::fromStdString(text));
    switch (buttons) {
    case MessageButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case MessageButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MessageButtons::YesNo: // the one question the program asks carries the question icon
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setIcon(QMessageBox::Question);
        // An Enter pressed once too often after "傳輸完畢!" must not start the machine.
        box.setDefaultButton(QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Cancel: return MessageResponse::Cancel;
    case QMessageBox::Yes: return MessageResponse::Yes;
    case QMessageBox::No: return MessageResponse::No;
    default: return buttons == MessageButtons::YesNo ? MessageResponse::No : MessageResponse::Ok;
    }
}

} // namespace dxfcut
