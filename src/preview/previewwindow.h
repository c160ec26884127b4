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

class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;

namespace dxfcut {

// Picture1: shows the canvas's image.
class PictureBox : public QFrame {
public:
    explicit PictureBox(QWidget* parent);
    ImageCanvas& canvas() { return *m_canvas; }
    void createCanvas(double pixelsPerTwip);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<ImageCanvas> m_canvas;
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

signals:
    // The END button: the main window is to be enabled again.
    void endRequested();

private:
    void placeControls();
    void Command6_Click();

    PictureBox* m_picture;
    std::unique_ptr<PreviewControls> m_controls;
    QButtonGroup* m_options;
};

// The window by its name in the system's own terms.
using DISP = PreviewWindow;

} // namespace dxfcut
