// DISP, the preview window: the planned path drawn by quadrant, zoomed, or one plan line at a time.
#pragma once

#include "imagecanvas.h"
#include "messagebox.h"
#include "previewcontrols.h"
#include "viewmapping.h"
#include "workinglist.h"

#include <QFrame>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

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

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPointF pictureAt(QPointF widgetPosition) const;

    std::unique_ptr<ImageCanvas> m_canvas;
    std::function<void(QPointF, int)> m_turned;
    std::function<void(QPointF)> m_dragged;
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
    // A new plan in the list: drawn anew in the view selected; nothing while no option is selected.
    void redraw() { m_controls->redrawSelected(); }
    // The read's near misses, marked over every complete drawing.
    void setNearMisses(const std::vector<NearMiss>* misses) { m_controls->setNearMisses(misses); }
    // The kerf's drawn contours and the contours it left out.
    void setKerfMarks(const KerfMarks* marks) { m_controls->setKerfMarks(marks); }

signals:
    // The END button: the main window is to be enabled again.
    void endRequested();

private:
    void placeControls();
    void placeViewControls();
    void Command6_Click();
    void fitWholePlan(); // 全圖

    PictureBox* m_picture;
    std::unique_ptr<PreviewControls> m_controls;
    QButtonGroup* m_options;
};

// The window by its name in the system's own terms.
using DISP = PreviewWindow;

} // namespace dxfcut
