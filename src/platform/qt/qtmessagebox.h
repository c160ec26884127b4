// The operator's message boxes, shown with Qt.
#pragma once

#include "messagebox.h"

class QWidget;

namespace dxfcut {

class QtMessageBox : public MessageBox {
public:
    explicit QtMessageBox(QWidget* parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget* parent) { m_parent = parent; }
    // Over the window the operator works in when it is the parent or one of the parent's own windows (the
    // upload window, the preview, 進階設定), else over the parent.
    MessageResponse show(const std::string& text, MessageButtons buttons, const std::string& title) override;

private:
    QWidget* owner() const;

    QWidget* m_parent;
};

} // namespace dxfcut
