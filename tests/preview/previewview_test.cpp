// Looking at the plan: 全圖's quadrant and scale, the wheel's zoom about the pointer, the drag, the order marks.
#include "previewcolours.h"
#include "previewcontrols.h"
#include "viewfit.h"
#include "viewmapping.h"
#include "viewreadout.h"

#include "fakes/recordingcanvas.h"
#include "fakes/scriptedmessagebox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>

namespace dxfcut {
namespace {

using testing::DrawnShape;

// The line from (0, 0) to (1000, 0), then the circle about (2000, 1000) with radius 500, each after a travel.
const std::initializer_list<const char*> kLineAndCircle = {"UP", "LINE 0,0,1000,0", "UP", "CIRCLE 2000,1000,500"};

WorkingList planOf(std::initializer_list<const char*> records)
{
    WorkingList plan{"List6"};
    for (const char* record : records)
        plan.append(record);
    return plan;
}

struct Preview {
    WorkingList plan;
    ViewState view;
    testing::RecordingCanvas canvas;
    testing::ScriptedMessageBox messages;
    PreviewControls controls{plan, view, canvas, messages};

    explicit Preview(std::initializer_list<const char*> records) : plan(planOf(records)) { controls.Form_Load(); }

    std::vector<DrawnShape> shapesOf(DrawnShape::Kind kind, Colour colour) const
    {
        std::vector<DrawnShape> found;
        std::copy_if(canvas.shapes.begin(), canvas.shapes.end(), std::back_inserter(found),
                     [&](const DrawnShape& shape) { return shape.kind == kind && shape.colour == colour; });
        return found;
    }
};

void expectLine(const DrawnShape& shape, float x1, float y1, float x2, float y2)
{
    EXPECT_EQ(shape.kind, DrawnShape::Line);
    EXPECT_FLOAT_EQ(shape.a, x1);
    EXPECT_FLOAT_EQ(shape.b, y1);
    EXPECT_FLOAT_EQ(shape.c, x2);
    EXPECT_FLOAT_EQ(shape.d, y2);
}

TEST(ViewOffset, MovesEveryMappedPointAndNoneWithoutAQuadrant)
{
    ViewState view;
    view.offsetX = 100;
    view.offsetY = -50;
    view.QuadrantMode = 1;
    EXPECT_EQ(GOX(view, 1000), 600);  // 0.5 x 1000 + 100
    EXPECT_EQ(GOY(view, 2000), 6950); // 8000 - 0.5 x 2000 - 50
    view.QuadrantMode = 5;
    EXPECT_EQ(GOX(view, 0), 4100);
    view.QuadrantMode = 0;
    EXPECT_EQ(GOX(view, 1000), 0);
    EXPECT_EQ(GOY(view, 1000), 0);
    resetView(view); // every opening starts undragged
    EXPECT_EQ(view.offsetX, 0);
    EXPECT_EQ(view.offsetY, 0);
}

TEST(FitWholePlan, ChoosesTheQuadrantThatHoldsThePlanAndCentresItWithAMargin)
{
    // In a square area of 8000 each scale is 0.9 x 8000 over the larger side of the plan's box, the origin
    // included; in an area of 11272 x 9251 (the picture at its starting size) 0.9 x the side reached first.
    const struct {
        const char* name;
        std::initializer_list<const char*> records;
        double areaWidth, areaHeight;
        int mode;
        double scale;
    } rows[] = {
        {"line and circle: x to 2500, y to 1500", kLineAndCircle, 8000, 8000, 1, 7200.0 / 2500},
        {"the same in the starting picture: the height is reached first", kLineAndCircle, 11272, 9251, 1,
         std::min(0.9 * 11272 / 2500, 0.9 * 9251 / 1500)},
        {"left of the origin, above it", {"UP", "LINE -1000,0,-4000,2000"}, 8000, 8000, 2, 7200.0 / 4000},
        {"left and below", {"UP", "LINE -100,-200,-400,-800"}, 8000, 8000, 3, 7200.0 / 800},
        {"a circle right and below: x to 1500, y to -1500",
         {"UP", "CIRCLE 1000,-1000,500"},
         8000,
         8000,
         4,
         7200.0 / 1500},
        {"across the y axis: all four, x from -1000 to 3000",
         {"UP", "LINE -1000,0,3000,500"},
         8000,
         8000,
         5,
         7200.0 / 4000},
        {"a quarter arc about (0, 1000) of radius 1000: y to 2000",
         {"UP", "ARC 0,1000,1000,0,90,0,2000,1000,1000"},
         8000,
         8000,
         1,
         7200.0 / 2000},
        {"an arc through 0 degrees reaches x 1100",
         {"UP", "ARC 1000,1000,100,350,10,1098.48,1017.36,1098.48,982.64"},
         8000,
         8000,
         1,
         7200.0 / 1100},
        {"a line on the x axis: its length alone", {"UP", "LINE 0,0,1000,0"}, 8000, 8000, 1, 7200.0 / 1000},
        {"nothing to show: the opening scale", {"UP"}, 8000, 8000, 1, 0.5},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const WorkingList plan = planOf(row.records);
        const FitView fit = fitWholePlan(plan, row.areaWidth, row.areaHeight);
        EXPECT_EQ(fit.quadrantMode, row.mode);
        EXPECT_DOUBLE_EQ(fit.scale, row.scale);
        // The box's middle lands on the area's middle, and its corners inside a margin of 5 % at least.
        ViewState view;
        view.QuadrantMode = fit.quadrantMode;
        view.ViewScale = fit.scale;
        view.offsetX = fit.offsetX;
        view.offsetY = fit.offsetY;
        const PlanBox box = planBox(plan);
        EXPECT_NEAR(GOX(view, (box.left + box.right) / 2), row.areaWidth / 2, 1e-9);
        EXPECT_NEAR(GOY(view, (box.bottom + box.top) / 2), row.areaHeight / 2, 1e-9);
        EXPECT_GE(GOX(view, box.left), 0.05 * row.areaWidth - 1e-9);
        EXPECT_LE(GOX(view, box.right), 0.95 * row.areaWidth + 1e-9);
        EXPECT_GE(GOY(view, box.top), 0.05 * row.areaHeight - 1e-9);
        EXPECT_LE(GOY(view, box.bottom), 0.95 * row.areaHeight + 1e-9);
    }
}

TEST(FitWholePlan, AnArcCountsOnlyBySweepThePreviewDraws)
{
    // About (0, 0) with radius 1000 from 0 to 90 degrees: the first quadrant only, although the circle it lies
    // on reaches into all four.
    const WorkingList plan = planOf({"UP", "ARC 0,0,1000,0,90,0,1000,1000,0"});
    const PlanBox box = planBox(plan);
    EXPECT_EQ(box.left, 0);
    EXPECT_EQ(box.bottom, 0);
    EXPECT_DOUBLE_EQ(box.right, 1000);
    EXPECT_DOUBLE_EQ(box.top, 1000);
}

TEST(FitWholePlan, TheButtonSelectsTheViewAndDrawsThePlanCentredInThePicture)
{
    Preview preview(kLineAndCircle);
    preview.view.offsetX = 300;
    preview.view.offsetY = 300;
    EXPECT_EQ(preview.controls.fitWholePlan(), 0);
    EXPECT_EQ(preview.controls.selectedOption(), 0);
    EXPECT_EQ(preview.view.QuadrantMode, 1);
    // The box from (0, 0) to (2500, top) at 2.88 is 7200 picture units wide: 400 left and right of it in
    // the square of 8000. The circle is drawn round, its radius in the narrower horizontal units: as high as
    // 500 x 0.751875 / 0.815625 plan units above its centre, and the box's middle falls on 4000.
    const double top = 1000 + 500 * (0.751875 / 0.815625);
    EXPECT_DOUBLE_EQ(preview.view.offsetX, 400);
    EXPECT_DOUBLE_EQ(preview.view.offsetY, 4000 - (8000 - 2.88 * (top / 2)));
    const std::vector<DrawnShape> circle = preview.shapesOf(DrawnShape::Arc, kCutColour);
    ASSERT_EQ(circle.size(), std::size_t(2));
    EXPECT_FLOAT_EQ(circle[0].a + circle[0].c, 7600); // the circle's right side, plan x 2500
}

TEST(FitWholePlan, FollowsTheAreaAndANewPlanUntilTheViewIsMovedByHand)
{
    Preview preview(kLineAndCircle);
    preview.controls.fitWholePlan();
    // Twice as wide: still fitted, now by the height (the circle's top, as drawn), and centred anew.
    preview.controls.setPictureArea(16000, 8000);
    const double scale = 7200 / (1000 + 500 * (0.751875 / 0.815625));
    EXPECT_DOUBLE_EQ(preview.view.ViewScale, scale);
    EXPECT_DOUBLE_EQ(preview.view.offsetX, 8000 - scale * 1250);
    preview.plan.clear();
    preview.plan.append("UP");
    preview.plan.append("LINE 0,0,1000,0");
    preview.controls.planChanged();
    EXPECT_DOUBLE_EQ(preview.view.ViewScale, 14400.0 / 1000); // a line has no height: its length alone

    const struct {
        const char* name;
        std::function<void(PreviewControls&)> act;
    } moves[] = {
        {"放大", [](PreviewControls& controls) { controls.Command1_Click(); }},
        {"縮小", [](PreviewControls& controls) { controls.Command2_Click(); }},
        {"the wheel", [](PreviewControls& controls) { controls.zoomAbout(100, 100, 1.2); }},
        {"a drag", [](PreviewControls& controls) { controls.pan(10, 0); }},
        {"a quadrant", [](PreviewControls& controls) { controls.chooseQuadrant(4); }},
    };
    for (const auto& move : moves) {
        SCOPED_TRACE(move.name);
        preview.controls.fitWholePlan();
        move.act(preview.controls);
        const ViewState moved = preview.view;
        preview.controls.setPictureArea(8000, 8000);
        EXPECT_EQ(preview.view.ViewScale, moved.ViewScale);
        EXPECT_EQ(preview.view.offsetX, moved.offsetX);
        EXPECT_EQ(preview.view.QuadrantMode, moved.QuadrantMode);
        preview.controls.setPictureArea(16000, 8000);
    }
}

TEST(WheelZoom, KeepsThePlanPointUnderThePointerInEveryView)
{
    const struct {
        int mode;
        double planX, planY;
    } rows[] = {{1, 2000, 3000}, {2, -4000, 1000}, {3, -100, -9000}, {4, 7000, -50}, {5, -300, 2500}};
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << "mode " << row.mode);
        Preview preview({"UP"});
        preview.controls.Option1_Click(row.mode - 1);
        const double x = GOX(preview.view, row.planX), y = GOY(preview.view, row.planY);
        for (const double factor : {1.2, 1.2, 0.8}) {
            preview.controls.zoomAbout(x, y, factor);
            EXPECT_NEAR(GOX(preview.view, row.planX), x, 1e-9);
            EXPECT_NEAR(GOY(preview.view, row.planY), y, 1e-9);
        }
        EXPECT_DOUBLE_EQ(preview.view.ViewScale, 0.5 * 1.2 * 1.2 * 0.8);
    }
}

