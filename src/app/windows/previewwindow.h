// DISP, the preview window: the planned path drawn by quadrant, zoomed, or one plan line at a time.
#pragma once

#include "imagecanvas.h"
#include "messagebox.h"
#include "previewcontrols.h"
#include "qtstepbox.h"
#include "viewmapping.h"
#include "workinglist.h"

#include <QFrame>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace dxfcut {

// Picture1: shows the canvas's image; turns the wheel into zoom steps and a drag into a move of the view.
class PictureBox : public QFrame {
public:
    explicit PictureBox(QWidget* parent);
    ImageCanvas& canvas() { return *m_canvas; }
    void createCanvas(double pixelsPerTwip);
    // Whole wheel notches (positive away from the operator) at a picture point, in picture units.
    void setWheelHandler(std::function<void(QPointF at, int notches)> turned) { m_turned = std::move(turned); }
    // A finished drag with the left button, in picture units.
    void setDragHandler(std::function<void(QPointF by)> dragged) { m_dragged = std::move(dragged); }
    // Where the pointer is over the picture, in picture units; nullopt once it leaves.
    void setPointerHandler(std::function<void(std::optional<QPointF> at)> moved) { m_moved = std::move(moved); }
    // A press and release of the left button without a move between, in picture units.
    void setClickHandler(std::function<void(QPointF at)> clicked) { m_clicked = std::move(clicked); }
    // Painted over the image and not moved by a drag, in the frame's inside: the scale bar.
    void setOverlay(std::function<void(QPainter&, const QRect& inside)> overlay) { m_overlay = std::move(overlay); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QPointF pictureAt(QPointF widgetPosition) const;

    std::unique_ptr<ImageCanvas> m_canvas;
    std::function<void(QPointF, int)> m_turned;
    std::function<void(QPointF)> m_dragged;
    std::function<void(std::optional<QPointF>)> m_moved;
    std::function<void(QPainter&, const QRect&)> m_overlay;
    std::function<void(QPointF)> m_clicked;
    int m_wheelRemainder = 0; // eighths of a degree short of a whole notch, from fine-grained wheels
    std::optional<QPointF> m_dragStart;
    QPointF m_dragShift; // pixels: while dragging, the drawn image follows the pointer; the plan is
                         // drawn anew once, when the button is let go
};

// The icons beside the option buttons: a blue axis cross on grey, the quadrant filled dark green.
QImage quadrantIcon(int index);

class PreviewWindow : public QWidget {
    Q_OBJECT
public:
    // `view` outlives the window, so the quadrant chosen last is kept when it opens again.
    PreviewWindow(const WorkingList& plan, ViewState& view, MessageBox& messages, QWidget* mainWindow);

    PictureBox* picture() const { return m_picture; }
    PreviewControls& controls() { return *m_controls; }
    // A new plan in the list: fitted anew while the view is as 全圖 left it, else drawn anew as it stands.
    void redraw();
    // The box that 順序 asks through: beside the window unless a test gives another.
    QtStepBox& ownStepBox() { return *m_stepBox; }
    void setStepBox(StepBox& box) { m_controls->setStepBox(&box); }
    // The read's near misses, marked over every complete drawing.
    void setNearMisses(const std::vector<NearMiss>* misses) { m_controls->setNearMisses(misses); }
    // What the duplicate removal left out, marked likewise.
    void setDuplicates(const std::vector<RemovedPiece>* pieces) { m_controls->setDuplicates(pieces); }
    // 從此處開始: where the chosen contour is kept (0: the whole job), shown in the number box and greyed before.
    void setRestartChoice(int* from);
    QSpinBox* restartBox() const { return m_restartBox; }
    QPushButton* restartPick() const { return m_restartPick; }
    // The kerf's drawn contours and the contours it left out.
    void setKerfMarks(const KerfMarks* marks) { m_controls->setKerfMarks(marks); }
    // The starts chosen so far, dotted; and what a click on a cut does with the point it chose (plan units, as
    // the preview's plan holds them).
    void setChosenStarts(const std::vector<Point>* starts) { m_controls->setChosenStarts(starts); }
    void setStartChoice(std::function<void(Point)> chosen);

signals:
    // The END button: the main window is to be enabled again.
    void endRequested();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeControls();
    void placeViewControls();
    void placeReadouts();
    void Command6_Click();
    void fitWholePlan(); // 全圖
    void showSelectedOption();
    void showPointer(std::optional<QPointF> at);
    void paintScaleBar(QPainter& painter, const QRect& inside);
    void placeRestartControls();
    void restartTyped(int from);
    void restartClicked(QPointF at);
    void showRestart();
    void pictureClicked(QPointF at);
    void chooseStartAt(QPointF at);

    PictureBox* m_picture;
    std::unique_ptr<PreviewControls> m_controls;
    std::unique_ptr<QtStepBox> m_stepBox;
    QButtonGroup* m_options;
    QLabel* m_pointer = nullptr;
    QSpinBox* m_restartBox = nullptr;     // the contour typed in; 0 shows as the whole job
    QPushButton* m_restartPick = nullptr; // while down, a click on the picture chooses the contour
    std::function<void(Point)> m_startChosen;
    QSize m_startSize;                                   // the twips layout, the smallest the window gets
    std::vector<std::pair<QWidget*, QRect>> m_rightSide; // controls that keep to the right edge, as laid out
};

// The window by its name in the system's own terms.
using DISP = PreviewWindow;

} // namespace dxfcut
