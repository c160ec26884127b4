// DISP, the preview window: the planned path drawn by quadrant, zoomed, or one plan line at a time.
#include "previewwindow.h"

#include "twips.h"
#include "viewreadout.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QWheelEvent>

#include <cstdlib>

namespace dxfcut {
namespace {

struct ControlPlace {
    const char* name;
    const char* caption;
    double left, top, width, height; // twips
};

const ControlPlace kButtons[] = {
    {"Command6", "END", 4080, 120, 1005, 435},
    {"Command1", "放大", 240, 120, 1095, 495},
    {"Command2", "縮小", 1440, 120, 1215, 495},
    {"Command3", "順序", 2760, 120, 1215, 495},
};

// One option button a line, as the buttons above.
// clang-format off
const ControlPlace kOptions[] = {
    {"Option1_0", "第一相限", 9270, 1170, 1125, 345},
    {"Option1_1", "第二相限", 9270, 1530, 1125, 345},
    {"Option1_2", "第三相限", 9270, 1890, 1125, 345},
    {"Option1_3", "第四相限", 9270, 2250, 1125, 345},
    {"Option1_4", "全部相限", 9270, 2610, 1125, 345},
};
// clang-format on

// Beside the four buttons, in the free space left of the picture's right edge.
const ControlPlace kFit{"Fit", "全圖", 5190, 120, 1005, 435};
const ControlPlace kOrderMarks{"OrderMarks", "標示順序", 6300, 120, 1800, 435};

constexpr int kNotch = 120; // eighths of a degree: one click of an ordinary wheel

// 從此處開始 at the top of the column right of the picture, above the option buttons.
const ControlPlace kRestartLabel{"restartLabel", "從此處開始", 8940, 120, 1650, 255};
const ControlPlace kRestartBox{"restartBox", "", 8940, 420, 900, 345};
const ControlPlace kRestartPick{"restartPick", "點選", 9900, 420, 690, 345};

// Below the option buttons, in the column right of the picture: where the pointer's drawing point shows.
const ControlPlace kPointer{"pointerText", "", 8940, 3060, 1650, 600};

// An icon beside an option button that chooses it when clicked, as the button's own label does.
class QuadrantIcon : public QLabel {
public:
    QuadrantIcon(QAbstractButton* option, QWidget* parent) : QLabel(parent), m_option(option) {}

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            m_option->click();
        event->accept();
    }

private:
    QAbstractButton* m_option;
};

} // namespace

PictureBox::PictureBox(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true); // the pointer's drawing point follows it without a button held
}

void PictureBox::createCanvas(double pixelsPerTwip)
{
    m_canvas = std::make_unique<ImageCanvas>(contentsRect().size(), pixelsPerTwip);
    m_canvas->setChangedHandler([this] { update(); });
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (!m_canvas)
        return;
    QPainter painter(this);
    painter.setClipRect(contentsRect());
    painter.drawImage(QPointF(contentsRect().topLeft()) + m_dragShift, m_canvas->image());
    if (m_overlay)
        m_overlay(painter, contentsRect());
}

QPointF PictureBox::pictureAt(QPointF widgetPosition) const
{
    return m_canvas->toPicture(widgetPosition - QPointF(contentsRect().topLeft()));
}

void PictureBox::wheelEvent(QWheelEvent* event)
{
    m_wheelRemainder += event->angleDelta().y();
    const int notches = m_wheelRemainder / kNotch;
    m_wheelRemainder -= notches * kNotch;
    if (notches != 0 && m_canvas && m_turned)
        m_turned(pictureAt(event->position()), notches);
    event->accept();
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QFrame::mousePressEvent(event);
    m_dragStart = event->position();
    m_dragShift = {};
}

void PictureBox::mouseMoveEvent(QMouseEvent* event)
{
    if (m_canvas && m_moved)
        m_moved(pictureAt(event->position()));
    if (!m_dragStart)
        return QFrame::mouseMoveEvent(event);
    m_dragShift = event->position() - *m_dragStart;
    update();
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_dragStart)
        return QFrame::mouseReleaseEvent(event);
    const QPointF shift = event->position() - *m_dragStart;
    m_dragStart.reset();
    m_dragShift = {};
    if (shift.isNull() && m_canvas && m_clicked)
        m_clicked(pictureAt(event->position()));
    if (shift.isNull() || !m_canvas || !m_dragged) {
        update();
        return;
    }
    m_dragged(m_canvas->toPicture(shift));
}

