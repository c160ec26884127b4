// 進階設定, the advanced settings window: the switches, the join tolerance, the kerf and the cut direction, kept in
// dxfcut.ini.
#pragma once

#include "advancedoptions.h"
#include "messagebox.h"
#include "optionsfile.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace dxfcut {

class LeadsBox;

class AdvancedWindow : public QDialog {
    Q_OBJECT
public:
    // `options` is changed only by 確定; `store` may be null, and the options then hold for this run only.
    AdvancedWindow(AdvancedOptions& options, OptionsStore* store, MessageBox& messages, QWidget* parent);

private:
    void placeControls();
    void confirm(); // 確定

    AdvancedOptions& m_options;
    OptionsStore* m_store;
    MessageBox& m_messages;
    QCheckBox* m_polylines;
    QCheckBox* m_blocks;
    QCheckBox* m_shortestTravel;
    QCheckBox* m_insideFirst;
    QCheckBox* m_toMillimetres;
    QCheckBox* m_removeDuplicates;
    QCheckBox* m_curves;
    QLineEdit* m_tolerance;
    QCheckBox* m_kerf;
    QLineEdit* m_kerfWidth;
    QComboBox* m_direction;
    LeadsBox* m_leads;
};

} // namespace dxfcut
