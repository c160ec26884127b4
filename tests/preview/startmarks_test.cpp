// Chosen starts in the preview: a click near a cut picks its nearest point, and each choice is dotted.
#include "startmarks.h"

#include "leads.h"
#include "nearmissmarks.h"
#include "previewcolours.h"
#include "previewcontrols.h"

#include "fakes/recordingcanvas.h"
#include "fakes/scriptedmessagebox.h"

#include <gtest/gtest.h>

namespace dxfcut {
namespace {

using testing::DrawnShape;

const std::vector<std::string> kPlan = {
    "UP", "LINE 0,0,1000,0",     "LINE 1000,0,1000,500,B", "ARC 500,500,500,0,90,500,1000,1000,500",
    "UP", "CIRCLE 3000,3000,100"};

TEST(ChosenStarts, AClickPicksTheNearestPointOfALineOrArcCutWithinReach)
{
    struct Row {
        const char* name;
        Point at;
        std::optional<Point> picked;
    };
    const std::vector<Row> rows = {
        {"beside a line", {500, 30}, Point{500, 0}},
        {"beside a reversed line", {1040, 250}, Point{1000, 250}},
        {"outside an arc", {500 + 540 * 0.6, 500 + 540 * 0.8}, Point{500 + 500 * 0.6, 500 + 500 * 0.8}},
        {"past a line's end, nearer its end than any cut", {-40, 0}, Point{0, 0}},
        {"too far from every cut", {500, 200}, std::nullopt},
        {"on a circle, which is never picked", {3000, 3100}, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::optional<Point> picked = nearestCutPoint(kPlan, row.at, 50);
        ASSERT_EQ(picked.has_value(), row.picked.has_value());
        if (picked) {
            EXPECT_NEAR(picked->x, row.picked->x, 1e-9);
            EXPECT_NEAR(picked->y, row.picked->y, 1e-9);
        }
    }
}

TEST(ChosenStarts, ANewChoiceComesFirstAndReplacesOneInThePlannersReach)
{
    std::vector<Point> starts = {{100, 0}, {0, 300}};
    addChosenStart(starts, {0, 300 + kChosenStartReach / 2});
    EXPECT_EQ(starts, (std::vector<Point>{{0, 300 + kChosenStartReach / 2}, {100, 0}}));
    addChosenStart(starts, {700, 0});
    EXPECT_EQ(starts.front(), (Point{700, 0}));
    EXPECT_EQ(starts.size(), 3u);
}

TEST(ChosenStarts, EachIsADotOverThePlanAndAClickGoesThroughTheView)
{
    for (const Colour other : {kCutColour, kTravelColour, kAxisColour, kOrderColour, kNearMissColour})
        EXPECT_NE(kChosenStartColour, other);
    WorkingList plan{"List6"};
    for (const std::string& record : kPlan)
        plan.append(record);
    ViewState view;
    testing::RecordingCanvas canvas;
    testing::ScriptedMessageBox messages;
    PreviewControls controls{plan, view, canvas, messages};
    controls.Form_Load();
    const std::vector<Point> starts = {{1000, 250}};
    controls.setChosenStarts(&starts);
    controls.Option1_Click(0);
    // Mode 1 at scale 0.5 puts (x, y) at (x / 2, 8000 - y / 2).
    ASSERT_EQ(canvas.shapes.back().colour, kChosenStartColour);
    int rings = 0;
    for (const DrawnShape& shape : canvas.shapes) {
        if (!(shape.colour == kChosenStartColour))
            continue;
        ++rings;
        EXPECT_EQ(shape.kind, DrawnShape::Arc);
        EXPECT_FLOAT_EQ(shape.a, 500);
        EXPECT_FLOAT_EQ(shape.b, 7875);
        EXPECT_LE(shape.c, kChosenStartDotRadius);
    }
    EXPECT_GT(rings, 0);
    // A click 20 picture units right of the reversed line's middle is 40 plan units from it.
    const std::optional<Point> picked = controls.startAt(520, 7875);
    ASSERT_TRUE(picked.has_value());
    EXPECT_NEAR(picked->x, 1000, 1e-9);
    EXPECT_NEAR(picked->y, 250, 1e-9);
    EXPECT_FALSE(controls.startAt(2000, 2000).has_value());
}

} // namespace
} // namespace dxfcut