TEST(WheelZoom, MovesThePlanOriginAwayFromThePointer)
{
    Preview preview({"UP", "LINE 0,0,1000,0"});
    preview.controls.Option1_Click(0);
    // The origin sits at (0, 8000), the pointer at (1000, 6500): at 1.2 times the scale the origin lies 1.2
    // times as far from the pointer, at (1000 - 1200, 6500 + 1800).
    preview.controls.zoomAbout(1000, 6500, 1.2);
    EXPECT_DOUBLE_EQ(GOX(preview.view, 0), -200);
    EXPECT_DOUBLE_EQ(GOY(preview.view, 0), 8300);
    // Redrawn: the line now runs from the moved origin 1.2 x 500 = 600 units to the right.
    const std::vector<DrawnShape> cuts = preview.shapesOf(DrawnShape::Line, kCutColour);
    ASSERT_FALSE(cuts.empty());
    expectLine(cuts.back(), -200, 8300, 400, 8300);
}

TEST(WheelZoom, WithoutAQuadrantChangesOnlyTheScale)
{
    Preview preview(kLineAndCircle);
    preview.controls.zoomAbout(1000, 1000, 0.8);
    EXPECT_DOUBLE_EQ(preview.view.ViewScale, 0.4);
    EXPECT_EQ(preview.view.offsetX, 0);
    EXPECT_TRUE(preview.canvas.shapes.empty());
}

