// The 引入線 box of 進階設定: the lead-in, its shape, the lead-out and the overcut, as typed.
#pragma once

#include "leadform.h"

#include <QGroupBox>

class QComboBox;
class QLineEdit;

namespace dxfcut {

class LeadsBox : public QGroupBox {
    Q_OBJECT
public:
    explicit LeadsBox(QWidget* parent);

    void show(const LeadFields& fields);
    LeadFields fields() const;

private:
    QLineEdit* m_leadIn;
    QComboBox* m_shape;
    QLineEdit* m_leadOut;
    QLineEdit* m_overcut;
};

} // namespace dxfcut
