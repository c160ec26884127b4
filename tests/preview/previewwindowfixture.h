// DISP opened on a plan of the test's own, with ways to look at its pixels and to act on it as a mouse would.
#pragma once

#include "previewwindow.h"

#include "fakes/scriptedmessagebox.h"
#include "fakes/scriptedstepbox.h"

#include <QApplication>
#include <QWheelEvent>

#include <memory>

namespace dxfcut::testing {

struct PreviewWindowFixture {
    WorkingList plan{"List6"};
    ViewState view;
    ScriptedMessageBox messages;
    ScriptedStepBox steps;
    std::unique_ptr<DISP> window;

    // The window opens on 全圖; `asOpened` false puts its view back to the opening scale 0.5 with no
    // quadrant, where the tests count picture units as the mapping gives them.
    explicit PreviewWindowFixture(std::initializer_list<const char*> records, bool asOpened = false)
    {
        for (const char* record : records)
            plan.append(record);
        window = std::make_unique<DISP>(plan, view, messages, nullptr);
        window->setStepBox(steps);
        if (!asOpened)
            window->controls().Form_Load();
        window->show();
    }
    template <typename Widget>
    Widget* child(const char* name)
    {
        return window->findChild<Widget*>(name);
    }
    ImageCanvas& canvas() { return window->picture()->canvas(); }
    QImage image() { return canvas().image(); }
    // Where a picture point lies in Picture1's own coordinates, as the mouse meets it.
    QPoint widgetPoint(double x, double y)
    {
        return (canvas().toPixels(x, y) + QPointF(window->picture()->contentsRect().topLeft())).toPoint();
    }
    // True when a pixel of the colour lies within one pixel of the picture point (x, y).
    bool colourNear(const QImage& drawn, QPointF at, QRgb colour)
    {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                const QPoint pixel(static_cast<int>(at.x()) + dx, static_cast<int>(at.y()) + dy);
                if (drawn.valid(pixel) && drawn.pixel(pixel) == colour)
                    return true;
            }
        return false;
    }
    bool colourNear(double x, double y, QRgb colour)
    {
        return colourNear(canvas().image(), canvas().toPixels(x, y), colour);
    }
    void wheel(QPoint at, int eighthsOfADegree)
    {
        QWheelEvent event(at, window->picture()->mapToGlobal(at), {}, {0, eighthsOfADegree}, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(window->picture(), &event);
    }
    // Saves what the operator would see when DXFCUT_TEST_GRABS names a folder, to look at by eye.
    void saveGrab(const char* name)
    {
        const QString folder = qEnvironmentVariable("DXFCUT_TEST_GRABS");
        if (!folder.isEmpty())
            window->grab().save(folder + "/" + name + ".png");
    }
};

} // namespace dxfcut::testing
