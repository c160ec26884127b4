// The preview's logic: view mapping, drawing the plan, the step-by-step display, quadrants and zoom.
#include "nearmissmarks.h"
#include "pathrenderer.h"
#include "previewcolours.h"
#include "previewcontrols.h"

#include "angles.h"
#include "fakes/recordingcanvas.h"
#include "fakes/scriptedmessagebox.h"
#include "fakes/scriptedstepbox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>

namespace dxfcut {
namespace {

using testing::DrawnShape;

TEST(ViewMapping, EachQuadrantPutsThePlanOriginInItsCorner)
{
    const struct {
        int mode;
        double x, y;
        double pictureX, pictureY;
    } rows[] = {
        {1, 0, 0, 0, 8000},    {1, 1000, 2000, 500, 7000},
        {2, 0, 0, 8000, 8000}, {2, -1000, 2000, 7500, 7000},
        {3, 0, 0, 8000, 0},    {3, -2000, -2000, 7000, 1000},
        {4, 0, 0, 0, 0},       {4, 1000, -2000, 500, 1000},
        {5, 0, 0, 4000, 4000}, {5, 1000, 1000, 4500, 3500},
        {0, 1000, 1000, 0, 0}, {0, -5, 7, 0, 0}, // no quadrant chosen yet
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << "mode " << row.mode << " (" << row.x << ", " << row.y << ")");
        ViewState view;
        view.QuadrantMode = row.mode;
        EXPECT_EQ(GOX(view, row.x), row.pictureX);
        EXPECT_EQ(GOY(view, row.y), row.pictureY);
    }
    ViewState view;
    EXPECT_EQ(R(view, 500), 250);
}

struct Preview {
    WorkingList plan{"List6"};
    ViewState view;
    testing::RecordingCanvas canvas;
    testing::ScriptedMessageBox messages;
    PreviewControls controls{plan, view, canvas, messages};

