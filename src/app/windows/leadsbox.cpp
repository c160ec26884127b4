// The 引入線 box of 進階設定: the lead-in, its shape, the lead-out and the overcut, as typed.
#include "leadsbox.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

namespace dxfcut {

LeadsBox::LeadsBox(QWidget* parent) : QGroupBox(kLeadsBoxName, parent)
{
    setObjectName("Leads");
    const auto field = [this](const char* name) {
        auto* created = new QLineEdit(this);
        created->setObjectName(name);
        created->setPlaceholderText("不用");
        return created;
    };
    m_leadIn = field("LeadIn");
    m_leadOut = field("LeadOut");
    m_overcut = field("Overcut");
    m_shape = new QComboBox(this);
    m_shape->setObjectName("LeadType");
    m_shape->addItems({"直線", "圓弧"});
    auto* layout = new QFormLayout(this);
    layout->addRow("引入線長度 (圖面單位,最多 1000):", m_leadIn);
    layout->addRow("引入線形狀:", m_shape);
    layout->addRow("引出線長度:", m_leadOut);
    layout->addRow("過切長度:", m_overcut);
}

void LeadsBox::show(const LeadFields& fields)
{
    m_leadIn->setText(QString::fromStdString(fields.leadInText));
    m_shape->setCurrentIndex(fields.arc ? 1 : 0);
    m_leadOut->setText(QString::fromStdString(fields.leadOutText));
    m_overcut->setText(QString::fromStdString(fields.overcutText));
}

LeadFields LeadsBox::fields() const
{
    return {m_leadIn->text().toStdString(), m_shape->currentIndex() == 1, m_leadOut->text().toStdString(),
            m_overcut->text().toStdString()};
}

} // namespace dxfcut
