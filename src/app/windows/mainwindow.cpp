// Form1, the main window: read a drawing, open the preview, end; the command program in its one list.
#include "mainwindow.h"

#include "advancedwindow.h"
#include "big5.h"
#include "duplicatemarks.h"
#include "jobsheet.h"
#include "mainwindowlogic.h"
#include "mirroredplan.h"
#include "previewwindow.h"
#include "sheetprinting.h"
#include "startchoice.h"
#include "statuslabel.h"
#include "twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>
#include <QStringListModel>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

namespace dxfcut {
namespace {

// The files of a drag, in the file system's bytes.
std::vector<std::string> localPaths(const QMimeData& dragged)
{
    std::vector<std::string> paths;
    for (const QUrl& url : dragged.urls())
        if (url.isLocalFile())
            paths.push_back(QFile::encodeName(url.toLocalFile()).toStdString());
    return paths;
}

} // namespace

MainWindow::MainWindow(SharedState& state, const Ports& ports, std::string dialogFolder, std::string settingsFolder)
    : m_state(state), m_ports(ports), m_dialogFolder(std::move(dialogFolder)),
      m_settingsFolder(std::move(settingsFolder))
{
    setObjectName("Form1");
    setWindowTitle("dxfcut");
    if (m_ports.options)
        m_history = loadDrawingHistory(*m_ports.options);
    placeControls();
    placeDrawingShortcuts();
    m_upload->setEnabled(false);
    m_previewButton->setEnabled(false);
    updateClock();
}

MainWindow::~MainWindow() = default;

void MainWindow::placeControls()
{
    auto* client = new QWidget(this);
    setCentralWidget(client);
    const auto button = [client, this](const char* name, const char* caption, double left) {
        auto* created = new QPushButton(QString::fromUtf8(caption), client);
        created->setObjectName(name);
        created->setGeometry(twipsRect(left, 120, 1332, 372, this));
        return created;
    };
    m_read = button("Command2", "讀取CAD檔", 120);
    m_upload = button("Command1", "上傳至控制器", 1800);
    m_previewButton = button("Command4", "預     覽", 3480);
    m_end = button("Command3", "結束", 6840);
    m_advanced = button("AdvancedSettings", "進階設定", 8280);        // right of 結束, the four left where they were
    m_printSheet = button("PrintJobSheet", kPrintJobSheetText, 9720); // right of 進階設定
    m_printSheet->setEnabled(false);                                  // no job before the first read
    m_printSheet->setVisible(m_ports.sheets != nullptr);

    m_listModel = new QStringListModel(this);
    m_list = new QListView(client);
    m_list->setObjectName("List1");
    m_list->setModel(m_listModel);
    m_list->setUniformItemSizes(true); // 32,767 lines stay quick to show and scroll
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setGeometry(twipsRect(105, 585, 6732, 4920, this));

    placeStatusBar();

    resize(twipsToPixels(11910, this), twipsToPixels(8625, this));

    connect(m_read, &QPushButton::clicked, this, &MainWindow::Command2_Click);
    connect(m_upload, &QPushButton::clicked, this, &MainWindow::Command1_Click);
    connect(m_previewButton, &QPushButton::clicked, this, &MainWindow::Command4_Click);
    connect(m_end, &QPushButton::clicked, this, &MainWindow::Command3_Click);
    connect(m_advanced, &QPushButton::clicked, this, &MainWindow::openAdvancedSettings);
    connect(m_printSheet, &QPushButton::clicked, this, &MainWindow::printSheet);
}

// The read's summary at the left, what fits of it, with the whole one click away; the date and the time,
// kept current, at the right.
void MainWindow::placeStatusBar()
{
    m_statusMessage = new StatusLabel(this);
    m_statusMessage->setObjectName("statusMessage");
    m_statusDetails = new QPushButton("詳細", this);
    m_statusDetails->setObjectName("statusDetails");
    m_statusDetails->setFlat(true);
    m_statusDetails->setEnabled(false); // nothing to tell before the first read
    m_statusDetails->setFocusPolicy(Qt::NoFocus);
    connect(m_statusDetails, &QPushButton::clicked, this, &MainWindow::showStatusDetails);
    m_date = new QLabel(this);
    m_date->setObjectName("statusDate");
    m_time = new QLabel(this);
    m_time->setObjectName("statusTime");
    statusBar()->setObjectName("sbStatusBar");
    statusBar()->addWidget(m_statusMessage, 1);
    statusBar()->addPermanentWidget(m_statusDetails);
    statusBar()->addPermanentWidget(m_date);
    statusBar()->addPermanentWidget(m_time);
    m_clock = new QTimer(this);
    connect(m_clock, &QTimer::timeout, this, &MainWindow::updateClock);
    m_clock->start(1000);
}

void MainWindow::updateClock()
{
    const QDateTime now = QDateTime::currentDateTime();
    m_date->setText(now.toString("yyyy/MM/dd"));
    m_time->setText(now.toString("HH:mm:ss"));
}

void MainWindow::showStatusDetails()
{
    m_ports.messages.show(m_statusMessage->details().toStdString(), MessageButtons::Ok, "詳細");
}

void MainWindow::printSheet()
{
    if (!m_ports.sheets)
        return;
    if (m_lastReadFailed) {
        m_ports.messages.show(kNoSheetText, MessageButtons::Ok, kMessageTitle);
        return;
    }
    const SheetContent sheet = sheetAfterRead(m_state, m_ports.files, m_lastRead, m_settingsFolder, m_previewPlan,
                                              std::chrono::system_clock::now());
    printJobSheet(sheet, m_ports.printer, *m_ports.sheets, m_ports.dialog, m_ports.files, m_ports.messages,
                  m_state.DrawingFileName);
}

void MainWindow::setButtonsEnabled(bool enabled)
{
    for (QPushButton* each : {m_read, m_upload, m_previewButton, m_end})
        each->setEnabled(enabled);
}

void MainWindow::Command2_Click()
{
    chooseDrawing(m_state, m_ports.dialog, m_history.lastFolder.empty() ? m_dialogFolder : m_history.lastFolder,
                  m_ports.files, m_ports.messages);
    readTakenDrawing();
}

void MainWindow::readDrawing(const std::string& path)
{
    if (!inputEnabled() || path.empty())
        return; // while the upload window is open the drawing stays as it is
    takeDrawing(m_state, path);
    readTakenDrawing();
}

void MainWindow::readTakenDrawing()
{
    setButtonsEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const PlanSummary summary = planDrawing(m_state, m_ports.files, m_ports.messages);
    QApplication::restoreOverrideCursor();
    setButtonsEnabled(true);
    showPlanned(summary);
}

// The plan of a read, or of a start chosen in the preview, in the list, the preview and the status bar.
void MainWindow::showPlanned(const PlanSummary& summary)
{
    m_nearMisses = summary.nearMisses;
    m_duplicates = summary.duplicates.removed;
    m_kerfMarks = kerfMarksOf(summary.kerf);
    m_lastReadFailed = summary.read.failed || summary.planFull;
    m_restartFrom = 0; // a contour's number belongs to the plan it was chosen on
    m_lastRead = summary;
    m_printSheet->setEnabled(!m_lastReadFailed);
    followAxes();
    StatusReport status = statusReportAfterRead(m_state, m_ports.files, summary, m_settingsFolder);
    m_statusMessage->setReport(std::move(status.parts), status.details);
    m_statusDetails->setEnabled(true);
    const QString drawing = QFileInfo(QFile::decodeName(m_state.DrawingFileName.c_str())).fileName();
    setWindowTitle(drawing.isEmpty() ? "dxfcut" : "dxfcut - " + drawing);
    if (!m_state.DrawingFileName.empty()) {
        rememberDrawing(m_history, m_state.DrawingFileName, !summary.read.failed);
        if (m_ports.options)
            saveDrawingHistory(*m_ports.options, m_history); // a file that cannot be written only forgets
    }
    const std::string notice = emptyDrawingNotice(summary, m_state.Options);
    if (!notice.empty())
        m_ports.messages.show(notice, MessageButtons::Ok, kMessageTitle);
}

// A click on a cut in the preview: with leads, that contour starts there, planned again at once.
void MainWindow::chooseStartFromPreview(Point inPreview)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::optional<PlanSummary> summary =
        chooseStart(m_state, m_ports.files, m_ports.messages, inPreview, {m_state.XDirection, m_state.YDirection});
    QApplication::restoreOverrideCursor();
    if (summary)
        showPlanned(*summary);
}

