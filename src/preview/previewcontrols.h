// The preview's controls as operations: quadrant choice, zoom, and the step-by-step sequence.
#pragma once

#include "canvas.h"
#include "kerfmarks.h"
#include "messagebox.h"
#include "nearmisses.h"
#include "viewmapping.h"
#include "workinglist.h"

#include <optional>
#include <vector>

namespace dxfcut {

// One step of 放大 and 縮小, and one notch of the wheel.
inline constexpr double kZoomInFactor = 1.2;
inline constexpr double kZoomOutFactor = 0.8;

// The DISP window forwards its buttons here; the drawing goes to the canvas, the plan is only read.
class PreviewControls {
public:
    PreviewControls(const WorkingList& plan, ViewState& view, Canvas& canvas, MessageBox& messages)
        : m_plan(plan), m_view(view), m_canvas(canvas), m_messages(messages)
    {
    }

    // Form_Load: scale and square as at every opening; no option selected, the quadrant chosen last kept.
    void Form_Load();
    // Option1_Click: index 0 to 3 the quadrants, 4 all four. Clears, draws the axes in blue, records the
    // quadrant and, unless in step mode, draws the plan.
    void Option1_Click(int index);
    // 相限5: the all-quadrants view without the plan.
    void 相限5();
    void Command1_Click(); // 放大: scale x kZoomInFactor, redrawn
    void Command2_Click(); // 縮小: scale x kZoomOutFactor, redrawn
    void Command3_Click(); // 順序: the plan again, one plan line per OK

    // The operator's choice of a quadrant: the view returns to its place (no drag offset), then Option1_Click.
    void chooseQuadrant(int index);
    // 全圖: the quadrant view and the scale that show the whole plan, undragged, drawn; returns the option
    // index now selected.
    int fitWholePlan();
    // The wheel: the scale times `factor`, the plan point under the picture point (x, y) staying there.
    void zoomAbout(double x, double y, double factor);
    // A drag: the view moves by (dx, dy) picture units.
    void pan(double dx, double dy);
    // The order marks box: numbers at the chain starts and arrows on the cuts over every complete drawing.
    void setOrderMarks(bool shown);
    bool orderMarks() const { return m_orderMarks; }

    // The read's near misses, marked over every complete drawing; null or empty: none.
    void setNearMisses(const std::vector<NearMiss>* misses) { m_nearMisses = misses; }
    // The kerf's drawn contours, drawn thin under the plan, and its left-out marks over it; null: none.
    void setKerfMarks(const KerfMarks* marks) { m_kerfMarks = marks; }

    std::optional<int> selectedOption() const { return m_selected; }
    const ViewState& view() const { return m_view; }
    // Draws the selected option's view again, as Option1_Click would; nothing before the first choice.
    void redrawSelected();

private:
    void prepareView(int index);

    const WorkingList& m_plan;
    ViewState& m_view;
    Canvas& m_canvas;
    MessageBox& m_messages;
    std::optional<int> m_selected;
    bool m_orderMarks = false; // off at every opening, as the box is
    const std::vector<NearMiss>* m_nearMisses = nullptr;
    const KerfMarks* m_kerfMarks = nullptr;
};

} // namespace dxfcut