    explicit Preview(std::initializer_list<const char*> records = {})
    {
        for (const char* record : records)
            plan.append(record);
        controls.Form_Load();
    }
    std::vector<DrawnShape> drawnAfterAxes() const
    {
        return {canvas.shapes.begin() + 3, canvas.shapes.end()}; // clear and the two axis lines come first
    }
};

void expectLine(const DrawnShape& shape, Colour colour, float x1, float y1, float x2, float y2)
{
    EXPECT_EQ(shape.kind, DrawnShape::Line);
    EXPECT_EQ(shape.colour, colour);
    EXPECT_EQ(shape.a, x1);
    EXPECT_EQ(shape.b, y1);
    EXPECT_EQ(shape.c, x2);
    EXPECT_EQ(shape.d, y2);
}

TEST(PathRenderer, CutsInRedTravelsInYellowFromThePlanOrigin)
{
    // Mode 1 at scale 0.5: plan (x, y) falls at (x / 2, 8000 - y / 2).
    Preview preview({"UP", "LINE 0,0,1000,0", "UP", "CIRCLE 2000,1000,500"});
    preview.controls.Option1_Click(0);
    const auto shapes = preview.drawnAfterAxes();
    ASSERT_EQ(shapes.size(), 5u);
    expectLine(shapes[0], kTravelColour, 0, 8000, 0, 8000); // the tool already stands at the line's start
    expectLine(shapes[1], kCutColour, 0, 8000, 500, 8000);
    expectLine(shapes[2], kTravelColour, 500, 8000, 1000, 7250); // to the circle's top point
    for (int half = 0; half < 2; ++half) {
        const DrawnShape& arc = shapes[3 + half];
        EXPECT_EQ(arc.kind, DrawnShape::Arc);
        EXPECT_EQ(arc.colour, kCutColour);
        EXPECT_EQ(arc.a, 1000);
        EXPECT_EQ(arc.b, 7500);
        EXPECT_EQ(arc.c, 250);
        EXPECT_EQ(arc.d, static_cast<float>(ANG(half == 0 ? 270 : 90))); // right half, then left half
        EXPECT_EQ(arc.e, static_cast<float>(ANG(half == 0 ? 90 : 270)));
    }
}

TEST(PathRenderer, AReversedLineIsDrawnBackwardsAndLeavesTheToolAtItsStart)
{
    Preview preview({"UP", "LINE 0,0,1000,0,B", "UP", "LINE 0,2000,1000,2000"});
    preview.controls.Option1_Click(0);
    const auto shapes = preview.drawnAfterAxes();
    ASSERT_EQ(shapes.size(), 4u);
    expectLine(shapes[0], kTravelColour, 0, 8000, 500, 8000); // to (1000, 0), where the reversed cut begins
    expectLine(shapes[1], kCutColour, 500, 8000, 0, 8000);
    expectLine(shapes[2], kTravelColour, 0, 8000, 0, 7000); // from (0, 0), where the reversed cut ended
}

TEST(PathRenderer, ArcsAreDrawnInDegreeSteps)
{
    const struct {
        double start, end;
        std::size_t segments;
    } rows[] = {{0, 90, 90}, {350, 10, 20}, {0, 10.5, 11}, {45, 45, 0}, {270, 0, 90}};
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.start << " to " << row.end);
        testing::RecordingCanvas canvas;
        CIR(canvas, 100, 200, 50, row.start, row.end);
        ASSERT_EQ(canvas.shapes.size(), row.segments);
        if (row.segments == 0)
            continue;
        // Joined end to end, from the start angle to the end angle, y flipped for the picture.
        const DrawnShape& first = canvas.shapes.front();
        const DrawnShape& last = canvas.shapes.back();
        const double end = row.end < row.start ? row.end + 360 : row.end; // 370 is not 10 with ANG's constant
        EXPECT_FLOAT_EQ(first.a, static_cast<float>(100 + 50 * std::cos(ANG(row.start))));
        EXPECT_FLOAT_EQ(first.b, static_cast<float>(200 - 50 * std::sin(ANG(row.start))));
        EXPECT_FLOAT_EQ(last.c, static_cast<float>(100 + 50 * std::cos(ANG(end))));
        EXPECT_FLOAT_EQ(last.d, static_cast<float>(200 - 50 * std::sin(ANG(end))));
        for (std::size_t i = 1; i < canvas.shapes.size(); ++i) {
            EXPECT_EQ(canvas.shapes[i].a, canvas.shapes[i - 1].c);
            EXPECT_EQ(canvas.shapes[i].b, canvas.shapes[i - 1].d);
        }
    }
}

TEST(PathRenderer, AnArcRecordMovesTheToolToWhereItsCutEnds)
{
    // Arc about (0,0), radius 1000, 0 to 90 degrees: E (0,1000), S (1000,0); cut from E to S.
    Preview preview({"UP", "ARC 0,0,1000,0,90,0,1000,1000,0", "UP", "LINE 3000,0,4000,0"});
    preview.controls.Option1_Click(0);
    const auto shapes = preview.drawnAfterAxes();
    ASSERT_EQ(shapes.size(), 1u + 90u + 1u + 1u);
    expectLine(shapes[0], kTravelColour, 0, 8000, 0, 7500);       // to E
    expectLine(shapes[91], kTravelColour, 500, 8000, 1500, 8000); // from S to the next line
}

TEST(StepDisplay, OneRecordPerOkAndCancelStops)
{
    Preview preview({"UP", "LINE 0,0,1000,0", "UP", "CIRCLE 2000,1000,500"});
    preview.controls.Option1_Click(0);
    preview.canvas.shapes.clear();
    preview.messages.answers = {MessageResponse::Ok, MessageResponse::Ok, MessageResponse::Cancel};
    preview.controls.Command3_Click();

    const auto& shapes = preview.canvas.shapes;
    ASSERT_EQ(shapes.size(), 5u); // clear, two axes, the travel, the line
    EXPECT_EQ(shapes[0].kind, DrawnShape::Clear);
    expectLine(shapes[3], kTravelColour, 0, 8000, 0, 8000);
    expectLine(shapes[4], kCutColour, 0, 8000, 500, 8000);
    ASSERT_EQ(preview.messages.shown.size(), 3u);
    EXPECT_EQ(preview.messages.shown[0].text, "要顯示下一步嗎?");
    EXPECT_EQ(preview.messages.shown[0].title, "下一步");
    EXPECT_EQ(preview.messages.shown[0].buttons, MessageButtons::OkCancel);
    EXPECT_FALSE(preview.view.StepMode);
}