// Ctrl+O chooses and reads as 讀取CAD檔 does; F5 reads the same drawing again; 最近圖檔 offers the
// drawings read lately, newest first.
void MainWindow::placeDrawingShortcuts()
{
    auto* open = new QShortcut(QKeySequence::Open, this);
    connect(open, &QShortcut::activated, this, [this] {
        if (inputEnabled())
            Command2_Click();
    });
    auto* again = new QShortcut(QKeySequence(Qt::Key_F5), this);
    connect(again, &QShortcut::activated, this, [this] { readDrawing(m_state.DrawingFileName); });
    m_recentMenu = new QMenu(this);
    m_recentMenu->setObjectName("RecentMenu");
    m_recent = new QToolButton(centralWidget());
    m_recent->setObjectName("RecentDrawings");
    m_recent->setText("最近圖檔");
    m_recent->setMenu(m_recentMenu);
    m_recent->setPopupMode(QToolButton::InstantPopup);
    m_recent->setGeometry(twipsRect(5010, 120, 1680, 372, this)); // between 預覽 and 結束
    connect(m_recentMenu, &QMenu::aboutToShow, this, &MainWindow::fillRecentMenu);
    setAcceptDrops(true);
}

std::vector<std::string> MainWindow::recentDrawings() const
{
    return existingDrawings(m_history.recent, m_ports.files);
}