void PictureBox::leaveEvent(QEvent* event)
{
    if (m_moved)
        m_moved(std::nullopt);
    QFrame::leaveEvent(event);
}

QImage quadrantIcon(int index)
{
    QImage icon(16, 15, QImage::Format_RGB32);
    icon.fill(QColor(191, 191, 191));
    QPainter painter(&icon);
    const QColor green(0, 127, 0);
    const QRect quadrants[] = {{9, 1, 6, 6}, {1, 1, 6, 6}, {1, 8, 6, 6}, {9, 8, 6, 6}};
    for (int q = 0; q < 4; ++q)
        if (index == q || index == 4)
            painter.fillRect(quadrants[q], green);
    painter.setPen(QColor(0, 0, 255));
    painter.drawLine(0, 7, 15, 7);  // x axis
    painter.drawLine(7, 0, 7, 14);  // y axis
    painter.drawLine(15, 7, 13, 5); // arrow head of x
    painter.drawLine(15, 7, 13, 9);
    painter.drawLine(7, 0, 5, 2); // arrow head of y
    painter.drawLine(7, 0, 9, 2);
    return icon;
}

PreviewWindow::PreviewWindow(const WorkingList& plan, ViewState& view, MessageBox& messages, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Window), m_picture(new PictureBox(this)), m_options(new QButtonGroup(this))
{
    setObjectName("DISP");
    setWindowTitle("Form1");
    setAttribute(Qt::WA_DeleteOnClose);
    placeControls();
    m_picture->createCanvas(pixelsPerTwip(this));
    m_controls = std::make_unique<PreviewControls>(plan, view, m_picture->canvas(), messages);
    m_stepBox = std::make_unique<QtStepBox>(this, m_picture, m_pointer->geometry().bottom());
    m_controls->setStepBox(m_stepBox.get());
    m_controls->Form_Load();
    const QPointF area = m_picture->canvas().toPicture(
        QPointF(m_picture->contentsRect().size().width(), m_picture->contentsRect().size().height()));
    m_controls->setPictureArea(area.x(), area.y());
    fitWholePlan(); // the whole plan at once rather than an empty picture until a quadrant is chosen
}

void PreviewWindow::placeControls()
{
    m_startSize = QSize(twipsToPixels(10650, this), twipsToPixels(8595, this));
    resize(m_startSize);
    setMinimumSize(m_startSize);
    m_picture->setObjectName("Picture1");
    m_picture->setGeometry(twipsRect(240, 720, 8535, 7605, this));

    QWidget* tabChain = m_picture;
    const auto chain = [&tabChain](QWidget* next) {
        QWidget::setTabOrder(tabChain, next);
        tabChain = next;
    };
    std::array<QPushButton*, 4> buttons{};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const ControlPlace& place = kButtons[i];
        buttons[i] = new QPushButton(QString::fromUtf8(place.caption), this);
        buttons[i]->setObjectName(place.name);
        buttons[i]->setGeometry(twipsRect(place.left, place.top, place.width, place.height, this));
    }
    chain(buttons[0]);
    m_options->setExclusive(true);
    for (int index = 0; index < 5; ++index) {
        const ControlPlace& place = kOptions[index];
        auto* option = new QRadioButton(QString::fromUtf8(place.caption), this);
        option->setObjectName(place.name);
        option->setGeometry(twipsRect(place.left, place.top, place.width, place.height, this));
        m_options->addButton(option, index);
        auto* icon = new QuadrantIcon(option, this);
        icon->setObjectName(QString("Picture2_%1").arg(index));
        icon->setGeometry(twipsRect(8940, 1200 + 360 * index, 285, 255, this));
        icon->setPixmap(QPixmap::fromImage(quadrantIcon(index)));
        icon->setAlignment(Qt::AlignCenter);
        chain(option);
        m_rightSide.emplace_back(option, option->geometry());
        m_rightSide.emplace_back(icon, icon->geometry());
    }
    for (std::size_t i = 1; i < buttons.size(); ++i)
        chain(buttons[i]);
    placeViewControls();
    placeReadouts();
    placeRestartControls();

    connect(buttons[0], &QPushButton::clicked, this, [this] { Command6_Click(); });
    connect(buttons[1], &QPushButton::clicked, this, [this] { m_controls->Command1_Click(); });
    connect(buttons[2], &QPushButton::clicked, this, [this] { m_controls->Command2_Click(); });
    connect(buttons[3], &QPushButton::clicked, this, [this] {
        m_controls->Command3_Click();
        showSelectedOption(); // with no view chosen, 順序 chose 全圖's
    });
    connect(m_options, &QButtonGroup::idClicked, this, [this](int index) { m_controls->chooseQuadrant(index); });
}