TEST(StepDisplay, EveryLineCostsOneOkAndAnEmptyPlanAsksNothing)
{
    Preview preview({"UP", "LINE 0,0,1000,0", "UP"});
    preview.controls.Command3_Click(); // no option selected: 全圖's view is chosen first
    EXPECT_EQ(preview.messages.shown.size(), 3u);
    EXPECT_EQ(preview.controls.selectedOption(), 0);
    const auto& shapes = preview.canvas.shapes;
    const auto lastClear = std::find_if(shapes.rbegin(), shapes.rend(),
                                        [](const DrawnShape& shape) { return shape.kind == DrawnShape::Clear; });
    ASSERT_NE(lastClear, shapes.rend());
    // The steps drew on a cleared picture: two axes, the travel and the line; the last "UP" costs an OK and
    // draws nothing. The line is drawn at its length, not collapsed into the corner.
    ASSERT_EQ(lastClear - shapes.rbegin(), 4);
    const DrawnShape& line = shapes.back();
    EXPECT_EQ(line.colour, kCutColour);
    EXPECT_GT(line.c - line.a, 1000);

    Preview empty;
    empty.controls.Option1_Click(4);
    empty.controls.Command3_Click();
    EXPECT_TRUE(empty.messages.shown.empty());
}

bool sameShapes(const std::vector<DrawnShape>& drawn, const std::vector<DrawnShape>& expected)
{
    const auto same = [](const DrawnShape& one, const DrawnShape& other) {
        return one.kind == other.kind && one.a == other.a && one.b == other.b && one.c == other.c && one.d == other.d &&
               one.e == other.e && one.colour == other.colour;
    };
    return std::equal(drawn.begin(), drawn.end(), expected.begin(), expected.end(), same);
}

TEST(StepDisplay, TheStepBoxCountsTheStepsAndShowAllDrawsTheRest)
{
    const struct {
        const char* name;
        std::deque<StepAnswer> answers;
        std::size_t asked;
        bool whole; // the whole plan drawn at the end
    } rows[] = {
        {"every step", {}, 4, true},
        {"stopped at the third", {StepAnswer::Next, StepAnswer::Next, StepAnswer::Stop}, 3, false},
        {"show all at the second", {StepAnswer::Next, StepAnswer::ShowAll}, 2, true},
        {"show all at the first", {StepAnswer::ShowAll}, 1, true},
    };
    Preview whole({"UP", "LINE 0,0,1000,0", "UP", "CIRCLE 2000,1000,500"});
    whole.controls.Option1_Click(0);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Preview preview({"UP", "LINE 0,0,1000,0", "UP", "CIRCLE 2000,1000,500"});
        testing::ScriptedStepBox steps;
        steps.answers = row.answers;
        preview.controls.setStepBox(&steps);
        preview.controls.Option1_Click(0);
        preview.canvas.shapes.clear();
        preview.controls.Command3_Click();
        ASSERT_EQ(steps.asked.size(), row.asked);
        for (std::size_t i = 0; i < steps.asked.size(); ++i)
            EXPECT_EQ(steps.asked[i], std::make_pair(static_cast<int>(i) + 1, 4));
        EXPECT_EQ(steps.finishedCount, 1); // the box goes away however the sequence ended
        EXPECT_TRUE(preview.messages.shown.empty());
        EXPECT_FALSE(preview.view.StepMode);
        // The picture ends as the view alone draws the plan: cleared once more, the same shapes after it.
        const auto& shapes = preview.canvas.shapes;
        const auto fromLastClear = std::find_if(shapes.rbegin(), shapes.rend(),
                                                [](const DrawnShape& shape) { return shape.kind == DrawnShape::Clear; })
                                       .base() -
                                   1;
        const std::vector<DrawnShape> last(fromLastClear, shapes.end());
        EXPECT_EQ(sameShapes(last, whole.canvas.shapes), row.whole);
    }
}

