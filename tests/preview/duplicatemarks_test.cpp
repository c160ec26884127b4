// Removed duplicates in the preview: drawn over the plan in their own colour, and mirrored with the axes.
#include "duplicatemarks.h"

#include "nearmissmarks.h"
#include "previewcolours.h"
#include "previewcontrols.h"

#include "fakes/recordingcanvas.h"
#include "fakes/scriptedmessagebox.h"

#include <gtest/gtest.h>

#include <numbers>

namespace dxfcut {
namespace {

using testing::DrawnShape;

std::vector<DrawnShape> marksOf(const std::vector<DrawnShape>& shapes)
{
    std::vector<DrawnShape> marks;
    for (const DrawnShape& shape : shapes)
        if (shape.colour == kDuplicateColour)
            marks.push_back(shape);
    return marks;
}

TEST(DuplicateMarks, EachRemovedPieceIsDrawnOverThePlanInItsOwnColour)
{
    for (const Colour other : {kCutColour, kTravelColour, kAxisColour, kOrderColour, kNearMissColour})
        EXPECT_NE(kDuplicateColour, other);

    WorkingList plan{"List6"};
    for (const char* record : {"UP", "LINE 0,0,1000,0", "UP"})
        plan.append(record);
    ViewState view;
    testing::RecordingCanvas canvas;
    testing::ScriptedMessageBox messages;
    PreviewControls controls{plan, view, canvas, messages};
    controls.Form_Load();
    // Hundredths: mode 1 at scale 0.5 puts (x, y) at (x / 2, 8000 - y / 2).
    const std::vector<RemovedPiece> pieces = {Line{{1000, 0}, {500, 0}}, Arc{{0, 0}, 200, 45, 90},
                                              Arc{{0, 0}, 200, 300, 30}, Circle{{400, 600}, 100}};
    controls.setDuplicates(&pieces);
    controls.Option1_Click(0);
    const std::vector<DrawnShape> marks = marksOf(canvas.shapes);
    ASSERT_EQ(marks.size(), 5u);
    // Drawn last, over the plan.
    EXPECT_EQ(canvas.shapes.back().colour, kDuplicateColour);
    EXPECT_EQ(marks[0].kind, DrawnShape::Line);
    EXPECT_EQ((std::array{marks[0].a, marks[0].b, marks[0].c, marks[0].d}), (std::array{500.f, 8000.f, 250.f, 8000.f}));
    const float degree = static_cast<float>(std::numbers::pi / 180);
    const struct {
        float x, y, radius, start, end;
    } arcs[] = {
        {0, 8000, 100, 45 * degree, 90 * degree},
        {0, 8000, 100, 300 * degree, 390 * degree}, // over 0 degrees: the end a turn on
        {200, 7700, 50, 0, static_cast<float>(std::numbers::pi)},
        {200, 7700, 50, static_cast<float>(std::numbers::pi), static_cast<float>(2 * std::numbers::pi)},
    };
    for (std::size_t index = 0; index < std::size(arcs); ++index) {
        SCOPED_TRACE(index);
        const DrawnShape& mark = marks[index + 1];
        EXPECT_EQ(mark.kind, DrawnShape::Arc);
        EXPECT_EQ(mark.a, arcs[index].x);
        EXPECT_EQ(mark.b, arcs[index].y);
        EXPECT_EQ(mark.c, arcs[index].radius);
        EXPECT_FLOAT_EQ(mark.d, arcs[index].start);
        EXPECT_FLOAT_EQ(mark.e, arcs[index].end);
    }

    controls.setDuplicates(nullptr);
    canvas.shapes.clear();
    controls.Option1_Click(0);
    EXPECT_TRUE(marksOf(canvas.shapes).empty());
}

TEST(DuplicateMarks, MirroredPiecesFollowTheAxes)
{
    const std::vector<RemovedPiece> pieces = {Line{{10, 20}, {30, 40}}, Arc{{100, 50}, 10, 0, 90}, Circle{{-5, 7}, 2}};
    const struct {
        const char* name;
        AxisFactors axes;
        Line line;
        Arc arc;
        Point centre;
    } rows[] = {
        {"X reversed", {-1, 1}, {{-10, 20}, {-30, 40}}, {{-100, 50}, 10, 90, 180}, {5, 7}},
        {"Y reversed", {1, -1}, {{10, -20}, {30, -40}}, {{100, -50}, 10, 270, 0}, {-5, -7}},
        {"both reversed", {-1, -1}, {{-10, -20}, {-30, -40}}, {{-100, -50}, 10, 180, 270}, {5, -7}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::vector<RemovedPiece> mirrored = mirroredPieces(pieces, row.axes);
        ASSERT_EQ(mirrored.size(), 3u);
        const Line& line = std::get<Line>(mirrored[0]);
        EXPECT_EQ(line.start, row.line.start);
        EXPECT_EQ(line.end, row.line.end);
        const Arc& arc = std::get<Arc>(mirrored[1]);
        EXPECT_EQ(arc.centre, row.arc.centre);
        EXPECT_EQ(arc.radius, row.arc.radius);
        EXPECT_DOUBLE_EQ(arc.startAngle, row.arc.startAngle);
        EXPECT_DOUBLE_EQ(arc.endAngle, row.arc.endAngle);
        EXPECT_EQ(std::get<Circle>(mirrored[2]).centre, row.centre);
        EXPECT_EQ(std::get<Circle>(mirrored[2]).radius, 2);
    }
}

} // namespace
} // namespace dxfcut
