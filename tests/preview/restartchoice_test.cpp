// 從此處開始 in the preview: the contour under a click or typed in, and the plan before it drawn grey.
#include "pathrenderer.h"
#include "previewcolours.h"
#include "previewcontrols.h"
#include "restartchoice.h"

#include "fakes/recordingcanvas.h"
#include "fakes/scriptedmessagebox.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace dxfcut {
namespace {

using testing::DrawnShape;

// Contour 1: two lines from the origin; contour 2: the upper half circle about (3000,0), cut from (2500,0)
// over its top to (3500,0); contour 3: the circle about (6000,0) with radius 500.
const std::vector<std::string> kPlan = {
    "UP", "LINE 0,0,1000,0",  "LINE 1000,0,1000,500", "UP", "ARC 3000,0,500,0,180,2500,0,3500,0",
    "UP", "CIRCLE 6000,0,500"};

// The first quadrant at the opening scale: picture x = x / 2, picture y = 8000 - y / 2.
ViewState firstQuadrant()
{
    ViewState view;
    view.QuadrantMode = 1;
    return view;
}

TEST(RestartChoice, AClickFindsTheContourWhoseCutPassesNearest)
{
    const struct {
        const char* name;
        double planX, planY;
        std::optional<int> contour;
    } rows[] = {
        {"on the first line", 500, 0, 1},
        {"on the second line of the same chain", 1000, 250, 1},
        {"beside the first line, within reach", 500, 100, 1},
        {"out of reach of both lines", 500, 400, std::nullopt},
        {"on the arc's top", 3000, 500, 2},
        {"on the arc's circle but off its sweep", 3000, -500, std::nullopt},
        {"on the circle", 5500, 0, 3},
        {"far from everything", 20000, 20000, std::nullopt},
    };
    const ViewState view = firstQuadrant();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(contourAt(kPlan, view, row.planX / 2, 8000 - row.planY / 2, 160), row.contour);
    }
    EXPECT_EQ(contourAt(kPlan, ViewState{}, 250, 8000, 160), std::nullopt); // no view chosen yet
}

// What the grey covers: the drawing of the whole plan up to the chosen contour, its travel there included;
// then the restart's own travel from the origin.
TEST(RestartChoice, GreysThePlanBeforeTheContourOverItsOwnDrawing)
{
    WorkingList plan;
    for (const std::string& record : kPlan)
        plan.append(record);
    ViewState view = firstQuadrant();
    testing::RecordingCanvas whole;
    testing::ScriptedMessageBox messages;
    顯示(plan, view, whole, messages);
    // The travel to contour 3 ends at the circle's top, (6000,500): picture (3000,7750).
    const auto travelToThird = std::find_if(whole.shapes.begin(), whole.shapes.end(), [](const DrawnShape& shape) {
        return shape.kind == DrawnShape::Line && shape.c == 3000 && shape.d == 7750;
    });
    ASSERT_NE(travelToThird, whole.shapes.end());

    testing::RecordingCanvas grey;
    greyBeforeRestart(plan, view, grey, 3);
    std::vector<DrawnShape> expected(whole.shapes.begin(), travelToThird + 1);
    for (DrawnShape& shape : expected)
        shape.colour = kBeforeRestartColour;
    expected.push_back({DrawnShape::Line, 0, 8000, 3000, 7750, 0, kTravelColour});
    ASSERT_EQ(grey.shapes.size(), expected.size());
    for (std::size_t index = 0; index < expected.size(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(grey.shapes[index].kind, expected[index].kind);
        EXPECT_EQ(grey.shapes[index].a, expected[index].a);
        EXPECT_EQ(grey.shapes[index].b, expected[index].b);
        EXPECT_EQ(grey.shapes[index].c, expected[index].c);
        EXPECT_EQ(grey.shapes[index].d, expected[index].d);
        EXPECT_EQ(grey.shapes[index].colour, expected[index].colour);
    }

    // From the first contour, or one the plan lacks, nothing is left out.
    for (const int from : {0, 1, 4}) {
        testing::RecordingCanvas none;
        greyBeforeRestart(plan, view, none, from);
        EXPECT_TRUE(none.shapes.empty()) << from;
    }
}

struct Preview {
    WorkingList plan{"List6"};
    ViewState view;
    testing::RecordingCanvas canvas;
    testing::ScriptedMessageBox messages;
    PreviewControls controls{plan, view, canvas, messages};
    int restartFrom = 0;

    explicit Preview(const std::vector<std::string>& records)
    {
        for (const std::string& record : records)
            plan.append(record);
        controls.Form_Load();
        controls.setRestartChoice(&restartFrom);
        controls.Option1_Click(0);
    }
    // In the last drawing: what came after the last clear.
    bool drewGrey() const
    {
        const auto cleared = std::find_if(canvas.shapes.rbegin(), canvas.shapes.rend(),
                                          [](const DrawnShape& shape) { return shape.kind == DrawnShape::Clear; });
        return std::any_of(canvas.shapes.rbegin(), cleared,
                           [](const DrawnShape& shape) { return shape.colour == kBeforeRestartColour; });
    }
};

TEST(RestartChoice, ATypedNumberOrAClickChoosesAndTheViewIsDrawnAgain)
{
    Preview preview(kPlan);
    EXPECT_FALSE(preview.drewGrey());
    ASSERT_TRUE(preview.controls.chooseRestart(2));
    EXPECT_EQ(preview.restartFrom, 2);
    EXPECT_TRUE(preview.drewGrey());

    // A click on the circle: contour 3.
    ASSERT_TRUE(preview.controls.chooseRestartAt(2750, 8000));
    EXPECT_EQ(preview.restartFrom, 3);
    // 0 is the whole job again: nothing grey.
    ASSERT_TRUE(preview.controls.chooseRestart(0));
    EXPECT_EQ(preview.restartFrom, 0);
    EXPECT_FALSE(preview.drewGrey());
    EXPECT_TRUE(preview.messages.shown.empty());
}

TEST(RestartChoice, ANumberOutOfRangeOrAClickOnNothingIsRefusedAndTheChoiceStays)
{
    for (const int typed : {4, -1}) {
        SCOPED_TRACE(typed);
        Preview preview(kPlan);
        ASSERT_TRUE(preview.controls.chooseRestart(2));
        EXPECT_FALSE(preview.controls.chooseRestart(typed));
        EXPECT_EQ(preview.restartFrom, 2);
        ASSERT_EQ(preview.messages.shown.size(), 1u);
        EXPECT_NE(preview.messages.shown[0].text.find("1 到 3"), std::string::npos) << preview.messages.shown[0].text;
    }
    Preview preview(kPlan);
    EXPECT_FALSE(preview.controls.chooseRestartAt(10000, 10)); // far from every cut
    EXPECT_EQ(preview.restartFrom, 0);
    EXPECT_EQ(preview.messages.shown.size(), 1u);
}

// After a read that failed the empty plan stands: there is nothing to restart from.
TEST(RestartChoice, IsRefusedOnAPlanWithoutContours)
{
    Preview preview({"UP"});
    EXPECT_FALSE(preview.controls.chooseRestart(1));
    EXPECT_FALSE(preview.controls.chooseRestartAt(0, 8000));
    EXPECT_EQ(preview.restartFrom, 0);
    ASSERT_EQ(preview.messages.shown.size(), 2u);
    EXPECT_NE(preview.messages.shown[0].text.find("沒有可從此處開始的輪廓"), std::string::npos);
}

} // namespace
} // namespace dxfcut
