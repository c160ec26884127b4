// The platform's file dialogs, to open and to save, behind the FileDialog port.
#pragma once

#include "filedialog.h"

class QWidget;

namespace dxfcut {

class QtFileDialog : public FileDialog {
public:
    explicit QtFileDialog(QWidget* parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget* parent) { m_parent = parent; }
    std::optional<std::string> chooseFile(const FileDialogRequest& request) override;
    std::optional<std::string> chooseNewFile(const FileDialogRequest& request) override;

private:
    QWidget* m_parent;
};

} // namespace dxfcut