// A line that draws nothing (a mark before a mark, a record of another kind) still costs its OK, and a Cancel
// there stops before the next line is drawn.
TEST(StepDisplay, LinesThatDrawNothingAreAskedAboutInTurn)
{
    const struct {
        const char* name;
        std::deque<MessageResponse> answers;
        std::size_t messages;
        std::size_t shapes; // after the clear and the axes
    } rows[] = {
        {"every line", {}, 6, 3}, // with no answer left, OK is pressed
        {"cancelled at the first mark", {MessageResponse::Cancel}, 1, 0},
        {"cancelled at the second mark", {MessageResponse::Ok, MessageResponse::Cancel}, 2, 0},
        {"cancelled at the line", {MessageResponse::Ok, MessageResponse::Ok, MessageResponse::Cancel}, 3, 1},
        {"cancelled at the other record",
         {MessageResponse::Ok, MessageResponse::Ok, MessageResponse::Ok, MessageResponse::Cancel},
         4,
         2},
        {"cancelled at the last line",
         {MessageResponse::Ok, MessageResponse::Ok, MessageResponse::Ok, MessageResponse::Ok, MessageResponse::Ok,
          MessageResponse::Cancel},
         6,
         3},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Preview preview({"UP", "UP", "LINE 0,0,1000,0", "XYZ", "LINE 1000,0,2000,0", "UP"});
        preview.controls.Option1_Click(0);
        preview.canvas.shapes.clear();
        preview.messages.answers = row.answers;
        preview.controls.Command3_Click();
        EXPECT_EQ(preview.messages.shown.size(), row.messages);
        ASSERT_EQ(preview.canvas.shapes.size(), 3 + row.shapes);
        if (row.shapes > 0) // the travel from the origin, the travel drawn at the second mark
            expectLine(preview.canvas.shapes[3], kTravelColour, 0, 8000, 0, 8000);
    }
}

TEST(QuadrantView, EachOptionDrawsItsAxesAndRecordsItsQuadrant)
{
    const struct {
        int index;
        float line1[4];
        float line2[4];
    } rows[] = {
        {0, {0, 0, 0, 8000}, {0, 8000, 8000, 8000}},       {1, {8000, 0, 8000, 8000}, {8000, 8000, 0, 8000}},
        {2, {0, 0, 8000, 0}, {8000, 0, 8000, 8000}},       {3, {0, 0, 0, 8000}, {0, 0, 8000, 0}},
        {4, {4000, 0, 4000, 8000}, {0, 4000, 8000, 4000}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.index);
        Preview preview;
        preview.controls.Option1_Click(row.index);
        const auto& shapes = preview.canvas.shapes;
        ASSERT_EQ(shapes.size(), 3u);
        EXPECT_EQ(shapes[0].kind, DrawnShape::Clear);
        expectLine(shapes[1], kAxisColour, row.line1[0], row.line1[1], row.line1[2], row.line1[3]);
        expectLine(shapes[2], kAxisColour, row.line2[0], row.line2[1], row.line2[2], row.line2[3]);
        EXPECT_EQ(preview.view.QuadrantMode, row.index + 1);
    }
}

TEST(QuadrantView, AllQuadrantsWithoutThePlan)
{
    Preview preview({"UP", "LINE 0,0,1000,0", "UP"});
    preview.controls.相限5();
    EXPECT_EQ(preview.canvas.shapes.size(), 3u);
    EXPECT_EQ(preview.view.QuadrantMode, 5);
}

TEST(Zoom, ScalesAndRedrawsTheSelectedView)
{
    Preview preview({"UP", "LINE 0,0,1000,0", "UP"});
    preview.controls.Command1_Click(); // nothing selected: the scale changes, nothing is drawn
    EXPECT_DOUBLE_EQ(preview.view.ViewScale, 0.6);
    EXPECT_TRUE(preview.canvas.shapes.empty());
    preview.controls.Command2_Click();
    EXPECT_DOUBLE_EQ(preview.view.ViewScale, 0.48); // 0.8 is not the inverse of 1.2

    preview.controls.Option1_Click(4);
    preview.canvas.shapes.clear();
    preview.controls.Command1_Click();
    const auto& shapes = preview.canvas.shapes;
    ASSERT_EQ(shapes.size(), 5u);
    expectLine(shapes[1], kAxisColour, 4000, 0, 4000, 8000); // the axes stay where they were
    const double scale = 0.5 * 1.2 * 0.8 * 1.2;
    expectLine(shapes[4], kCutColour, 4000, 4000, static_cast<float>(4000 + scale * 1000), 4000);
}