void MainWindow::fillRecentMenu()
{
    m_recentMenu->clear();
    const std::vector<std::string> drawings = recentDrawings();
    if (drawings.empty())
        m_recentMenu->addAction("(沒有最近的圖檔)")->setEnabled(false);
    for (const std::string& path : drawings) {
        QAction* action = m_recentMenu->addAction(QFile::decodeName(path.c_str()));
        connect(action, &QAction::triggered, this, [this, path] { readDrawing(path); });
    }
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (inputEnabled() && droppedDrawing(localPaths(*event->mimeData())))
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    const std::optional<std::string> drawing = droppedDrawing(localPaths(*event->mimeData()));
    if (!drawing)
        return;
    event->acceptProposedAction();
    readDrawing(*drawing);
}

// The main list and the preview show the program as it would be sent with the axis factors in force.
void MainWindow::followAxes()
{
    showList1();
    const AxisFactors axes{m_state.XDirection, m_state.YDirection};
    const bool mirrored = axes.x != 1 || axes.y != 1;
    m_previewPlan.clear();
    for (const std::string& record : mirrored ? mirroredPlan(m_state.List6.lines(), axes) : m_state.List6.lines())
        m_previewPlan.append(record);
    m_previewNearMisses = mirrored ? mirroredNearMisses(m_nearMisses, axes) : m_nearMisses;
    m_previewDuplicates = mirrored ? mirroredPieces(m_duplicates, axes) : m_duplicates;
    m_previewKerfMarks = mirrored ? mirroredKerfMarks(m_kerfMarks, axes) : m_kerfMarks;
    m_previewChosenStarts.clear();
    for (const Point& start : m_state.chosenStarts)
        m_previewChosenStarts.push_back(mirroredPoint(start, axes));
    if (m_preview)
        m_preview->redraw(); // an open preview shows the new plan
}

void MainWindow::showList1()
{
    QStringList lines;
    lines.reserve(m_state.List1.count());
    for (const std::string& line : m_state.List1.lines())
        lines.append(fromBig5(line));
    m_listModel->setStringList(lines);
}

void MainWindow::setInputEnabled(bool enabled)
{
    centralWidget()->setEnabled(enabled);
}

bool MainWindow::inputEnabled() const
{
    return centralWidget()->isEnabled();
}

void MainWindow::Command1_Click()
{
    setInputEnabled(false);
    const UploadContext context{m_state,
                                m_ports.files,
                                m_ports.messages,
                                m_ports.line,
                                m_ports.sleeper,
                                m_settingsFolder,
                                {m_state.StartFolder, m_state.StartFolder},
                                m_lastReadFailed,
                                m_restartFrom};
    m_uploadWindow = new UploadWindow(context, this);
    followAxes(); // opening it set the factors from DATACAD.TXT
    connect(m_uploadWindow, &UploadWindow::axesChanged, this, &MainWindow::followAxes);
    connect(m_uploadWindow, &UploadWindow::closed, this, [this] {
        setInputEnabled(true);
        followAxes(); // the upload re-emitted the program with the axis factors it used
    });
    m_uploadWindow->show();
}

void MainWindow::Command4_Click()
{
    setInputEnabled(false);
    if (!m_preview) {
        m_preview = new PreviewWindow(m_previewPlan, m_previewView, m_ports.messages, this);
        m_preview->setNearMisses(&m_previewNearMisses);
        m_preview->setDuplicates(&m_previewDuplicates);
        m_preview->setRestartChoice(&m_restartFrom);
        m_preview->setKerfMarks(&m_previewKerfMarks);
        m_preview->setChosenStarts(&m_previewChosenStarts);
        m_preview->setStartChoice([this](Point start) { chooseStartFromPreview(start); });
        connect(m_preview, &PreviewWindow::endRequested, this, [this] { setInputEnabled(true); });
    }
    m_preview->show();
    m_preview->raise();
    setInputEnabled(true);
}

void MainWindow::Command3_Click()
{
    close();
}

void MainWindow::openAdvancedSettings()
{
    AdvancedWindow window(m_state.Options, m_ports.options, m_ports.messages, this);
    if (window.exec() == QDialog::Accepted)
        m_statusMessage->setReport({kOptionsChangedText}, kOptionsChangedText);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // A disabled main window takes no input, its close box included, while the upload window is open.
    if (!inputEnabled()) {
        event->ignore();
        return;
    }
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != this && window->isVisible())
            window->close();
    event->accept();
    QApplication::quit();
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    const double perTwip = pixelsPerTwip(this);
    const QSize outer = frameGeometry().size();
    const ListSize current{static_cast<int>(m_list->width() / perTwip), static_cast<int>(m_list->height() / perTwip)};
    const ListSize wanted = listSizeForWindow(static_cast<int>(outer.width() / perTwip),
                                              static_cast<int>(outer.height() / perTwip), current);
    if (wanted.width != current.width || wanted.height != current.height)
        m_list->resize(twipsToPixels(wanted.width, this), twipsToPixels(wanted.height, this));
}

} // namespace dxfcut