TEST(Drag, MovesThePlanAndItsAxesUntilAQuadrantIsChosenAgain)
{
    Preview preview({"UP", "LINE 0,0,1000,0"});
    preview.controls.Option1_Click(0);
    preview.controls.pan(100, -200);
    const std::vector<DrawnShape> axes = preview.shapesOf(DrawnShape::Line, kAxisColour);
    ASSERT_EQ(axes.size(), std::size_t(4)); // two before the drag, two after
    expectLine(axes[2], 100, -200, 100, 7800);
    expectLine(axes[3], 100, 7800, 8100, 7800);
    expectLine(preview.shapesOf(DrawnShape::Line, kCutColour).back(), 100, 7800, 600, 7800);

    preview.controls.Command1_Click(); // 放大 keeps the drag and zooms about the plan origin where it lies
    expectLine(preview.shapesOf(DrawnShape::Line, kCutColour).back(), 100, 7800, 700, 7800);

    preview.controls.chooseQuadrant(0);
    expectLine(preview.shapesOf(DrawnShape::Line, kCutColour).back(), 0, 8000, 600, 8000);
}

TEST(OrderMarks, NumberEachChainAtItsStartAndPointAlongEachCut)
{
    Preview preview(kLineAndCircle);
    preview.controls.setOrderMarks(true);
    preview.controls.Option1_Click(0);
    const std::vector<DrawnShape> texts = preview.shapesOf(DrawnShape::Text, kOrderColour);
    ASSERT_EQ(texts.size(), std::size_t(2));
    // The line starts at (0, 8000) and the circle at its top (1000, 7250); each number 60 units up and right.
    EXPECT_EQ(texts[0].text, "1");
    EXPECT_FLOAT_EQ(texts[0].a, 60);
    EXPECT_FLOAT_EQ(texts[0].b, 7940);
    EXPECT_EQ(texts[1].text, "2");
    EXPECT_FLOAT_EQ(texts[1].a, 1060);
    EXPECT_FLOAT_EQ(texts[1].b, 7190);
    const std::vector<DrawnShape> arrows = preview.shapesOf(DrawnShape::Line, kOrderColour);
    ASSERT_EQ(arrows.size(), std::size_t(4));
    // The line's middle (250, 8000), cut to the right: the head's wings reach 120 back and 60 to each side.
    expectLine(arrows[0], 250, 8000, 130, 8060);
    expectLine(arrows[1], 250, 8000, 130, 7940);
    // The circle's rightmost point (1250, 7500), where the clockwise cut runs down the screen.
    expectLine(arrows[2], 1250, 7500, 1190, 7380);
    expectLine(arrows[3], 1250, 7500, 1310, 7380);
}

