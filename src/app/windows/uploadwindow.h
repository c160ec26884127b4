// 上傳, the upload window: the port, the low speed, the axis boxes, saving them, and the upload itself.
#pragma once

#include "filesystem.h"
#include "messagebox.h"
#include "programassembly.h"
#include "serialline.h"
#include "sharedstate.h"
#include "sleeper.h"
#include "transferprogress.h"
#include "uploadform.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

namespace dxfcut {

// What the window works with: the shared lists and values, and the platform.
struct UploadContext {
    SharedState& state;
    FileSystem& files;
    MessageBox& messages;
    SerialLine& line;
    Sleeper& sleeper;
    std::string settingsFolder;  // DATACAD.TXT: the current folder
    ProgramFolders folders;      // MAIN.txt, MAIN1.txt, CSR.txt, LIST4.txt and the dumps: StartFolder
    bool lastReadFailed = false; // the main window's last read failed: 上傳 refuses, saying so
    int restartFrom = 0;         // 從此處開始 in the preview: the contour to start at; 0: the whole job
};

class UploadWindow : public QWidget, private TransferProgress {
    Q_OBJECT
public:
    // Form_Load runs here: DATACAD.TXT is read afresh at every opening and the axis factors follow it.
    UploadWindow(const UploadContext& context, QWidget* mainWindow);

    QLineEdit* Text3 = nullptr;      // RS232-COM: the port
    QLineEdit* Text2_0 = nullptr;    // 低速度: the low speed sent before each download
    QCheckBox* Check1_0 = nullptr;   // X軸反向
    QCheckBox* Check1_1 = nullptr;   // Y軸反向
    QPushButton* Command1 = nullptr; // 上傳
    QPushButton* Command2 = nullptr; // 取消
    QPushButton* Command3 = nullptr; // 儲存設定
    QPushButton* Command4 = nullptr; // 停止傳輸: the one control that takes input during the transfer
    QSlider* Slider1 = nullptr;      // the transfer's progress
    QLabel* progressText = nullptr;  // lines sent of all, and the time still needed
    QLabel* settingsText = nullptr;  // whether 儲存設定 saved the fields
    // The program's fingerprint: to be sent, then as sent.
    QLabel* fingerprintText = nullptr;
    // The contour a restart starts at; empty for the whole job.
    QLabel* restartText = nullptr;

    // While a transfer runs the window takes no input but the stop button's, and refuses to close.
    void setTransferring(bool transferring);
    bool transferring() const { return m_transferring; }

signals:
    // However the window is closed, the main window takes input again.
    void closed();
    // An axis box changed a factor: List1 holds the program emitted with it.
    void axesChanged();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void placeControls();
    void showForm();
    void takeFields();
    void Command1_Click(); // 上傳
    void Command3_Click(); // 儲存設定
    void started(int lineCount) override;
    void lineSent(int index) override;
    void resetProgress();
    void showNextFingerprint();

    UploadContext m_context;
    UploadForm m_form;
    int m_lineCount = 0;
    bool m_transferring = false;
    bool m_stopRequested = false;
};

using 上傳 = UploadWindow;

} // namespace dxfcut
