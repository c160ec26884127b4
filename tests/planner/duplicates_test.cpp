// Copies and overlaps of a layer's lines, arcs and circles cut once: what is kept, what is left out, by layer.
#include "duplicates.h"

#include "angles.h"
#include "fakes/fakefilesystem.h"
#include "fakes/scriptedmessagebox.h"
#include "numbertext.h"
#include "planbylayer.h"
#include "plancut.h"
#include "planrecord.h"
#include "planwalk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <variant>

namespace dxfcut {
namespace {

using Bodies = std::vector<std::string>;

// The default join tolerance, in hundredths.
constexpr double kTolerance = 0.01;

// An arc body as the reader writes it, from its centre, radius and angles (hundredths and degrees).
std::string arc(double x, double y, double r, double a50, double a51)
{
    const Point end = PointAtAngle(x, y, r, a51);
    const Point start = PointAtAngle(x, y, r, a50);
    std::string text;
    for (const double number : {x, y, r, a50, a51, end.x, end.y, start.x, start.y})
        text += (text.empty() ? "ARC " : ",") + numberText(number);
    return text;
}

std::string point(Point p)
{
    return numberText(p.x) + "," + numberText(p.y);
}

double cutLengthOf(const Bodies& bodies)
{
    double length = 0;
    for (const std::string& body : bodies) {
        if (selectionKind(body) == RecordKind::Line)
            length += readLine(body).length();
        else if (selectionKind(body) == RecordKind::Arc)
            length += readArc(body).length();
        else if (selectionKind(body) == RecordKind::Circle)
            length += readCircle(body).length();
    }
    return length;
}

struct Row {
    const char* name;
    Bodies bodies;
    Bodies kept;
    int removedWhole;
    int shortened;
};

void expectRow(const Row& row)
{
    const DuplicateRemoval removal = removeDuplicates(row.bodies, kTolerance);
    EXPECT_EQ(removal.bodies, row.kept);
    EXPECT_EQ(removal.found.removedWhole, row.removedWhole);
    EXPECT_EQ(removal.found.shortened, row.shortened);
    // What is saved is exactly what the kept records no longer cut.
    EXPECT_NEAR(removal.found.savedLength, cutLengthOf(row.bodies) - cutLengthOf(row.kept), 1e-6);
    EXPECT_EQ(removal.found.removed.empty(), row.removedWhole + row.shortened == 0);
}

// A line body with its points moved: (x, y) becomes `moved(x, y)`.
template <typename Move>
std::string movedLine(const std::string& body, Move&& moved)
{
    const Line line = readLine(body);
    const Point start = moved(line.start);
    const Point end = moved(line.end);
    return "LINE " + point(start) + "," + point(end);
}

// A row of lines only, mirrored across the Y axis or with X and Y trading places: the same lines must be
// kept and left out, so that no direction (horizontal, vertical, either side of the end of the range of
// directions) is treated apart.
template <typename Move>
Row movedRow(const Row& row, Move&& moved)
{
    Row result = row;
    for (Bodies* bodies : {&result.bodies, &result.kept})
        for (std::string& body : *bodies)
            body = movedLine(body, moved);
    return result;
}

void expectRows(const std::vector<Row>& rows)
{
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        expectRow(row);
        const bool linesOnly = std::all_of(row.bodies.begin(), row.bodies.end(), [](const std::string& body) {
            return selectionKind(body) == RecordKind::Line;
        });
        if (!linesOnly)
            continue;
        {
            SCOPED_TRACE("mirrored");
            expectRow(movedRow(row, [](Point p) { return Point{-p.x, p.y}; }));
        }
        {
            SCOPED_TRACE("transposed");
            expectRow(movedRow(row, [](Point p) { return Point{p.y, p.x}; }));
        }
    }
}

TEST(Duplicates, LinesOnOneLineAreCutOnce)
{
    expectRows({
        {"copy", {"LINE 0,0,1000,0", "LINE 0,0,1000,0"}, {"LINE 0,0,1000,0"}, 1, 0},
        {"reversed copy", {"LINE 0,0,1000,0", "LINE 1000,0,0,0"}, {"LINE 0,0,1000,0"}, 1, 0},
        {"three copies", {"LINE 5,5,60,70", "LINE 60,70,5,5", "LINE 5,5,60,70"}, {"LINE 5,5,60,70"}, 2, 0},
        {"partial overlap", {"LINE 0,0,1000,0", "LINE 500,0,1500,0"}, {"LINE 0,0,1000,0", "LINE 1000,0,1500,0"}, 0, 1},
        {"partial overlap, reversed",
         {"LINE 0,0,1000,0", "LINE 1500,0,500,0"},
         {"LINE 0,0,1000,0", "LINE 1500,0,1000,0"},
         0,
         1},
        {"diagonal overlap keeps the other's end exactly",
         {"LINE 0,0,300,400", "LINE 150,200,450,600"},
         {"LINE 0,0,300,400", "LINE 300,400,450,600"},
         0,
         1},
        {"contained in a later, longer line", {"LINE 200,0,300,0", "LINE 0,0,1000,0"}, {"LINE 0,0,1000,0"}, 1, 0},
        {"contained, reversed", {"LINE 0,0,1000,0", "LINE 300,0,200,0"}, {"LINE 0,0,1000,0"}, 1, 0},
        {"a long line between two shorter ones takes what it shares with each",
         {"LINE 0,0,1000,0", "LINE 2000,0,3000,0", "LINE 500,0,2500,0"},
         {"LINE 0,0,500,0", "LINE 2500,0,3000,0", "LINE 500,0,2500,0"},
         0,
         2},
        {"collinear but apart",
         {"LINE 0,0,1000,0", "LINE 1100,0,2000,0"},
         {"LINE 0,0,1000,0", "LINE 1100,0,2000,0"},
         0,
         0},
        {"end to end", {"LINE 0,0,1000,0", "LINE 1000,0,2000,0"}, {"LINE 0,0,1000,0", "LINE 1000,0,2000,0"}, 0, 0},
        {"sharing no more than the tolerance",
         {"LINE 0,0,1000,0", "LINE 999.995,0,2000,0"},
         {"LINE 0,0,1000,0", "LINE 999.995,0,2000,0"},
         0,
         0},
        {"parallel, just beyond the tolerance",
         {"LINE 0,0,1000,0", "LINE 0,0.02,1000,0.02"},
         {"LINE 0,0,1000,0", "LINE 0,0.02,1000,0.02"},
         0,
         0},
        {"parallel, within the tolerance", {"LINE 0,0,1000,0", "LINE 0,0.005,1000,0.005"}, {"LINE 0,0,1000,0"}, 1, 0},
        {"crossing", {"LINE 0,0,1000,0", "LINE 500,-500,500,500"}, {"LINE 0,0,1000,0", "LINE 500,-500,500,500"}, 0, 0},
        // Directions just either side of horizontal lie at both ends of the range of directions.
        {"either side of horizontal", {"LINE 0,0,1000,-0.001", "LINE 1000,0.001,0,0"}, {"LINE 0,0,1000,-0.001"}, 1, 0},
        {"vertical", {"LINE 0,0,0,1000", "LINE 0,1500,0,500"}, {"LINE 0,0,0,1000", "LINE 0,1500,0,1000"}, 0, 1},
        {"far from the origin",
         {"LINE 10000000,-5000000,10001000,-5000000", "LINE 10000500,-5000000,10000000,-5000000"},
         {"LINE 10000000,-5000000,10001000,-5000000"},
         1,
         0},
        {"of no length", {"LINE 5,5,5,5", "LINE 5,5,5,5"}, {"LINE 5,5,5,5", "LINE 5,5,5,5"}, 0, 0},
    });
}

TEST(Duplicates, ArcsOfOneCircleAreCutOnce)
{
    expectRows({
        {"copy", {arc(0, 0, 100, 0, 90), arc(0, 0, 100, 0, 90)}, {arc(0, 0, 100, 0, 90)}, 1, 0},
        {"the same arc in other angles",
         {arc(0, 0, 100, -90, 0), arc(0, 0, 100, 270, 360)},
         {arc(0, 0, 100, -90, 0)},
         1,
         0},
        {"overlap: the rest starts at the other's end",
         {arc(0, 0, 100, 0, 90), arc(0, 0, 100, 45, 135)},
         {arc(0, 0, 100, 0, 90),
          "ARC 0,0,100,90,135," + point(PointAtAngle(0, 0, 100, 135)) + "," + point(PointAtAngle(0, 0, 100, 90))},
         0,
         1},
        {"touching at an end",
         {arc(0, 0, 100, 0, 90), arc(0, 0, 100, 90, 180)},
         {arc(0, 0, 100, 0, 90), arc(0, 0, 100, 90, 180)},
         0,
         0},
        {"over 0 degrees: the later loses its start",
         {arc(0, 0, 100, 300, 30), arc(0, 0, 100, 0, 60)},
         {arc(0, 0, 100, 300, 30),
          "ARC 0,0,100,30,60," + point(PointAtAngle(0, 0, 100, 60)) + "," + point(PointAtAngle(0, 0, 100, 30))},
         0,
         1},
        {"over 0 degrees: the later loses its end",
         {arc(0, 0, 100, 330, 60), arc(0, 0, 100, 270, 0)},
         {arc(0, 0, 100, 330, 60),
          "ARC 0,0,100,270,330," + point(PointAtAngle(0, 0, 100, 330)) + "," + point(PointAtAngle(0, 0, 100, 270))},
         0,
         1},
        {"contained in a later, longer arc",
         {arc(0, 0, 100, 10, 20), arc(0, 0, 100, 350, 90)},
         {arc(0, 0, 100, 350, 90)},
         1,
         0},
        {"a whole turn holds every arc of its circle",
         {arc(0, 0, 100, 0, 360), arc(0, 0, 100, 200, 100)},
         {arc(0, 0, 100, 0, 360)},
         1,
         0},
        {"centre within the tolerance",
         {arc(0, 0, 100, 0, 90), arc(0.005, -0.005, 99.995, 0, 90)},
         {arc(0, 0, 100, 0, 90)},
         1,
         0},
        {"another radius",
         {arc(0, 0, 100, 0, 90), arc(0, 0, 100.02, 0, 90)},
         {arc(0, 0, 100, 0, 90), arc(0, 0, 100.02, 0, 90)},
         0,
         0},
        {"another centre",
         {arc(0, 0, 100, 0, 90), arc(0.02, 0, 100, 0, 90)},
         {arc(0, 0, 100, 0, 90), arc(0.02, 0, 100, 0, 90)},
         0,
         0},
        {"apart on one circle",
         {arc(0, 0, 100, 0, 90), arc(0, 0, 100, 180, 270)},
         {arc(0, 0, 100, 0, 90), arc(0, 0, 100, 180, 270)},
         0,
         0},
    });
}

TEST(Duplicates, CirclesRepeatedAreLeftOutAndKindsAreNeverMixed)
{
    expectRows({
        {"circle copy", {"CIRCLE 0,0,100", "CIRCLE 0,0,100"}, {"CIRCLE 0,0,100"}, 1, 0},
        {"circle within the tolerance", {"CIRCLE 0,0,100", "CIRCLE 0.005,0,99.995"}, {"CIRCLE 0,0,100"}, 1, 0},
        {"concentric circles", {"CIRCLE 0,0,100", "CIRCLE 0,0,101"}, {"CIRCLE 0,0,100", "CIRCLE 0,0,101"}, 0, 0},
        {"an arc on a circle is kept",
         {"CIRCLE 0,0,100", arc(0, 0, 100, 0, 90)},
         {"CIRCLE 0,0,100", arc(0, 0, 100, 0, 90)},
         0,
         0},
        {"a line along an arc's chord is kept",
         {arc(0, 0, 100, 0, 90), "LINE 100,0,0,100"},
         {arc(0, 0, 100, 0, 90), "LINE 100,0,0,100"},
         0,
         0},
        {"the order of the kinds stays",
         {"CIRCLE 0,0,5", "LINE 0,0,1000,0", "CIRCLE 0,0,5", "LINE 1000,0,0,0", "CIRCLE 9,9,5"},
         {"CIRCLE 0,0,5", "LINE 0,0,1000,0", "CIRCLE 9,9,5"},
         2,
         0},
    });
}

TEST(Duplicates, TheRemovedPiecesAreWhatIsLeftOut)
{
    const DuplicateRemoval removal = removeDuplicates({"LINE 0,0,1000,0", "LINE 1500,0,500,0", arc(0, 0, 100, 0, 90),
                                                       arc(0, 0, 100, 45, 135), "CIRCLE 7,7,3", "CIRCLE 7,7,3"},
                                                      kTolerance);
    ASSERT_EQ(removal.found.removed.size(), 3u);
    const Line* line = std::get_if<Line>(&removal.found.removed[0]);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->start, (Point{1000, 0}));
    EXPECT_EQ(line->end, (Point{500, 0}));
    const Arc* piece = std::get_if<Arc>(&removal.found.removed[1]);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->startAngle, 45);
    EXPECT_EQ(piece->endAngle, 90);
    const Circle* circle = std::get_if<Circle>(&removal.found.removed[2]);
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->centre, (Point{7, 7}));
}

