// The platform's file dialogs, to open and to save, behind the FileDialog port.
#include "qtfiledialog.h"

#include <QFile>
#include <QFileDialog>

namespace dxfcut {

namespace {

// A filter without parentheses is shown as it is and matches itself: "*.dxf".
QString filterText(const FileDialogRequest& request)
{
    return request.filterName == request.filterPattern
               ? QString::fromStdString(request.filterPattern)
               : QString::fromStdString(request.filterName + " (" + request.filterPattern + ")");
}

std::optional<std::string> chosenPath(const QString& chosen)
{
    if (chosen.isEmpty())
        return std::nullopt;
    return QFile::encodeName(chosen).toStdString();
}

} // namespace

std::optional<std::string> QtFileDialog::chooseFile(const FileDialogRequest& request)
{
    return chosenPath(QFileDialog::getOpenFileName(m_parent, QString::fromStdString(request.title),
                                                   QFile::decodeName(request.initialFolder.c_str()),
                                                   filterText(request)));
}

std::optional<std::string> QtFileDialog::chooseNewFile(const FileDialogRequest& request)
{
    return chosenPath(QFileDialog::getSaveFileName(m_parent, QString::fromStdString(request.title),
                                                   QFile::decodeName(request.initialFolder.c_str()),
                                                   filterText(request)));
}

} // namespace dxfcut