// 全圖, the order marks box, the wheel and the drag: ways to look at the plan, beside the quadrant choice.
void PreviewWindow::placeViewControls()
{
    auto* fit = new QPushButton(QString::fromUtf8(kFit.caption), this);
    fit->setObjectName(kFit.name);
    fit->setGeometry(twipsRect(kFit.left, kFit.top, kFit.width, kFit.height, this));
    auto* marks = new QCheckBox(QString::fromUtf8(kOrderMarks.caption), this);
    marks->setObjectName(kOrderMarks.name);
    marks->setGeometry(twipsRect(kOrderMarks.left, kOrderMarks.top, kOrderMarks.width, kOrderMarks.height, this));
    // The tab order of the window's own controls stays as laid out: these two take focus by the mouse only.
    fit->setFocusPolicy(Qt::ClickFocus);
    marks->setFocusPolicy(Qt::ClickFocus);
    connect(fit, &QPushButton::clicked, this, &PreviewWindow::fitWholePlan);
    connect(marks, &QCheckBox::toggled, this, [this](bool shown) { m_controls->setOrderMarks(shown); });
    m_picture->setWheelHandler([this](QPointF at, int notches) {
        double factor = 1;
        for (int notch = 0; notch < std::abs(notches); ++notch)
            factor *= notches > 0 ? kZoomInFactor : kZoomOutFactor;
        m_controls->zoomAbout(at.x(), at.y(), factor);
    });
    m_picture->setDragHandler([this](QPointF by) { m_controls->pan(by.x(), by.y()); });
}

void PreviewWindow::setStartChoice(std::function<void(Point)> chosen)
{
    m_startChosen = std::move(chosen);
}

// One click on the picture: with 點選 down it chooses the contour to start the program at, otherwise where
// the contour under it starts its cut.
void PreviewWindow::pictureClicked(QPointF at)
{
    if (m_restartPick->isChecked())
        restartClicked(at);
    else
        chooseStartAt(at);
}

// A click near a cut chooses where its contour starts; anywhere else it does nothing.
void PreviewWindow::chooseStartAt(QPointF at)
{
    if (const std::optional<Point> start = m_controls->startAt(at.x(), at.y()); start && m_startChosen)
        m_startChosen(*start);
}

// The pointer's drawing point in the column right of the picture, the scale bar over the picture's corner.
void PreviewWindow::placeReadouts()
{
    m_pointer = new QLabel(this);
    m_pointer->setObjectName(kPointer.name);
    m_pointer->setGeometry(twipsRect(kPointer.left, kPointer.top, kPointer.width, kPointer.height, this));
    m_pointer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_rightSide.emplace_back(m_pointer, m_pointer->geometry());
    m_picture->setPointerHandler([this](std::optional<QPointF> at) { showPointer(at); });
    m_picture->setOverlay([this](QPainter& painter, const QRect& inside) { paintScaleBar(painter, inside); });
}

void PreviewWindow::showPointer(std::optional<QPointF> at)
{
    m_pointer->setText(at ? QString::fromStdString(pointerText(m_controls->view(), at->x(), at->y())) : QString());
}

// A white bar of a round length at the picture's lower left, at most a quarter of its width.
void PreviewWindow::paintScaleBar(QPainter& painter, const QRect& inside)
{
    ImageCanvas& canvas = m_picture->canvas();
    const double quarter = canvas.toPicture(QPointF(inside.width() / 4.0, 0)).x();
    const std::optional<ScaleBar> bar = scaleBarFor(m_controls->view(), quarter);
    if (!bar || m_controls->view().QuadrantMode == 0)
        return;
    const double length = canvas.toPixels(bar->pictureLength, 0).x();
    const QPointF left(inside.left() + 10, inside.bottom() - 10);
    const QPointF right = left + QPointF(length, 0);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawLine(left, right);
    painter.drawLine(left, left - QPointF(0, 4));
    painter.drawLine(right, right - QPointF(0, 4));
    painter.drawText(left + QPointF(0, -6), QString::fromStdString(bar->label));
}

void PreviewWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The twips layout is the starting size: the picture takes what the window grows by, the right
    // column keeps to the right edge.
    const QSize grown = size() - m_startSize;
    m_picture->setGeometry(twipsRect(240, 720, 8535, 7605, this).adjusted(0, 0, grown.width(), grown.height()));
    for (const auto& [widget, laidOut] : m_rightSide)
        widget->move(laidOut.topLeft() + QPoint(grown.width(), 0));
    if (!m_controls || m_picture->canvas().image().size() == m_picture->contentsRect().size())
        return;
    m_picture->canvas().resize(m_picture->contentsRect().size());
    const QPointF area =
        m_picture->canvas().toPicture(QPointF(m_picture->contentsRect().width(), m_picture->contentsRect().height()));
    m_controls->setPictureArea(area.x(), area.y());
}

void PreviewWindow::redraw()
{
    m_controls->planChanged();
    showSelectedOption();
    showRestart();
}

// The number box and its pick button; the box's 0 is the whole job.
void PreviewWindow::placeRestartControls()
{
    auto* label = new QLabel(QString::fromUtf8(kRestartLabel.caption), this);
    label->setObjectName(kRestartLabel.name);
    label->setGeometry(
        twipsRect(kRestartLabel.left, kRestartLabel.top, kRestartLabel.width, kRestartLabel.height, this));
    m_restartBox = new QSpinBox(this);
    m_restartBox->setObjectName(kRestartBox.name);
    m_restartBox->setGeometry(
        twipsRect(kRestartBox.left, kRestartBox.top, kRestartBox.width, kRestartBox.height, this));
    m_restartBox->setRange(0, WorkingList::kMaxLines); // the logic refuses a contour the plan lacks, saying why
    m_restartBox->setSpecialValueText("全部");
    m_restartBox->setKeyboardTracking(false); // taken on Enter, on leaving the box, or by its arrows
    m_restartPick = new QPushButton(QString::fromUtf8(kRestartPick.caption), this);
    m_restartPick->setObjectName(kRestartPick.name);
    m_restartPick->setGeometry(
        twipsRect(kRestartPick.left, kRestartPick.top, kRestartPick.width, kRestartPick.height, this));
    m_restartPick->setCheckable(true);
    // As 全圖 and 標示順序, these take focus by the mouse only: the tab order stays as laid out.
    for (QWidget* widget : std::initializer_list<QWidget*>{label, m_restartBox, m_restartPick}) {
        widget->setFocusPolicy(Qt::ClickFocus);
        m_rightSide.emplace_back(widget, widget->geometry());
    }
    for (QWidget* inside : m_restartBox->findChildren<QWidget*>())
        inside->setFocusPolicy(Qt::ClickFocus);
    connect(m_restartBox, &QSpinBox::valueChanged, this, &PreviewWindow::restartTyped);
    m_picture->setClickHandler([this](QPointF at) { pictureClicked(at); });
}

void PreviewWindow::setRestartChoice(int* from)
{
    m_controls->setRestartChoice(from);
    m_controls->redrawSelected();
    showRestart();
}

void PreviewWindow::restartTyped(int from)
{
    if (from != m_controls->restartFrom())
        m_controls->chooseRestart(from);
    showRestart(); // a refused number gives way to the choice that stands
}

// Only while 點選 is down, so that a click on the picture means nothing else meanwhile.
void PreviewWindow::restartClicked(QPointF at)
{
    if (!m_restartPick->isChecked())
        return;
    m_restartPick->setChecked(false);
    m_controls->chooseRestartAt(at.x(), at.y());
    showRestart();
}

void PreviewWindow::showRestart()
{
    const QSignalBlocker quiet(m_restartBox);
    m_restartBox->setValue(m_controls->restartFrom());
}

void PreviewWindow::showSelectedOption()
{
    if (const std::optional<int> selected = m_controls->selectedOption())
        m_options->button(*selected)->setChecked(true);
}

void PreviewWindow::fitWholePlan()
{
    const int index = m_controls->fitWholePlan();
    m_options->button(index)->setChecked(true);
}

void PreviewWindow::Command6_Click()
{
    emit endRequested();
    close();
}

} // namespace dxfcut
