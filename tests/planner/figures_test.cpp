// A layer's figures: arcs' outline points wherever arcs of equal angles repeat, and circles from their numbers.
#include "figures.h"
#include "planchecks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace dxfcut {
namespace {

using testing::drawnArc;

// The points between an arc's ends as the outline's chords reach them, worked out on their own.
std::vector<Point> innerPoints(const ArcRecord& arc, bool reversed)
{
    const double sweep = std::min(arc.sweep(), 360.0);
    const int chords = std::clamp(static_cast<int>(std::ceil(sweep / 10)), 1, 36);
    std::vector<Point> points;
    for (int step = 1; step < chords; ++step) {
        const double fromStart = sweep * step / chords;
        const double degrees = reversed ? arc.startAngle + fromStart : arc.startAngle + sweep - fromStart;
        const double radians = degrees * std::numbers::pi / 180;
        points.push_back(
            {arc.centre.x + arc.radius * std::cos(radians), arc.centre.y + arc.radius * std::sin(radians)});
    }
    return points;
}

struct ArcCase {
    const char* what;
    Point centre;
    double radius;
    double from;
    double to;
    bool reversed;
};

// Arcs of the same angles at other centres and radii, the same angles cut the other way, angles that differ
// only in the sign of a zero or in the last bit, sweeps of every chord count, more shapes than the figures
// keep at once, and the same shapes again after them: each arc's outline its own.
std::vector<ArcCase> arcCases()
{
    std::vector<ArcCase> cases = {
        {"a corner", {0, 0}, 50, 0, 90, false},
        {"the same corner elsewhere", {8500, 5500}, 50, 0, 90, false},
        {"the same corner larger", {0, 0}, 450, 0, 90, false},
        {"the same corner cut the other way", {100, 0}, 50, 0, 90, true},
        {"a corner from minus zero", {0, 0}, 50, -0.0, 90, false},
        {"a corner a bit wider", {0, 0}, 50, 0, std::nextafter(90.0, 100.0), false},
        {"a sweep of one chord", {10, 10}, 50, 30, 35, false},
        {"a sweep of two chords", {10, 10}, 50, 30, 45, true},
        {"a sweep across zero", {10, 10}, 70, 300, 20, false},
        {"almost round", {-40, 20}, 80, 1, 0, true},
        {"round", {-40, 20}, 80, 0, 360, false},
    };
    for (int shape = 0; shape < 150; ++shape)
        cases.push_back(
            {"one of many shapes", {shape * 10.0, 0}, 30, shape * 1.7, shape * 1.7 + 40 + shape % 50, shape % 3 == 0});
    const std::size_t first = cases.size();
    for (std::size_t again = 0; again < first; ++again)
        cases.push_back(cases[again]);
    return cases;
}

TEST(LayerFigures, EveryArcsOutlineLiesAtItsOwnAnglesWhereverArcsOfEqualAnglesRepeat)
{
    const std::vector<ArcCase> cases = arcCases();
    std::vector<PoolSegment> pool;
    std::vector<Chain> chains;
    for (const ArcCase& arc : cases) {
        chains.push_back({{static_cast<int>(pool.size()), arc.reversed}});
        pool.push_back({drawnArc(arc.centre, arc.radius, arc.from, arc.to)});
    }
    const std::vector<Figure> figures = layerFigures(pool, chains, std::vector<std::string>{}, 0.01);
    ASSERT_EQ(figures.size(), cases.size());
    for (std::size_t k = 0; k < cases.size(); ++k) {
        SCOPED_TRACE(std::to_string(k) + ": " + cases[k].what);
        const ArcRecord& arc = std::get<ArcRecord>(pool[k].segment);
        const bool reversed = cases[k].reversed;
        const Point start = reversed ? arc.atStartAngle : arc.atEndAngle;
        const Point end = reversed ? arc.atEndAngle : arc.atStartAngle;
        std::vector<Point> expected{start};
        for (const Point& point : innerPoints(arc, reversed))
            expected.push_back(point);
        if (figures[k].kind == FigureKind::OpenChain)
            expected.push_back(end);
        const std::vector<Point>& outline = figures[k].outline;
        ASSERT_EQ(outline.size(), expected.size());
        for (std::size_t point = 0; point < outline.size(); ++point) {
            // Bit for bit: the areas and the nesting compare these points' sums exactly.
            EXPECT_EQ(outline[point].x, expected[point].x) << "point " << point;
            EXPECT_EQ(outline[point].y, expected[point].y) << "point " << point;
        }
    }
}

// An 80 by 50 plate offset outward by `r`: four sides, four quarter arcs round its corners.
std::vector<PoolSegment> roundCorneredPlate(double r)
{
    return {
        {Line{{0, -r}, {8000, -r}}},
        {drawnArc({8000, 0}, r, 270, 360)},
        {Line{{8000 + r, 0}, {8000 + r, 5000}}},
        {drawnArc({8000, 5000}, r, 0, 90)},
        {Line{{8000, 5000 + r}, {0, 5000 + r}}},
        {drawnArc({0, 5000}, r, 90, 180)},
        {Line{{-r, 5000}, {-r, 0}}},
        {drawnArc({0, 0}, r, 180, 270)},
    };
}

// The plate's pieces as one closed chain, counter-clockwise (its arcs reversed) or clockwise (its lines).
Chain runningRound(const std::vector<PoolSegment>& plate, bool counterClockwise)
{
    Chain chain;
    for (std::size_t k = 0; k < plate.size(); ++k) {
        const std::size_t piece = counterClockwise ? k : plate.size() - 1 - k;
        const bool arc = std::holds_alternative<ArcRecord>(plate[piece].segment);
        chain.push_back({static_cast<int>(piece), arc == counterClockwise});
    }
    return chain;
}

// A closed chain of arcs and lines, a rectangle with round corners cut either way round: its area is the
// shoelace of exactly those points.
TEST(LayerFigures, ARoundCorneredPlatesAreaIsTheShoelaceOfItsChordPoints)
{
    const double r = 50;
    const std::vector<PoolSegment> pool = roundCorneredPlate(r);
    const Chain counterClockwise = runningRound(pool, true);
    const Chain clockwise = runningRound(pool, false);
    const std::vector<Figure> figures =
        layerFigures(pool, {counterClockwise, clockwise, counterClockwise}, std::vector<std::string>{}, 0.01);
    for (const Figure& figure : figures) {
        ASSERT_EQ(figure.kind, FigureKind::ClosedChain);
        ASSERT_EQ(figure.outline.size(), 4u + 4u * 9u);
        double twice = 0;
        for (std::size_t k = 0; k < figure.outline.size(); ++k) {
            const Point& a = figure.outline[k];
            const Point& b = figure.outline[(k + 1) % figure.outline.size()];
            twice += a.x * b.y - b.x * a.y;
        }
        EXPECT_EQ(figure.area, std::fabs(twice) / 2);
        // The rectangle, the four sides' strips and four quarter discs, less what the chords cut off each
        // quarter: nine triangles of 10 degrees in place of its sector.
        const double drawn = 8000 * 5000 + 2 * r * (8000 + 5000) + std::numbers::pi * r * r;
        const double cutOff = r * r * (std::numbers::pi / 4 - 9 * std::sin(std::numbers::pi / 18) / 2);
        EXPECT_NEAR(figure.area, drawn - 4 * cutOff, 1e-3);
    }
    EXPECT_EQ(figures[0].area, figures[2].area);
}

void expectSamePiece(const Segment& read, const Segment& given)
{
    ASSERT_EQ(read.index(), given.index());
    if (const Line* line = std::get_if<Line>(&read)) {
        EXPECT_EQ(line->start, std::get<Line>(given).start);
        EXPECT_EQ(line->end, std::get<Line>(given).end);
        return;
    }
    const ArcRecord& a = std::get<ArcRecord>(read);
    const ArcRecord& b = std::get<ArcRecord>(given);
    EXPECT_EQ(a.centre, b.centre);
    EXPECT_EQ(a.radius, b.radius);
    EXPECT_EQ(a.startAngle, b.startAngle);
    EXPECT_EQ(a.endAngle, b.endAngle);
    EXPECT_EQ(a.atStartAngle, b.atStartAngle);
    EXPECT_EQ(a.atEndAngle, b.atEndAngle);
}

void expectSameFigure(const Figure& read, const Figure& given)
{
    EXPECT_EQ(read.kind, given.kind);
    EXPECT_EQ(read.source, given.source);
    EXPECT_EQ(read.joints, given.joints);
    EXPECT_EQ(read.outline, given.outline);
    EXPECT_EQ(read.bounds.low, given.bounds.low);
    EXPECT_EQ(read.bounds.high, given.bounds.high);
    EXPECT_EQ(read.area, given.area);
    EXPECT_EQ(read.centre, given.centre);
    EXPECT_EQ(read.radius, given.radius);
    ASSERT_EQ(read.contour.size(), given.contour.size());
    ASSERT_EQ(read.pieceBounds.size(), given.pieceBounds.size());
    for (std::size_t piece = 0; piece < read.contour.size(); ++piece) {
        EXPECT_EQ(read.pieceBounds[piece].low, given.pieceBounds[piece].low);
        EXPECT_EQ(read.pieceBounds[piece].high, given.pieceBounds[piece].high);
        expectSamePiece(read.contour[piece], given.contour[piece]);
    }
}

// A layer whose circles a stage has just written, and so knows the numbers of, gets the figures that
// reading those circles' texts gives: behind the same chains, numbered the same.
TEST(LayerFigures, CirclesGivenByTheirNumbersAreTheCirclesTheirTextsRead)
{
    const std::vector<std::string> texts = {"CIRCLE 1050,2500,350", "CIRCLE -0.5,1E+7,0.125",
                                            "CIRCLE 3,4,0",         "CIRCLE 12345.678901234,-98765.4321,7.7",
                                            "CIRCLE 1,2,3,B",       "CIRCLE 5,6"};
    std::vector<Circle> numbers;
    for (const std::string& text : texts)
        numbers.push_back(readCircle(text));
    const std::vector<PoolSegment> pool = {{Line{{0, 0}, {10, 0}}}, {drawnArc({5, 5}, 5, 0, 180)}};
    const std::vector<Chain> chains = {{{0, false}}, {{1, true}}};
    const std::vector<Figure> read = layerFigures(pool, chains, texts, 0.01);
    const std::vector<Figure> given = layerFigures(pool, chains, numbers, 0.01);
    ASSERT_EQ(read.size(), chains.size() + texts.size());
    ASSERT_EQ(given.size(), read.size());
    EXPECT_EQ(given[0].outline, read[0].outline);
    EXPECT_EQ(given[1].outline, read[1].outline);
    for (std::size_t k = chains.size(); k < read.size(); ++k) {
        SCOPED_TRACE(texts[k - chains.size()]);
        EXPECT_EQ(read[k].kind, FigureKind::Circle);
        expectSameFigure(read[k], given[k]);
    }
    const std::vector<Point> top = {{1050, 2850}};
    const Point lowest{700, 2150};
    EXPECT_EQ(given[2].joints, top);
    EXPECT_EQ(given[2].bounds.low, lowest);
}

// Figures built in the memory of a spent layer's are the figures built anew, whatever the spent layer held:
// more figures or fewer, other kinds at the same places, larger or smaller lists, areas and circles' numbers
// that must not stay behind.
TEST(LayerFigures, FiguresBuiltInASpentLayersRoomAreTheFiguresBuiltAnew)
{
    std::vector<PoolSegment> pool = roundCorneredPlate(50);
    const Chain plate = runningRound(pool, true);
    pool.push_back({Line{{100, 100}, {300, 100}}});
    pool.push_back({drawnArc({300, 200}, 100, 270, 90)});
    const std::vector<Chain> chains = {plate, {{8, false}, {9, true}}, runningRound(roundCorneredPlate(50), false)};
    const std::vector<std::string> circles = {"CIRCLE 1000,2500,400", "CIRCLE 3000,2500,400"};
    const std::vector<Figure> anew = layerFigures(pool, chains, circles, 0.01);

    const std::vector<std::string> manyCircles(12, "CIRCLE 5,5,77");
    const std::vector<PoolSegment> lines = {{Line{{0, 0}, {1, 0}}}, {Line{{1, 0}, {0, 0}}}};
    struct Spent {
        const char* what;
        std::vector<Figure> figures;
    };
    const std::vector<Spent> spentLayers = {
        {"the same layer", layerFigures(pool, chains, circles, 0.01)},
        {"more circles than the layer has figures", layerFigures({}, {}, manyCircles, 0.01)},
        {"circles where the chains come, chains where the circles",
         layerFigures(pool, {plate, plate}, manyCircles, 0.01)},
        {"one small open chain", layerFigures(lines, {{{0, false}}}, std::vector<std::string>{}, 0.01)},
        {"nothing", {}},
    };
    for (const Spent& spent : spentLayers) {
        SCOPED_TRACE(spent.what);
        const std::vector<Figure> again = layerFigures(pool, chains, circles, 0.01, spent.figures);
        ASSERT_EQ(again.size(), anew.size());
        for (std::size_t k = 0; k < anew.size(); ++k) {
            SCOPED_TRACE(k);
            expectSameFigure(again[k], anew[k]);
        }
    }
}

} // namespace
} // namespace dxfcut
