// The preview's controls as operations: quadrant choice, zoom, and the step-by-step sequence.
#include "previewcontrols.h"

#include "pathrenderer.h"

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
}

void PreviewControls::prepareView(int index)
{
    m_canvas.clear();
    const AxisLines axes = axesOf(index, m_view.ViewWidth, m_view.ViewHeight);
    m_canvas.line(static_cast<float>(axes.x1), static_cast<float>(axes.y1), static_cast<float>(axes.x2),
                  static_cast<float>(axes.y2), kAxisColour);
    m_canvas.line(static_cast<float>(axes.x3), static_cast<float>(axes.y3), static_cast<float>(axes.x4),
                  static_cast<float>(axes.y4), kAxisColour);
    m_view.QuadrantMode = index + 1;
}

void PreviewControls::Option1_Click(int index)
{
    if (index < 0 || index > 4)
        return;
    m_selected = index;
    prepareView(index);
    if (!m_view.StepMode)
        顯示(m_plan, m_view, m_canvas, m_messages);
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
    m_view.ViewScale = m_view.ViewScale * 1.2;
    m_view.StepMode = false;
    redrawSelected();
}

void PreviewControls::Command2_Click()
{
    m_view.ViewScale = m_view.ViewScale * 0.8;
    m_view.StepMode = false;
    redrawSelected();
}

void PreviewControls::Command3_Click()
{
    m_view.StepMode = true;
    redrawSelected();
    顯示(m_plan, m_view, m_canvas, m_messages);
    m_view.StepMode = false;
}

} // namespace dxfcut
