// The step-by-step box on Qt: beside the preview, never over its picture, and without raising the main window.
#include "qtstepbox.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace dxfcut {

QPoint stepBoxPosition(const QRect& window, const QRect& picture, int below, const QSize& box, const QRect& screen)
{
    constexpr int gap = 8;
    const int rightOfWindow = window.x() + window.width() + gap;
    if (rightOfWindow + box.width() <= screen.x() + screen.width())
        return {rightOfWindow, window.top()};
    if (window.x() - gap - box.width() >= screen.x())
        return {window.x() - gap - box.width(), window.top()};
    return {picture.x() + picture.width() + gap, window.top() + below + gap};
}

QtStepBox::QtStepBox(QWidget* window, QWidget* picture, int below)
    : m_window(window), m_picture(picture), m_below(below), m_box(new QDialog(window))
{
    m_box->setObjectName("stepBox");
    m_box->setWindowTitle("下一步");
    // Modal as the box of one question was: the plan cannot change while it is drawn.
    m_box->setWindowModality(Qt::ApplicationModal);
    auto* layout = new QVBoxLayout(m_box);
    m_text = new QLabel(m_box);
    m_text->setObjectName("stepText");
    layout->addWidget(m_text);
    // One below the other, so that the box fits the narrow column beside the picture.
    const auto button = [this, layout](const char* name, const char* caption, StepAnswer answer) {
        auto* created = new QPushButton(QString::fromUtf8(caption), m_box);
        created->setObjectName(name);
        layout->addWidget(created);
        // The box stays on show between steps, in its place: an answer only ends the wait.
        QObject::connect(created, &QPushButton::clicked, m_box, [this, answer] {
            m_answer = answer;
            if (m_waiting)
                m_waiting->quit();
        });
        return created;
    };
    button("stepNext", "下一步", StepAnswer::Next)->setDefault(true);
    button("stepShowAll", "全部顯示", StepAnswer::ShowAll);
    button("stepStop", "取消", StepAnswer::Stop);
}

QtStepBox::~QtStepBox()
{
    delete m_box.data(); // gone already when the window went first
}

StepAnswer QtStepBox::ask(int step, int steps)
{
    if (!m_box)
        return StepAnswer::Stop;
    m_text->setText(QString("要顯示下一步嗎?\n第 %1 / %2 步").arg(step).arg(steps));
    if (!m_box->isVisible()) {
        m_box->adjustSize();
        place();
        m_box->show();
    }
    m_answer = StepAnswer::Stop; // the close box and Escape end the drawing, as 取消 does
    QEventLoop waiting;
    m_waiting = &waiting;
    QObject::connect(m_box, &QDialog::finished, &waiting, &QEventLoop::quit);
    QObject::connect(m_box, &QObject::destroyed, &waiting, &QEventLoop::quit);
    waiting.exec();
    m_waiting = nullptr;
    return m_answer;
}

void QtStepBox::finished()
{
    if (m_box)
        m_box->hide();
}

void QtStepBox::place()
{
    const QScreen* screen = m_window->screen() ? m_window->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1 << 16, 1 << 16);
    const QRect picture(m_picture->mapToGlobal(QPoint(0, 0)), m_picture->size());
    const QSize frameExtra = m_box->frameGeometry().size() - m_box->geometry().size();
    m_box->move(stepBoxPosition(m_window->frameGeometry(), picture, m_below, m_box->size() + frameExtra, available));
}

} // namespace dxfcut
