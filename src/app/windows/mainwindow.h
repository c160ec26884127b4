// Form1, the main window: read a drawing, open the preview, end; the command program in its one list.
#pragma once

#include "ports.h"
#include "previewwindow.h"
#include "sharedstate.h"
#include "uploadwindow.h"
#include "viewmapping.h"

#include <QMainWindow>
#include <QPointer>

class QLabel;
class QListView;
class QPushButton;
class QStringListModel;
class QTimer;

namespace dxfcut {

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // `settingsFolder` holds DATACAD.TXT (the current folder); `dialogFolder` is where the file choice opens.
    MainWindow(SharedState& state, const Ports& ports, std::string dialogFolder, std::string settingsFolder);
    ~MainWindow() override;

    PreviewWindow* preview() const { return m_preview; }
    UploadWindow* upload() const { return m_uploadWindow; }
    // Disabling the main window keeps its other windows usable: only its own controls stop taking input.
    void setInputEnabled(bool enabled);
    bool inputEnabled() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void placeControls();
    void placeStatusBar();
    void Command2_Click();       // 讀取CAD檔
    void Command1_Click();       // 上傳至控制器
    void Command4_Click();       // 預     覽
    void Command3_Click();       // 結束
    void openAdvancedSettings(); // 進階設定
    void setButtonsEnabled(bool enabled);
    void showList1();
    void followAxes();
    void updateClock();

    SharedState& m_state;
    const Ports m_ports;
    std::string m_dialogFolder;
    std::string m_settingsFolder;
    ViewState m_previewView;            // the preview's view outlives its window
    std::vector<NearMiss> m_nearMisses; // of the last read, marked in the preview
    bool m_lastReadFailed = false;      // the empty plan stands for a drawing that did not read
    // What the preview draws: the plan and its near misses as the upload would send them, mirrored where
    // an axis is reversed.
    WorkingList m_previewPlan{"preview"};
    std::vector<NearMiss> m_previewNearMisses;
    KerfMarks m_kerfMarks; // of the last read: the contours as drawn, and those the kerf left out
    KerfMarks m_previewKerfMarks;

    QPushButton* m_read;
    QPushButton* m_upload;
    QPushButton* m_previewButton;
    QPushButton* m_end;
    QPushButton* m_advanced;
    QListView* m_list;
    QStringListModel* m_listModel;
    QLabel* m_statusMessage;
    QLabel* m_date;
    QLabel* m_time;
    QTimer* m_clock;
    QPointer<PreviewWindow> m_preview;
    QPointer<UploadWindow> m_uploadWindow;
};

using Form1 = MainWindow;

} // namespace dxfcut