TEST(OrderMarks, FollowTheCuttingDirectionOfReversedRecords)
{
    const struct {
        const char* name;
        std::initializer_list<const char*> records;
        float numberX, numberY; // 60 up and right of where the cut starts
        float tipX, tipY;       // the middle of the cut
        float backX, backY;     // between the wings' ends: 120 units behind the tip, against the cut
    } rows[] = {
        // Reversed, the line is cut from (500, 8000) to (0, 8000).
        {"reversed line", {"UP", "LINE 0,0,1000,0,B"}, 560, 7940, 250, 8000, 370, 8000},
        // The quarter about (0, 0) of radius 1000, drawn about (0, 8000) with radius 500: unreversed it is cut
        // clockwise from E at 90 degrees, (0, 7500), through 45 degrees, (353.55, 7646.45), moving right and
        // down along (0.7071, 0.7071), so the wings lie 120 x 0.7071 = 84.85 up and left; reversed, down and right.
        {"arc", {"UP", "ARC 0,0,1000,0,90,0,1000,1000,0"}, 60, 7440, 353.55f, 7646.45f, 268.70f, 7561.60f},
        {"reversed arc", {"UP", "ARC 0,0,1000,0,90,0,1000,1000,0,B"}, 560, 7940, 353.55f, 7646.45f, 438.40f, 7731.30f},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Preview preview(row.records);
        preview.controls.setOrderMarks(true);
        preview.controls.Option1_Click(0);
        const std::vector<DrawnShape> texts = preview.shapesOf(DrawnShape::Text, kOrderColour);
        ASSERT_EQ(texts.size(), std::size_t(1));
        EXPECT_NEAR(texts[0].a, row.numberX, 0.1);
        EXPECT_NEAR(texts[0].b, row.numberY, 0.1);
        const std::vector<DrawnShape> arrows = preview.shapesOf(DrawnShape::Line, kOrderColour);
        ASSERT_EQ(arrows.size(), std::size_t(2));
        for (const DrawnShape& wing : arrows) {
            EXPECT_NEAR(wing.a, row.tipX, 0.1); // the ANG constant moves 45 degrees by 0.04 units here
            EXPECT_NEAR(wing.b, row.tipY, 0.1);
        }
        EXPECT_NEAR((arrows[0].c + arrows[1].c) / 2, row.backX, 0.1);
        EXPECT_NEAR((arrows[0].d + arrows[1].d) / 2, row.backY, 0.1);
    }
}

