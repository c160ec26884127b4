// 上傳, the upload window: the port, the low speed, the axis boxes, saving them, and the upload itself.
#include "uploadwindow.h"

#include "big5.h"
#include "controllertiming.h"
#include "programfingerprint.h"
#include "programupload.h"
#include "stopbuttonpauses.h"
#include "twips.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include <algorithm>

namespace dxfcut {

UploadWindow::UploadWindow(const UploadContext& context, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Window), m_context(context)
{
    setObjectName("上傳");
    setWindowTitle("上傳");
    setAttribute(Qt::WA_DeleteOnClose);
    QFont font;
    // The window's own font, then Ming faces that show Traditional Chinese where it is missing.
    font.setFamilies({"新細明體", "PMingLiU", "AR PL UMing TW", "AR PL UMing TW MBE", "Noto Serif CJK TC"});
    setFont(font);
    placeControls();
    Form_Load(m_form, m_context.state, m_context.files, m_context.settingsFolder);
    showForm();
    showNextFingerprint();
    if (m_context.restartFrom > 0)
        restartText->setText(QString("從此處開始:第 %1 個輪廓起(檔案 LIST4-from-%1.txt)").arg(m_context.restartFrom));

    connect(Command1, &QPushButton::clicked, this, &UploadWindow::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close); // 取消
    connect(Command3, &QPushButton::clicked, this, &UploadWindow::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, [this] { m_stopRequested = true; });
    const auto boxClicked = [this](int index) {
        takeFields();
        Check1_Click(m_form, m_context.state, index);
        showNextFingerprint();
        emit axesChanged();
    };
    connect(Check1_0, &QCheckBox::clicked, this, [boxClicked] { boxClicked(0); });
    connect(Check1_1, &QCheckBox::clicked, this, [boxClicked] { boxClicked(1); });
}

void UploadWindow::showForm()
{
    Text3->setText(fromBig5(m_form.Text3));
    Text2_0->setText(fromBig5(m_form.Text2[0]));
    Check1_0->setChecked(m_form.Check1[0]);
    Check1_1->setChecked(m_form.Check1[1]);
}

void UploadWindow::takeFields()
{
    // Fields hold what DATACAD.TXT and the controller get: Big5 bytes.
    m_form.Text3 = toBig5(Text3->text());
    m_form.Text2[0] = toBig5(Text2_0->text());
    m_form.Check1 = {Check1_0->isChecked(), Check1_1->isChecked()};
}

void UploadWindow::Command3_Click()
{
    takeFields();
    settingsText->clear();
    if (dxfcut::Command3_Click(m_form, m_context.files, m_context.messages, m_context.settingsFolder))
        settingsText->setText("設定已儲存至 DATACAD.TXT");
}

void UploadWindow::Command1_Click()
{
    takeFields();
    m_stopRequested = false;
    resetProgress(); // nothing of the last transfer stays on show
    setTransferring(true);
    UploadRequest request{m_form.Text3, m_form.Text2[0]}; // a low speed that passes goes out exactly as typed
    request.lastReadFailed = m_context.lastReadFailed;
    request.restartFrom = m_context.restartFrom;
    request.record = ProgramRecord{settingsToSave(m_form), std::chrono::system_clock::now()};
    StopButtonPauses pauses(m_context.sleeper, *Command4);
    const UploadResult result =
        uploadProgram(m_context.state, m_context.files, m_context.folders, request,
                      {m_context.line, pauses, m_context.messages, *this, [this] { return m_stopRequested; }});
    // Only a program that went out whole is left on show as sent.
    if (!result.programSent)
        resetProgress();
    const std::string sent = uploadedProgramText(result);
    if (sent.empty())
        showNextFingerprint();
    else
        fingerprintText->setText(QString::fromStdString(sent));
    setTransferring(false);
}

void UploadWindow::showNextFingerprint()
{
    const auto fingerprint =
        fingerprintOfNextUpload(m_context.state, m_context.files, m_context.folders.templates, m_context.restartFrom);
    fingerprintText->setText(fingerprint ? QString::fromStdString("將傳送 " + dxfcut::fingerprintText(*fingerprint))
                                         : QString());
}

void UploadWindow::resetProgress()
{
    Slider1->setRange(0, 0);
    Slider1->setValue(0);
    progressText->clear();
}

void UploadWindow::started(int lineCount)
{
    m_lineCount = lineCount;
    Slider1->setRange(0, std::max(lineCount - 1, 0));
    Slider1->setValue(0);
    progressText->clear();
}

void UploadWindow::lineSent(int index)
{
    Slider1->setValue(index);
    const int sent = index + 1;
    progressText->setText(
        QString("%1 / %2 行,約剩 %3 秒").arg(sent).arg(m_lineCount).arg(secondsLeft(sent, m_lineCount)));
}

void UploadWindow::placeControls()
{
    setFixedSize(twipsToPixels(8685, this), twipsToPixels(4740, this));
    const auto place = [this](QWidget* widget, const char* name, double left, double top, double width, double height) {
        widget->setObjectName(name);
        widget->setGeometry(twipsRect(left, top, width, height, this));
    };

    auto* frame = new QGroupBox("設定", this);
    place(frame, "Frame1", 240, 240, 3255, 2415);
    const auto inFrame = [&](QWidget* widget, const char* name, double left, double top, double width, double height) {
        widget->setParent(frame);
        place(widget, name, left, top, width, height);
    };
    inFrame(new QLabel("RS232-COM"), "Label2", 240, 480, 975, 255);
    Text3 = new QLineEdit;
    inFrame(Text3, "Text3", 1200, 360, 1815, 375); // wide enough for a device path such as /dev/pts/10
    Command3 = new QPushButton("儲存設定");
    inFrame(Command3, "Command3", 1560, 1800, 1455, 375);
    Check1_0 = new QCheckBox("X軸反向");
    inFrame(Check1_0, "Check1_0", 1560, 960, 1455, 375);
    Check1_1 = new QCheckBox("Y軸反向");
    inFrame(Check1_1, "Check1_1", 1560, 1320, 1575, 375);

    place(new QLabel("低速度", this), "Label1_1", 3720, 960, 1275, 375);
    Text2_0 = new QLineEdit(this);
    place(Text2_0, "Text2_0", 5160, 960, 1215, 375);
    place(new QLabel("mm/sec", this), "Label1_8", 6480, 960, 1275, 375);
    settingsText = new QLabel(this);
    place(settingsText, "settingsText", 3720, 2040, 4800, 375);
    fingerprintText = new QLabel(this);
    place(fingerprintText, "fingerprintText", 3720, 2520, 4800, 375);
    restartText = new QLabel(this);
    place(restartText, "restartText", 3720, 1560, 4800, 375);

    Slider1 = new QSlider(Qt::Horizontal, this);
    place(Slider1, "Slider1", 450, 3090, 2415, 435);
    Slider1->setRange(0, 0);
    Slider1->setEnabled(false); // it shows progress; the operator does not move it
    progressText = new QLabel(this);
    place(progressText, "progressText", 2985, 3090, 5400, 435);

    Command1 = new QPushButton("上傳", this);
    place(Command1, "Command1", 1080, 3960, 1335, 495);
    Command2 = new QPushButton("取消", this);
    place(Command2, "Command2", 3390, 3930, 1335, 495);
    Command4 = new QPushButton("停止傳輸", this);
    place(Command4, "Command4", 5700, 3930, 1335, 495);
    Command4->setEnabled(false);
}

void UploadWindow::setTransferring(bool transferring)
{
    m_transferring = transferring;
    // Clicks that arrive during the transfer wait in the queue; disabled controls drop them when they come.
    for (QWidget* control :
         std::initializer_list<QWidget*>{Text3, Text2_0, Check1_0, Check1_1, Command1, Command2, Command3})
        control->setEnabled(!transferring);
    Command4->setEnabled(transferring);
}

void UploadWindow::closeEvent(QCloseEvent* event)
{
    if (m_transferring) {
        event->ignore(); // the port is still open: the window stays until the transfer has closed it
        return;
    }
    emit closed();
    event->accept();
}

} // namespace dxfcut
