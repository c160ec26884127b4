// The preview's controls as operations: quadrant choice, zoom, and the step-by-step sequence.
#pragma once

#include "canvas.h"
#include "duplicates.h"
#include "keptdrawing.h"
#include "kerfmarks.h"
#include "messagebox.h"
#include "nearmisses.h"
#include "stepbox.h"
#include "viewmapping.h"
#include "walkedplan.h"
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
    // 順序: the plan again, one plan line per OK; with no view chosen yet, 全圖's view first. With a step
    // box set the box asks, numbering the steps, and its 全部顯示 draws the rest at once.
    void Command3_Click();
    void setStepBox(StepBox* box) { m_stepBox = box; }

    // The operator's choice of a quadrant: the view returns to its place (no drag offset), then Option1_Click.
    void chooseQuadrant(int index);
    // 全圖: the quadrant view, the scale and the shift that show the whole plan centred in the picture, drawn;
    // returns the option index now selected.
    int fitWholePlan();
    // The picture's inside in picture units (at first the drawing square): what 全圖 fits the plan to. A
    // view still as 全圖 left it is fitted again; any other is drawn again as it stands.
    void setPictureArea(double width, double height);
    double pictureWidth() const { return m_areaWidth; }
    double pictureHeight() const { return m_areaHeight; }
    // A new plan: fitted again while the view is still as 全圖 left it, else drawn again as it stands.
    void planChanged();
    // The wheel: the scale times `factor`, the plan point under the picture point (x, y) staying there.
    void zoomAbout(double x, double y, double factor);
    // A drag: the view moves by (dx, dy) picture units.
    void pan(double dx, double dy);
    // The order marks box: numbers at the chain starts and arrows on the cuts over every complete drawing.
    void setOrderMarks(bool shown);
    bool orderMarks() const { return m_orderMarks; }

    // The read's near misses, marked over every complete drawing; null or empty: none.
    void setNearMisses(const std::vector<NearMiss>* misses) { m_nearMisses = misses; }
    // What the duplicate removal left out, marked over every complete drawing; null or empty: none.
    void setDuplicates(const std::vector<RemovedPiece>* pieces) { m_duplicates = pieces; }

    // 從此處開始: where the contour the program is to start at is kept (0: the whole job), by the caller, so
    // that it outlives the window; what comes before it is greyed in every complete drawing. Null: none kept.
    void setRestartChoice(int* from) { m_restartFrom = from; }
    int restartFrom() const { return m_restartFrom ? *m_restartFrom : 0; }
    // A number typed beside the step controls: 0 the whole job again, 1 to the last contour a restart. Any
    // other number, or any on a plan without contours (as after a read that failed), is refused with a
    // message and the choice stays as it was. True when taken; the view is drawn again.
    bool chooseRestart(int from);
    // A click on the picture: the contour whose cut passes within a few pixels of it, nearest first; a
    // click near no cut is refused as above.
    bool chooseRestartAt(double x, double y);
    // The kerf's drawn contours, drawn thin under the plan, and its left-out marks over it; null: none.
    void setKerfMarks(const KerfMarks* marks) { m_kerfMarks = marks; }
    // The starts the operator chose, dotted over every complete drawing; null or empty: none.
    void setChosenStarts(const std::vector<Point>* starts) { m_chosenStarts = starts; }
    // A click at the picture point (x, y): the point of a cut near it where a contour could start (plan
    // units), or nothing when no cut is that near or no view is chosen.
    std::optional<Point> startAt(double x, double y) const;

    std::optional<int> selectedOption() const { return m_selected; }
    const ViewState& view() const { return m_view; }
    // Draws the selected option's view again, as Option1_Click would; nothing before the first choice.
    void redrawSelected();

private:
    void prepareView(int index);
    void drawStepByStep();

    const WorkingList& m_plan;
    ViewState& m_view;
    Canvas& m_canvas;
    MessageBox& m_messages;
    std::optional<int> m_selected;
    bool m_orderMarks = false; // off at every opening, as the box is
    const std::vector<NearMiss>* m_nearMisses = nullptr;
    const std::vector<RemovedPiece>* m_duplicates = nullptr;
    const std::vector<Point>* m_chosenStarts = nullptr;
    StepBox* m_stepBox = nullptr;
    int* m_restartFrom = nullptr;
    double m_areaWidth = 8000; // picture units
    double m_areaHeight = 8000;
    bool m_fitted = false; // the view is as 全圖 left it: no zoom, drag or quadrant choice since
    KeptDrawing m_path;    // the plan as the last complete drawing drew it
    KeptDrawing m_marks;   // its order marks
    WalkedPlan m_walked;   // the plan's steps, for the drawings at a new scale or drag
    const KerfMarks* m_kerfMarks = nullptr;
};

} // namespace dxfcut
