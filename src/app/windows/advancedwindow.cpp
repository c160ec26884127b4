// 進階設定, the advanced settings window: the switches, the join tolerance, the kerf and the cut direction, kept in
// dxfcut.ini.
#include "advancedwindow.h"

#include "advancedform.h"
#include "leadsbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <string>

namespace dxfcut {

AdvancedWindow::AdvancedWindow(AdvancedOptions& options, OptionsStore* store, MessageBox& messages, QWidget* parent)
    : QDialog(parent), m_options(options), m_store(store), m_messages(messages)
{
    setObjectName("AdvancedWindow");
    setWindowTitle("進階設定");
    placeControls();
    const AdvancedForm form = formOf(m_options);
    m_polylines->setChecked(form.polylines);
    m_blocks->setChecked(form.blocks);
    m_shortestTravel->setChecked(form.shortestTravel);
    m_insideFirst->setChecked(form.insideFirst);
    m_toMillimetres->setChecked(form.toMillimetres);
    m_removeDuplicates->setChecked(form.removeDuplicates);
    m_curves->setChecked(form.curves);
    m_tolerance->setText(QString::fromStdString(form.toleranceText));
    m_kerf->setChecked(form.kerf);
    m_kerfWidth->setText(QString::fromStdString(form.kerfWidthText));
    m_direction->setCurrentIndex(form.direction);
    m_leads->show(form.leads);
}

void AdvancedWindow::placeControls()
{
    const auto box = [this](const char* name, const std::string& caption) {
        auto* created = new QCheckBox(QString::fromStdString(caption), this);
        created->setObjectName(name);
        return created;
    };
    m_polylines = box("Polylines", std::string(kPolylinesOptionName) + " (LWPOLYLINE、POLYLINE)");
    m_blocks = box("Blocks", std::string(kBlocksOptionName) + " (INSERT)");
    m_curves = box("Curves", std::string(kCurvesOptionName) + " (SPLINE、ELLIPSE)");
    m_shortestTravel = box("ShortestTravel", "縮短空行程的切割順序");
    m_insideFirst = box("InsideFirst", "先切內側的圖形");
    m_toMillimetres = box("ToMillimetres", std::string(kToMillimetresOptionName) + " (英吋、英呎、公分、公尺的圖檔)");
    m_removeDuplicates =
        box("RemoveDuplicates", std::string(kRemoveDuplicatesOptionName) + " (重疊的線、弧、圓只切一次)");
    m_tolerance = new QLineEdit(this);
    m_tolerance->setObjectName("Tolerance");
    m_leads = new LeadsBox(this);

    m_kerf = box("Kerf", kKerfOptionName);
    m_kerfWidth = new QLineEdit(this);
    m_kerfWidth->setObjectName("KerfWidth");
    m_direction = new QComboBox(this);
    m_direction->setObjectName("Direction");
    for (const char* choice : kDirectionChoices)
        m_direction->addItem(QString::fromUtf8(choice));

    auto* tolerance = new QFormLayout;
    tolerance->addRow("端點公差 (圖面單位,0.00001 到 0.1):", m_tolerance);
    tolerance->addRow(m_kerf);
    tolerance->addRow("切縫寬度 (圖面單位,0.001 到 100):", m_kerfWidth);
    tolerance->addRow("切割方向:", m_direction);
    auto* confirmButton = new QPushButton("確定", this);
    confirmButton->setObjectName("Confirm");
    confirmButton->setDefault(true);
    auto* cancelButton = new QPushButton("取消", this);
    cancelButton->setObjectName("Cancel");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(confirmButton);
    buttons->addWidget(cancelButton);

    auto* layout = new QVBoxLayout(this);
    for (QCheckBox* each :
         {m_polylines, m_blocks, m_curves, m_shortestTravel, m_insideFirst, m_toMillimetres, m_removeDuplicates})
        layout->addWidget(each);
    layout->addLayout(tolerance);
    layout->addWidget(m_leads);
    layout->addWidget(new QLabel("重新讀取圖檔後生效。", this));
    layout->addLayout(buttons);

    connect(confirmButton, &QPushButton::clicked, this, &AdvancedWindow::confirm);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void AdvancedWindow::confirm()
{
    AdvancedForm form{m_polylines->isChecked(), m_blocks->isChecked(), m_shortestTravel->isChecked(),
                      m_insideFirst->isChecked(), m_tolerance->text().toStdString()};
    form.toMillimetres = m_toMillimetres->isChecked();
    form.removeDuplicates = m_removeDuplicates->isChecked();
    form.curves = m_curves->isChecked();
    form.curveTolerance = m_options.curveTolerance;
    form.kerf = m_kerf->isChecked();
    form.kerfWidthText = m_kerfWidth->text().toStdString();
    form.direction = m_direction->currentIndex();
    form.leads = m_leads->fields();
    const std::optional<AdvancedOptions> checked = checkForm(form, m_messages, m_options);
    if (!checked)
        return; // the window stays open for the operator to mend the tolerance or a length
    m_options = *checked;
    if (m_store)
        saveAdvancedOptions(*m_store, m_options, m_messages);
    accept();
}

} // namespace dxfcut
