// The preview's controls as operations: quadrant choice, zoom, and the step-by-step sequence.
#include "previewcontrols.h"

#include "duplicatemarks.h"
#include "nearmissmarks.h"
#include "ordermarks.h"
#include "pathrenderer.h"
#include "previewcolours.h"
#include "restartchoice.h"
#include "restartplan.h"
#include "startmarks.h"
#include "stepboxquestions.h"
#include "viewfit.h"

namespace dxfcut {
namespace {

struct AxisLines {
    double x1, y1, x2, y2; // first line
    double x3, y3, x4, y4; // second line
};

// The plan's axes as they fall on the square in each view, in picture units.
AxisLines axesOf(int index, double w, double h)
{
    switch (index) {
    case 0: return {0, 0, 0, h, 0, h, w, h};
    case 1: return {w, 0, w, h, w, h, 0, h};
    case 2: return {0, 0, w, 0, w, 0, w, h};
    case 3: return {0, 0, 0, h, 0, 0, w, 0};
    default: return {w / 2, 0, w / 2, h, 0, h / 2, w, h / 2};
    }
}

} // namespace

void PreviewControls::Form_Load()
{
    resetView(m_view);
    m_selected.reset();
    m_orderMarks = false;
    m_fitted = false;
}

void PreviewControls::prepareView(int index)
{
    m_canvas.clear();
    const AxisLines axes = axesOf(index, m_view.ViewWidth, m_view.ViewHeight);
    // The axes are the plan's: a dragged view moves them with it (an offset of 0 changes no coordinate).
    const double dx = m_view.offsetX, dy = m_view.offsetY;
    m_canvas.line(static_cast<float>(axes.x1 + dx), static_cast<float>(axes.y1 + dy), static_cast<float>(axes.x2 + dx),
                  static_cast<float>(axes.y2 + dy), kAxisColour);
    m_canvas.line(static_cast<float>(axes.x3 + dx), static_cast<float>(axes.y3 + dy), static_cast<float>(axes.x4 + dx),
                  static_cast<float>(axes.y4 + dy), kAxisColour);
    m_view.QuadrantMode = index + 1;
}

void PreviewControls::Option1_Click(int index)
{
    if (index < 0 || index > 4)
        return;
    m_selected = index;
    prepareView(index);
    if (m_view.StepMode)
        return;
    if (m_kerfMarks)
        drawDrawnContours(*m_kerfMarks, m_view, m_canvas);
    // Not in step mode, so the drawing asks nothing and may be kept for the next time this view is drawn.
    m_path.draw(m_plan, m_view, m_canvas,
                [this](Canvas& canvas) { drawPlanSteps(m_walked.steps(m_plan), m_view, canvas); });
    greyBeforeRestart(m_plan, m_view, m_canvas, restartFrom());
    if (m_orderMarks)
        m_marks.draw(m_plan, m_view, m_canvas,
                     [this](Canvas& canvas) { drawOrderMarks(m_walked.steps(m_plan), m_view, canvas); });
    if (m_nearMisses)
        drawNearMisses(*m_nearMisses, m_view, m_canvas);
    if (m_duplicates)
        drawDuplicates(*m_duplicates, m_view, m_canvas);
    if (m_kerfMarks)
        drawLeftOutMarks(*m_kerfMarks, m_view, m_canvas);
    if (m_chosenStarts)
        drawChosenStarts(*m_chosenStarts, m_view, m_canvas);
}

std::optional<Point> PreviewControls::startAt(double x, double y) const
{
    const std::optional<Point> at = planPointAt(m_view, x, y);
    const double pictureUnitsPerPlanUnit = R(m_view, 1);
    if (!at || !(pictureUnitsPerPlanUnit > 0))
        return std::nullopt;
    return nearestCutPoint(m_plan.lines(), *at, kChosenStartPickReach / pictureUnitsPerPlanUnit);
}

void PreviewControls::相限5()
{
    prepareView(4);
}

void PreviewControls::redrawSelected()
{
    if (m_selected)
        Option1_Click(*m_selected);
}

void PreviewControls::Command1_Click()
{
    m_fitted = false;
    m_view.ViewScale = m_view.ViewScale * kZoomInFactor;
    m_view.StepMode = false;
    redrawSelected();
}

void PreviewControls::Command2_Click()
{
    m_fitted = false;
    m_view.ViewScale = m_view.ViewScale * kZoomOutFactor;
    m_view.StepMode = false;
    redrawSelected();
}

void PreviewControls::Command3_Click()
{
    if (!m_selected)
        fitWholePlan(); // steps drawn about no quadrant would all collapse into the corner
    m_view.StepMode = true;
    redrawSelected();
    drawStepByStep();
    m_view.StepMode = false;
}

void PreviewControls::drawStepByStep()
{
    if (!m_stepBox) {
        顯示(m_plan, m_view, m_canvas, m_messages);
    } else {
        StepBoxQuestions questions(*m_stepBox, m_plan.count());
        顯示(m_plan, m_view, m_canvas, questions);
        m_stepBox->finished();
        if (questions.showAll()) {
            m_view.StepMode = false;
            redrawSelected(); // the whole plan, as the view draws it without steps
            return;
        }
    }
    // Cancel switches step mode off: the marks would then number cuts that are not drawn.
    if (m_orderMarks && m_view.StepMode)
        drawOrderMarks(m_plan, m_view, m_canvas);
}

void PreviewControls::chooseQuadrant(int index)
{
    m_fitted = false;
    m_view.offsetX = 0;
    m_view.offsetY = 0;
    Option1_Click(index);
}

int PreviewControls::fitWholePlan()
{
    const FitView fit = dxfcut::fitWholePlan(m_plan, m_areaWidth, m_areaHeight);
    m_view.ViewScale = fit.scale;
    m_view.StepMode = false;
    m_view.offsetX = fit.offsetX;
    m_view.offsetY = fit.offsetY;
    Option1_Click(fit.quadrantMode - 1);
    m_fitted = true;
    return fit.quadrantMode - 1;
}

void PreviewControls::setPictureArea(double width, double height)
{
    m_areaWidth = width;
    m_areaHeight = height;
    planChanged();
}

void PreviewControls::planChanged()
{
    if (m_fitted)
        fitWholePlan();
    else
        redrawSelected();
}

void PreviewControls::zoomAbout(double x, double y, double factor)
{
    // The plan origin is drawn at (GOX(0), GOY(0)); every plan point moves away from it by the factor,
    // so moving the origin by (1 - factor) times its distance to (x, y) keeps the point there in place.
    if (m_view.QuadrantMode != 0) {
        m_view.offsetX += (x - GOX(m_view, 0)) * (1 - factor);
        m_view.offsetY += (y - GOY(m_view, 0)) * (1 - factor);
    }
    m_view.ViewScale = m_view.ViewScale * factor;
    m_view.StepMode = false;
    m_fitted = false;
    redrawSelected();
}

void PreviewControls::pan(double dx, double dy)
{
    m_fitted = false;
    m_view.offsetX += dx;
    m_view.offsetY += dy;
    m_view.StepMode = false;
    redrawSelected();
}

void PreviewControls::setOrderMarks(bool shown)
{
    m_orderMarks = shown;
    redrawSelected();
}

bool PreviewControls::chooseRestart(int from)
{
    const int contours = contourCount(m_plan.lines());
    if (contours == 0) {
        m_messages.show("沒有可從此處開始的輪廓:圖檔沒有讀入,或沒有可切割的圖元", MessageButtons::Ok, kMessageTitle);
        return false;
    }
    if (from < 0 || from > contours) {
        m_messages.show("請輸入 1 到 " + std::to_string(contours) + " 的輪廓編號(0 為整個工作)", MessageButtons::Ok,
                        kMessageTitle);
        return false;
    }
    if (m_restartFrom)
        *m_restartFrom = from;
    redrawSelected();
    return true;
}

bool PreviewControls::chooseRestartAt(double x, double y)
{
    // About eight pixels at the usual screen setting, whatever the scale.
    constexpr double kReach = 160;
    if (const std::optional<int> contour = contourAt(m_plan.lines(), m_view, x, y, kReach))
        return chooseRestart(*contour);
    if (contourCount(m_plan.lines()) == 0)
        return chooseRestart(1); // refused, saying why
    m_messages.show("這裡沒有輪廓:請點在要從此處開始的輪廓上", MessageButtons::Ok, kMessageTitle);
    return false;
}

} // namespace dxfcut
