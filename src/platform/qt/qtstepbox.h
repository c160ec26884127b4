// The step-by-step box on Qt: beside the preview, never over its picture, and without raising the main window.
#pragma once

#include "stepbox.h"

#include <QDialog>
#include <QPointer>
#include <QRect>

class QEventLoop;
class QLabel;

namespace dxfcut {

// Where the box's frame goes: right of the window's frame when the screen has room, else left of it, else
// inside the window right of the picture (where the preview keeps its option buttons), below `below`;
// all in screen coordinates.
QPoint stepBoxPosition(const QRect& window, const QRect& picture, int below, const QSize& box, const QRect& screen);

class QtStepBox : public StepBox {
public:
    // `window` is the preview, `picture` its drawing area, `below` the lowest control of the window's
    // right column in the window's own coordinates.
    QtStepBox(QWidget* window, QWidget* picture, int below);
    ~QtStepBox() override;

    StepAnswer ask(int step, int steps) override;
    void finished() override;
    QDialog* box() const { return m_box; }

private:
    void place();

    QWidget* m_window;
    QWidget* m_picture;
    int m_below;
    QPointer<QDialog> m_box;
    QLabel* m_text;
    StepAnswer m_answer = StepAnswer::Stop;
    QEventLoop* m_waiting = nullptr; // while ask() waits for the operator
};

} // namespace dxfcut
