// The operator's message boxes, shown with Qt.
#pragma once

#include "messagebox.h"

class QWidget;

namespace dxfcut {

class QtMessageBox : public MessageBox {
public:
    explicit QtMessageBox(QWidget* parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget* parent) { m_parent = parent; }
    MessageResponse show(const std::string& text, MessageButtons buttons, const std::string& title) override;

private:
    QWidget* m_parent;
};

} // namespace dxfcut
