// Form1, the main window: read a drawing, open the preview, end; the command program in its one list.
#pragma once

#include "filedialog.h"
#include "filesystem.h"
#include "messagebox.h"
#include "sharedstate.h"
#include "previewwindow.h"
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
    MainWindow(SharedState& state, FileSystem& files, MessageBox& messages, FileDialog& dialog,
               std::string dialogFolder);
    ~MainWindow() override;

    PreviewWindow* preview() const { return m_preview; }
    // Disabling the main window keeps its other windows usable: only its own controls stop taking input.
    void setInputEnabled(bool enabled);
    bool inputEnabled() const;

signals:
    // The upload button: the controller link opens its window from here.
    void uploadRequested();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void placeControls();
    void Command2_Click(); // 讀取CAD檔
    void Command4_Click(); // 預     覽
    void Command3_Click(); // 結束
    void setButtonsEnabled(bool enabled);
    void showList1();
    void updateClock();

    SharedState& m_state;
    FileSystem& m_files;
    MessageBox& m_messages;
    FileDialog& m_dialog;
    std::string m_dialogFolder;
    ViewState m_previewView; // the preview's view outlives its window

    QPushButton* m_read;
    QPushButton* m_upload;
    QPushButton* m_previewButton;
    QPushButton* m_end;
    QListView* m_list;
    QStringListModel* m_listModel;
    QLabel* m_statusMessage;
    QLabel* m_date;
    QLabel* m_time;
    QTimer* m_clock;
    QPointer<PreviewWindow> m_preview;
};

using Form1 = MainWindow;

} // namespace dxfcut