TEST(OrderMarks, LeaveOutWhatIsNotDrawn)
{
    // An arc of no sweep, and a travel mark at the end with no cut after it: no arrow, no number 2.
    Preview preview({"UP", "ARC 0,0,1000,30,30,866,500,866,500", "UP"});
    preview.controls.setOrderMarks(true);
    preview.controls.Option1_Click(0);
    EXPECT_EQ(preview.shapesOf(DrawnShape::Text, kOrderColour).size(), std::size_t(1));
    EXPECT_TRUE(preview.shapesOf(DrawnShape::Line, kOrderColour).empty());
}

TEST(OrderMarks, TheBoxRedrawsAndTheSequenceMarksOnlyAWholeDrawing)
{
    Preview preview(kLineAndCircle);
    preview.controls.Option1_Click(0);
    EXPECT_TRUE(preview.shapesOf(DrawnShape::Text, kOrderColour).empty());
    preview.controls.setOrderMarks(true); // redrawn at once, with the marks
    EXPECT_EQ(preview.shapesOf(DrawnShape::Clear, {}).size(), std::size_t(2));
    EXPECT_EQ(preview.shapesOf(DrawnShape::Text, kOrderColour).size(), std::size_t(2));

    preview.canvas.shapes.clear();
    preview.controls.Command3_Click(); // four OKs: the whole plan, then its marks
    EXPECT_EQ(preview.messages.shown.size(), std::size_t(4));
    EXPECT_EQ(preview.shapesOf(DrawnShape::Text, kOrderColour).size(), std::size_t(2));

    preview.canvas.shapes.clear();
    preview.messages.answers = {MessageResponse::Ok, MessageResponse::Cancel};
    preview.controls.Command3_Click(); // cancelled after the first travel: no marks for cuts not drawn
    EXPECT_TRUE(preview.shapesOf(DrawnShape::Text, kOrderColour).empty());

    preview.controls.Form_Load(); // every opening starts with the box off
    EXPECT_FALSE(preview.controls.orderMarks());
}

TEST(PointerReadout, UndoesTheMappingInEveryViewAndShift)
{
    for (int mode = 1; mode <= 5; ++mode) {
        SCOPED_TRACE(mode);
        ViewState view;
        view.QuadrantMode = mode;
        view.ViewScale = 0.75;
        view.offsetX = 120;
        view.offsetY = -35;
        const std::optional<Point> at = planPointAt(view, GOX(view, 1234.5), GOY(view, -678));
        ASSERT_TRUE(at.has_value());
        EXPECT_NEAR(at->x, 1234.5, 1e-9);
        EXPECT_NEAR(at->y, -678, 1e-9);
    }
    ViewState view;
    view.QuadrantMode = 1; // the plan origin at (0, 8000): one picture unit is two plan units at 0.5
    EXPECT_EQ(pointerText(view, 1000, 7000), "X 20.000\nY 20.000");
    EXPECT_EQ(pointerText(view, 0, 8100), "X 0.000\nY -2.000");
    view.QuadrantMode = 0; // no view chosen: no point to tell
    EXPECT_FALSE(planPointAt(view, 1000, 7000).has_value());
    EXPECT_EQ(pointerText(view, 1000, 7000), "");
}