// The same drawing read and planned with the option: layers keep their own copies.
TEST(Duplicates, ThePlanCutsEachLayersCopiesOnceAndKeepsTheSameLineOnTwoLayers)
{
    const std::string line = "10\n0\n20\n0\n11\n10\n21\n0\n";
    const std::string drawing = "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n1\n" + line + "0\nLINE\n8\n1\n" + line +
                                "0\nLINE\n8\n2\n" + line + "0\nENDSEC\n0\nEOF\n";
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on ? "on" : "off");
        testing::FakeFileSystem files;
        testing::ScriptedMessageBox messages;
        SharedState state;
        files.files["part.dxf"] = drawing;
        state.DrawingFileName = "part.dxf";
        state.XScale = state.YScale = 100;
        state.Options.removeDuplicates = on;
        const PlanSummary summary = PlanByLayer(state, files, messages, "out");
        int lines = 0;
        for (PlanWalk walk(state.List6.lines()); const std::optional<PlanStep> step = walk.next();)
            lines += step->cut() && std::holds_alternative<LineCut>(*step->cut()) ? 1 : 0;
        EXPECT_EQ(lines, on ? 2 : 3);
        EXPECT_EQ(summary.duplicates.removedWhole, on ? 1 : 0);
        EXPECT_EQ(summary.duplicates.savedLength, on ? 1000 : 0);
        // The read itself is as it always was: the dump of the records holds all three.
        EXPECT_EQ(summary.read.read.at("LINE"), 3);
    }
}

} // namespace
} // namespace dxfcut
