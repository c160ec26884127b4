// The operator's message boxes, shown with Qt.
#include "qtmessagebox.h"

#include <QMessageBox>
#include <QString>

namespace dxfcut {

MessageResponse QtMessageBox::show(const std::string& text, MessageButtons buttons, const std::string& title)
{
    QMessageBox box(m_parent);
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
