// The platform's file-open dialog behind the FileDialog port.
#include "qtfiledialog.h"

#include <QFile>
#include <QFileDialog>

namespace dxfcut {

std::optional<std::string> QtFileDialog::chooseFile(const FileDialogRequest& request)
{
    // A filter without parentheses is shown as it is and matches itself: "*.dxf".
    const QString filter = request.filterName == request.filterPattern
                               ? QString::fromStdString(request.filterPattern)
                               : QString::fromStdString(request.filterName + " (" + request.filterPattern + ")");
    const QString chosen = QFileDialog::getOpenFileName(m_parent, QString::fromStdString(request.title),
                                                        QFile::decodeName(request.initialFolder.c_str()), filter);
    if (chosen.isEmpty())
        return std::nullopt;
    return QFile::encodeName(chosen).toStdString();
}

} // namespace dxfcut
