// DISP, the preview window: the planned path drawn by quadrant, zoomed, or one plan line at a time.
#include "previewwindow.h"

#include "twips.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

namespace dxfcut {
namespace {

struct Placement {
    const char* name;
    const char* caption;
    double left, top, width, height; // twips
};

const Placement kButtons[] = {
    {"Command6", "END", 4080, 120, 1005, 435},
    {"Command1", "放大", 240, 120, 1095, 495},
    {"Command2", "縮小", 1440, 120, 1215, 495},
    {"Command3", "順序", 2760, 120, 1215, 495},
};

const Placement kOptions[] = {
    {"Option1_0", "第一相限", 9270, 1170, 1125, 345},
    {"Option1_1", "第二相限", 9270, 1530, 1125, 345},
    {"Option1_2", "第三相限", 9270, 1890, 1125, 345},
    {"Option1_3", "第四相限", 9270, 2250, 1125, 345},
    {"Option1_4", "全部相限", 9270, 2610, 1125, 345},
};

} // namespace

PictureBox::PictureBox(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setFocusPolicy(Qt::StrongFocus);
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
    painter.drawImage(contentsRect().topLeft(), m_canvas->image());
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
    painter.drawLine(7, 0, 5, 2);   // arrow head of y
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
    m_controls->Form_Load();
}

void PreviewWindow::placeControls()
{
    setFixedSize(twipsToPixels(10650, this), twipsToPixels(8595, this));
    m_picture->setObjectName("Picture1");
    m_picture->setGeometry(twipsRect(240, 720, 8535, 7605, this));

    QWidget* tabChain = m_picture;
    const auto chain = [&tabChain](QWidget* next) {
        QWidget::setTabOrder(tabChain, next);
        tabChain = next;
    };
    std::array<QPushButton*, 4> buttons{};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const Placement& place = kButtons[i];
        buttons[i] = new QPushButton(QString::fromUtf8(place.caption), this);
        buttons[i]->setObjectName(place.name);
        buttons[i]->setGeometry(twipsRect(place.left, place.top, place.width, place.height, this));
    }
    chain(buttons[0]);
    m_options->setExclusive(true);
    for (int index = 0; index < 5; ++index) {
        const Placement& place = kOptions[index];
        auto* option = new QRadioButton(QString::fromUtf8(place.caption), this);
        option->setObjectName(place.name);
        option->setGeometry(twipsRect(place.left, place.top, place.width, place.height, this));
        m_options->addButton(option, index);
        auto* icon = new QLabel(this);
        icon->setObjectName(QString("Picture2_%1").arg(index));
        icon->setGeometry(twipsRect(8940, 1200 + 360 * index, 285, 255, this));
        icon->setPixmap(QPixmap::fromImage(quadrantIcon(index)));
        icon->setAlignment(Qt::AlignCenter);
        chain(option);
    }
    for (std::size_t i = 1; i < buttons.size(); ++i)
        chain(buttons[i]);

    connect(buttons[0], &QPushButton::clicked, this, [this] { Command6_Click(); });
    connect(buttons[1], &QPushButton::clicked, this, [this] { m_controls->Command1_Click(); });
    connect(buttons[2], &QPushButton::clicked, this, [this] { m_controls->Command2_Click(); });
    connect(buttons[3], &QPushButton::clicked, this, [this] { m_controls->Command3_Click(); });
    connect(m_options, &QButtonGroup::idClicked, this, [this](int index) { m_controls->Option1_Click(index); });
}

void PreviewWindow::Command6_Click()
{
    emit endRequested();
    close();
}

} // namespace dxfcut
