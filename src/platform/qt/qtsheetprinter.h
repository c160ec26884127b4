// The job sheet on a printer of the system, through Qt's print dialog.
#pragma once

#include "sheetprinter.h"

class QWidget;

namespace dxfcut {

class QtSheetPrinter : public SheetPrinter {
public:
    explicit QtSheetPrinter(QWidget* parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget* parent) { m_parent = parent; }
    bool available() override;
    PrintOutcome print(const SheetContent& sheet) override;

private:
    QWidget* m_parent;
};

} // namespace dxfcut