TEST(Zoom, ReopeningKeepsTheQuadrantButSelectsNothing)
{
    Preview preview;
    preview.controls.Option1_Click(2);
    preview.controls.Command1_Click();
    preview.controls.Form_Load();
    EXPECT_EQ(preview.view.QuadrantMode, 3);
    EXPECT_EQ(preview.view.ViewScale, 0.5);
    EXPECT_FALSE(preview.controls.selectedOption().has_value());
}

TEST(NearMissMarks, ACrossAtBothEndsOverTheDrawing)
{
    Preview preview({"UP", "LINE 0,0,1000,0", "UP", "LINE 1000.5,0,2000,0", "UP"});
    const std::vector<NearMiss> misses = {{{10, 0}, {10.005, 0}, 0.005}}; // drawing units
    preview.controls.setNearMisses(&misses);
    preview.controls.Option1_Click(0);
    const auto& shapes = preview.canvas.shapes;
    ASSERT_GE(shapes.size(), 4u);
    // Mode 1 at scale 0.5: (10, 0) drawing units is (1000, 0) in the plan and (500, 8000) in the picture.
    const auto first = shapes.end() - 4;
    expectLine(first[0], kNearMissColour, 440, 7940, 560, 8060);
    expectLine(first[1], kNearMissColour, 440, 8060, 560, 7940);
    EXPECT_EQ(first[2].a, static_cast<float>(1000.5 * 0.5 - 60));

    preview.controls.setNearMisses(nullptr);
    preview.canvas.shapes.clear();
    preview.controls.Option1_Click(0);
    for (const DrawnShape& shape : preview.canvas.shapes)
        EXPECT_NE(shape.colour, kNearMissColour);
}

TEST(KerfMarksInThePreview, TheDrawnContourGreyUnderTheCutAndACrossWhereOneWasLeftOut)
{
    Preview preview({"UP", "LINE 0,-100,1000,-100", "UP"});
    const KerfMarks marks{{"UP", "LINE 0,0,1000,0", "UP", "CIRCLE 3000,0,50"}, {{2000, 0}}};
    preview.controls.setKerfMarks(&marks);
    preview.controls.Option1_Click(0);
    const std::vector<DrawnShape> shapes = preview.drawnAfterAxes();
    // Mode 1 at scale 0.5: plan (x, 0) is picture (x / 2, 8000). The drawn line first, then the circle in
    // stretches of 5 degrees, all before the red cut; the left-out cross last.
    ASSERT_GE(shapes.size(), 1u + 72u + 3u);
    expectLine(shapes[0], kDrawnColour, 0, 8000, 500, 8000);
    for (std::size_t k = 1; k <= 72; ++k)
        EXPECT_EQ(shapes[k].colour, kDrawnColour) << k;
    EXPECT_FLOAT_EQ(shapes[1].a, 1525);
    const auto firstCut =
        std::find_if(shapes.begin(), shapes.end(), [](const DrawnShape& shape) { return shape.colour == kCutColour; });
    ASSERT_NE(firstCut, shapes.end());
    EXPECT_GT(firstCut - shapes.begin(), 72);
    expectLine(shapes[shapes.size() - 2], kVanishedColour, 920, 7920, 1080, 8080);
    expectLine(shapes.back(), kVanishedColour, 920, 8080, 1080, 7920);

    const KerfMarks mirrored = mirroredKerfMarks(marks, {-1, 1});
    EXPECT_EQ(mirrored.drawn[1], "LINE 0,0,-1000,0");
    EXPECT_EQ(mirrored.vanished, (std::vector<Point>{{-2000, 0}}));
}

} // namespace
} // namespace dxfcut