TEST(ScaleBar, TakesTheLongestRoundLengthThatFits)
{
    // At scale s one drawing unit (100 plan units) is 100 s picture units long.
    const struct {
        double scale;
        double longest;
        double units; // 0: no bar
        const char* label;
    } rows[] = {
        {0.5, 2000, 20, "20 mm"}, // 40 units fit: 20, not 50
        {0.5, 2500, 50, "50 mm"}, // exactly 50 fit
        {0.5, 2499, 20, "20 mm"}, // a hair short of 50
        {0.5, 1000, 20, "20 mm"}, // exactly 20
        {0.5, 500, 10, "10 mm"},  // a power of ten
        {10, 150, 0.1, "0.1 mm"}, // 0.15 fit
        {0.01, 9000, 5000, "5000 mm"},
        {0.5, 0, 0, ""},  // no room
        {0, 1000, 0, ""}, // no scale
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.scale << " " << row.longest);
        ViewState view;
        view.ViewScale = row.scale;
        const std::optional<ScaleBar> bar = scaleBarFor(view, row.longest);
        if (row.units == 0) {
            EXPECT_FALSE(bar.has_value());
            continue;
        }
        ASSERT_TRUE(bar.has_value());
        EXPECT_DOUBLE_EQ(bar->drawingUnits, row.units);
        EXPECT_DOUBLE_EQ(bar->pictureLength, row.units * 100 * row.scale);
        EXPECT_LE(bar->pictureLength, row.longest);
        EXPECT_EQ(bar->label, row.label);
    }
}

// What the last drawing put down: the shapes since the last clear.
std::vector<DrawnShape> lastDrawing(const Preview& preview)
{
    const auto clear = std::find_if(preview.canvas.shapes.rbegin(), preview.canvas.shapes.rend(),
                                    [](const DrawnShape& shape) { return shape.kind == DrawnShape::Clear; });
    return {clear.base(), preview.canvas.shapes.end()};
}

void expectSameShapes(const std::vector<DrawnShape>& drawn, const std::vector<DrawnShape>& expected)
{
    ASSERT_EQ(drawn.size(), expected.size());
    for (std::size_t k = 0; k < drawn.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(drawn[k].kind, expected[k].kind);
        EXPECT_EQ(drawn[k].colour, expected[k].colour);
        for (const auto& [got, want] : {std::pair{drawn[k].a, expected[k].a}, std::pair{drawn[k].b, expected[k].b},
                                        std::pair{drawn[k].c, expected[k].c}, std::pair{drawn[k].d, expected[k].d},
                                        std::pair{drawn[k].e, expected[k].e}})
            EXPECT_EQ(got, want);
    }
}

// The drawings at a new scale or drag take the plan's steps as read before; a plan changed since is read
// anew, whether the view moves or stays.
TEST(PlanDrawing, AChangedPlanIsDrawnAsItNowIs)
{
    Preview preview({"UP", "LINE 0,0,1000,0", "UP", "ARC 0,0,500,0,90,500,0,0,500"});
    preview.controls.setOrderMarks(true);
    preview.controls.Option1_Click(4);
    preview.controls.zoomAbout(4000, 4000, kZoomInFactor);
    const struct {
        const char* name;
        std::function<void(WorkingList&)> change;
        std::function<void(PreviewControls&)> redraw;
    } rows[] = {
        {"a record replaced, the view kept", [](WorkingList& plan) { plan.replace(1, "LINE 0,0,0,-700"); },
         [](PreviewControls& controls) { controls.redrawSelected(); }},
        {"a record replaced, then the wheel",
         [](WorkingList& plan) { plan.replace(3, "ARC 0,0,300,90,180,0,300,-300,0"); },
         [](PreviewControls& controls) { controls.zoomAbout(3000, 5000, kZoomOutFactor); }},
        {"records added, then a drag",
         [](WorkingList& plan) {
             plan.append("UP");
             plan.append("CIRCLE 900,900,100");
         },
         [](PreviewControls& controls) { controls.pan(120, -40); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        row.change(preview.plan);
        row.redraw(preview.controls);
        Preview fresh({});
        fresh.plan = preview.plan;
        fresh.view = preview.view;
        fresh.controls.setOrderMarks(true);
        fresh.controls.Option1_Click(4);
        expectSameShapes(lastDrawing(preview), lastDrawing(fresh));
    }
}

} // namespace
} // namespace dxfcut
