// Form1, the main window: read a drawing, open the preview, end; the command program in its one list.
#pragma once

#include "planbylayer.h"
#include "ports.h"
#include "previewwindow.h"
#include "recentdrawings.h"
#include "sharedstate.h"
#include "uploadwindow.h"
#include "viewmapping.h"

#include <QMainWindow>
#include <QPointer>

class QLabel;
class QListView;
class QMenu;
class QToolButton;
class QPushButton;
class QStringListModel;
class QTimer;

namespace dxfcut {

class StatusLabel;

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

    // What the recent list offers now: the drawings read lately that still exist, newest first.
    std::vector<std::string> recentDrawings() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void placeControls();
    void placeStatusBar();
    void Command2_Click(); // 讀取CAD檔
    void placeDrawingShortcuts();
    void readDrawing(const std::string& path); // a drawing dropped, recent or read again (F5)
    void readTakenDrawing();
    void showPlanned(const PlanSummary& summary);
    void chooseStartFromPreview(Point inPreview);
    void fillRecentMenu();
    void Command1_Click();       // 上傳至控制器
    void Command4_Click();       // 預     覽
    void Command3_Click();       // 結束
    void openAdvancedSettings(); // 進階設定
    void printSheet();           // 列印工作單
    void setButtonsEnabled(bool enabled);
    void showList1();
    void followAxes();
    void updateClock();
    void showStatusDetails(); // 詳細

    SharedState& m_state;
    const Ports m_ports;
    std::string m_dialogFolder;
    DrawingHistory m_history; // the last folder and the recent drawings, kept in dxfcut.ini
    std::string m_settingsFolder;
    ViewState m_previewView;            // the preview's view outlives its window
    std::vector<NearMiss> m_nearMisses; // of the last read, marked in the preview
    bool m_lastReadFailed = false;      // the empty plan stands for a drawing that did not read
    int m_restartFrom = 0;              // 從此處開始, chosen in the preview: 0 the whole job; cleared by a read
    PlanSummary m_lastRead;             // what the job sheet tells of the read
    // What the preview draws: the plan and its near misses as the upload would send them, mirrored where
    // an axis is reversed.
    WorkingList m_previewPlan{"preview"};
    std::vector<NearMiss> m_previewNearMisses;
    std::vector<RemovedPiece> m_duplicates;        // of the last read, with the option: marked in the preview
    std::vector<RemovedPiece> m_previewDuplicates; // mirrored as the plan is
    KerfMarks m_kerfMarks; // of the last read: the contours as drawn, and those the kerf left out
    KerfMarks m_previewKerfMarks;
    std::vector<Point> m_previewChosenStarts; // likewise

    QPushButton* m_read;
    QPushButton* m_upload;
    QPushButton* m_previewButton;
    QPushButton* m_end;
    QPushButton* m_advanced;
    QPushButton* m_printSheet;
    QToolButton* m_recent;
    QMenu* m_recentMenu;
    QListView* m_list;
    QStringListModel* m_listModel;
    StatusLabel* m_statusMessage;
    QPushButton* m_statusDetails;
    QLabel* m_date;
    QLabel* m_time;
    QTimer* m_clock;
    QPointer<PreviewWindow> m_preview;
    QPointer<UploadWindow> m_uploadWindow;
};

using Form1 = MainWindow;

} // namespace dxfcut
