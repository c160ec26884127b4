// Inside first on the true contours: holes near arcs, holes that touch their part, U shapes and islands.
#include "chaining.h"
#include "cuttingorder.h"
#include "figures.h"
#include "nesting.h"
#include "numbertext.h"
#include "planchecks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

namespace dxfcut {
namespace {

using testing::Lines;
using testing::planLayer;

// A figure drawn as pieces in hundredths; drawn once as given, once mirrored across the Y axis, and each
// of those once more with its records in the other order and its lines the other way round.
struct Piece {
    enum Kind { Line, Arc, Circle } kind;
    double x = 0, y = 0, r = 0; // a line from (x, y) to (r, a), an arc's or a circle's centre and radius
    double a = 0, b = 0;        // an arc's angles of S and E, counter-clockwise from S
};
using Figure = std::vector<Piece>;

Piece line(double x1, double y1, double x2, double y2)
{
    return {Piece::Line, x1, y1, x2, y2, 0};
}
Piece arc(double x, double y, double r, double from, double to)
{
    return {Piece::Arc, x, y, r, from, to};
}
Piece circle(double x, double y, double r)
{
    return {Piece::Circle, x, y, r, 0, 0};
}

Figure polygon(std::initializer_list<Point> corners)
{
    Figure figure;
    const std::vector<Point> points(corners);
    for (std::size_t k = 0; k < points.size(); ++k) {
        const Point& to = points[(k + 1) % points.size()];
        figure.push_back(line(points[k].x, points[k].y, to.x, to.y));
    }
    return figure;
}

Figure square(double x, double y, double side)
{
    return polygon({{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}});
}

std::string numbers(std::initializer_list<double> values)
{
    std::string text;
    for (const double value : values)
        text += (text.empty() ? "" : ",") + numberText(value);
    return text;
}

Point onCircle(double x, double y, double r, double degrees)
{
    const double radians = degrees * std::numbers::pi / 180;
    return {x + r * std::cos(radians), y + r * std::sin(radians)};
}

std::string record(Piece piece, bool mirrored, bool reversed)
{
    const double flip = mirrored ? -1 : 1;
    switch (piece.kind) {
    case Piece::Line:
        if (reversed)
            return "LINE " + numbers({flip * piece.r, piece.a, flip * piece.x, piece.y});
        return "LINE " + numbers({flip * piece.x, piece.y, flip * piece.r, piece.a});
    case Piece::Arc: {
        const double from = mirrored ? 180 - piece.b : piece.a;
        const double to = mirrored ? 180 - piece.a : piece.b;
        const Point e = onCircle(flip * piece.x, piece.y, piece.r, to);
        const Point s = onCircle(flip * piece.x, piece.y, piece.r, from);
        return "ARC " + numbers({flip * piece.x, piece.y, piece.r, from, to, e.x, e.y, s.x, s.y});
    }
    case Piece::Circle: break;
    }
    return "CIRCLE " + numbers({flip * piece.x, piece.y, piece.r});
}

Lines records(const Figure& figure, bool mirrored, bool reversed)
{
    Lines drawn;
    for (const Piece& piece : figure)
        drawn.push_back(record(piece, mirrored, reversed));
    if (reversed)
        std::reverse(drawn.begin(), drawn.end());
    return drawn;
}

AdvancedOptions insideFirst()
{
    AdvancedOptions options;
    options.insideFirst = true;
    return options;
}

// Where the figure's first cut lies in the plan.
std::ptrdiff_t firstCut(const Lines& plan, const Lines& figure)
{
    for (std::size_t k = 0; k < plan.size(); ++k) {
        if (std::find(figure.begin(), figure.end(), testing::withoutMark(plan[k])) != figure.end())
            return static_cast<std::ptrdiff_t>(k);
    }
    ADD_FAILURE() << "a figure is missing from the plan";
    return -1;
}

// Whatever way the drawing is drawn, each figure is cut before the next one holding it.
void expectCutInOrder(const std::vector<Figure>& innermostFirst, bool mirrored, bool reversed)
{
    std::vector<Lines> drawn;
    Lines group;
    for (auto figure = innermostFirst.rbegin(); figure != innermostFirst.rend(); ++figure) {
        drawn.push_back(records(*figure, mirrored, reversed));
        group.insert(group.end(), drawn.back().begin(), drawn.back().end());
    }
    const Lines plan = planLayer(group, insideFirst());
    EXPECT_EQ(testing::brokenInvariant(plan, kTouchTolerance), "");
    for (std::size_t outer = 0; outer + 1 < drawn.size(); ++outer)
        EXPECT_LT(firstCut(plan, drawn[outer + 1]), firstCut(plan, drawn[outer])) << "figure " << outer + 1;
}

// A part round on top: a half disc of radius 10,000 about the origin, above its diameter. Its arc runs from
// `from` degrees through the top; two lines through the centre close it (one line would have the arc's
// ends in the same order drawn one way round, and the chaining takes such a pair for copies).
Figure halfDisc(double from = 0)
{
    const Point s = onCircle(0, 0, 10000, from), e = onCircle(0, 0, 10000, from + 180);
    return {arc(0, 0, 10000, from, from + 180), line(e.x, e.y, 0, 0), line(0, 0, s.x, s.y)};
}

const Figure kFrame = square(0, 0, 10000);

TEST(Nesting, AFigureInsideOrOnItsContainerIsCutFirst)
{
    // The container comes first in the drawing, so it is cut first unless the other lies inside it.
    const struct {
        const char* name;
        Figure container;
        Figure other;
        bool inside;
    } rows[] = {
        // 0.2 % of the radius inside the arc, between two of the points every 10 degrees.
        {"a hole near the arc", halfDisc(), {circle(onCircle(0, 0, 9960, 85).x, onCircle(0, 0, 9960, 85).y, 20)}, true},
        {"a square hole near the arc", halfDisc(),
         square(onCircle(0, 0, 9975, 84).x - 10, onCircle(0, 0, 9975, 84).y - 10, 20), true},
        // The arc reaches its top between two such points, above both.
        {"a hole under the arc's top", halfDisc(5), {circle(0, 9970, 20)}, true},
        {"a circle just outside the arc",
         halfDisc(),
         {circle(onCircle(0, 0, 10005, 85).x, onCircle(0, 0, 10005, 85).y, 3)},
         false},
        {"a hole tangent to the outline", kFrame, {circle(9500, 5000, 500)}, true},
        {"a hole tangent to the top", kFrame, {circle(5000, 9500, 500)}, true},
        {"a disc tangent inside a disc", {circle(0, 0, 1000)}, {circle(500, 0, 500)}, true},
        {"a hole touching at one corner", kFrame, polygon({{8000, 5000}, {9000, 4000}, {10000, 5000}, {9000, 6000}}),
         true},
        {"a hole sharing an edge", kFrame, square(8000, 4000, 2000), true},
        {"a slot ending on the outline", kFrame, {line(5000, 5000, 5000, 10000)}, true},
        {"a line along the outline", kFrame, {line(2000, 10000, 8000, 10000)}, false},
        {"a hole crossing the outline", kFrame, {circle(9990, 5000, 20)}, false},
        {"a square in the notch of a U",
         polygon({{0, 0}, {9000, 0}, {9000, 9000}, {6000, 9000}, {6000, 3000}, {3000, 3000}, {3000, 9000}, {0, 9000}}),
         square(4000, 5000, 1000), false},
        {"a square in an arm of the U",
         polygon({{0, 0}, {9000, 0}, {9000, 9000}, {6000, 9000}, {6000, 3000}, {3000, 3000}, {3000, 9000}, {0, 9000}}),
         square(1000, 5000, 1000), true},
    };
    for (const auto& row : rows) {
        for (const bool mirrored : {false, true}) {
            for (const bool reversed : {false, true}) {
                SCOPED_TRACE(std::string(row.name) + (mirrored ? ", mirrored" : "") + (reversed ? ", reversed" : ""));
                const Lines container = records(row.container, mirrored, reversed);
                const Lines other = records(row.other, mirrored, reversed);
                Lines group = container;
                group.insert(group.end(), other.begin(), other.end());
                const Lines plan = planLayer(group, insideFirst());
                EXPECT_EQ(firstCut(plan, other) < firstCut(plan, container), row.inside);
                // With the option off, the drawing's order stays.
                const Lines kept = planLayer(group, AdvancedOptions{});
                EXPECT_LT(firstCut(kept, container), firstCut(kept, other));
            }
        }
    }
}

TEST(Nesting, AnIslandInAHoleIsCutBeforeTheHoleAndThePart)
{
    // A round-topped part, a square hole touching its arc from inside, a disc in the hole, a slot in the disc.
    const std::vector<Figure> nested = {
        {line(-500, 9000, -300, 9000)},
        {circle(-400, 9000, 300)},
        square(-1000, 8000, 1500),
        halfDisc(),
    };
    for (const bool mirrored : {false, true}) {
        for (const bool reversed : {false, true}) {
            SCOPED_TRACE(std::string(mirrored ? "mirrored" : "as drawn") + (reversed ? ", reversed" : ""));
            expectCutInOrder(nested, mirrored, reversed);
        }
    }
}

// Squares and circles at random, integer hundredths: whether one holds another has a closed form, which
// the grid, the exact test and the passing over of containers' containers must together reproduce.
struct Shape {
    bool isCircle = false;
    double x = 0, y = 0, size = 0; // a square's lower left corner and side, a circle's centre and radius
    double area() const { return isCircle ? std::numbers::pi * size * size : size * size; }
};

bool holds(const Shape& outer, const Shape& inner, double tolerance)
{
    if (outer.area() <= inner.area())
        return false;
    if (outer.isCircle) {
        const auto within = [&](double x, double y) {
            return std::hypot(x - outer.x, y - outer.y) <= outer.size + tolerance;
        };
        if (inner.isCircle)
            return std::hypot(inner.x - outer.x, inner.y - outer.y) + inner.size <= outer.size + tolerance;
        return within(inner.x, inner.y) && within(inner.x + inner.size, inner.y) &&
               within(inner.x, inner.y + inner.size) && within(inner.x + inner.size, inner.y + inner.size);
    }
    const double low = inner.isCircle ? -inner.size : 0, high = inner.isCircle ? inner.size : inner.size;
    return inner.x + low >= outer.x - tolerance && inner.y + low >= outer.y - tolerance &&
           inner.x + high <= outer.x + outer.size + tolerance && inner.y + high <= outer.y + outer.size + tolerance;
}

// Following the direct containers from each figure reaches exactly the figures its shape holds.
void expectEveryContainment(const std::vector<std::vector<int>>& direct, const std::vector<Shape>& shapes)
{
    for (std::size_t outer = 0; outer < shapes.size(); ++outer) {
        std::vector<bool> reached(shapes.size(), false);
        std::vector<int> open(direct[outer].begin(), direct[outer].end());
        while (!open.empty()) {
            const int next = open.back();
            open.pop_back();
            if (!reached[static_cast<std::size_t>(next)]) {
                reached[static_cast<std::size_t>(next)] = true;
                open.insert(open.end(), direct[static_cast<std::size_t>(next)].begin(),
                            direct[static_cast<std::size_t>(next)].end());
            }
        }
        for (std::size_t inner = 0; inner < shapes.size(); ++inner) {
            if (inner != outer) {
                EXPECT_EQ(reached[inner], holds(shapes[outer], shapes[inner], kTouchTolerance))
                    << outer << " holds " << inner;
            }
        }
    }
}

TEST(Nesting, DirectContainersGiveEveryContainmentOfRandomSquaresAndCircles)
{
    for (const unsigned seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        const auto uniform = [&random](int low, int high) {
            return static_cast<double>(std::uniform_int_distribution<int>(low, high)(random));
        };
        std::vector<Shape> squares, circles;
        Lines pool, circleRecords;
        for (int k = 0; k < 160; ++k) {
            Shape shape{k % 3 == 0, uniform(0, 100000), uniform(0, 100000), uniform(500, 40000)};
            if (shape.isCircle) {
                circles.push_back(shape);
                circleRecords.push_back("CIRCLE " + numbers({shape.x, shape.y, shape.size}));
                continue;
            }
            squares.push_back(shape);
            for (const Piece& side : square(shape.x, shape.y, shape.size))
                pool.push_back(record(side, false, false));
        }
        const std::vector<PoolSegment> segments = readPool(pool);
        const std::vector<Chain> chains = chainPool(segments, kTouchTolerance);
        ASSERT_EQ(chains.size(), squares.size()); // no two squares share a corner
        const std::vector<dxfcut::Figure> built = layerFigures(segments, chains, circleRecords, kTouchTolerance);
        std::vector<Shape> shapes = squares; // in the figures' order: the chains, then the circles
        shapes.insert(shapes.end(), circles.begin(), circles.end());

        const std::vector<std::vector<int>> direct = figuresInside(built, kTouchTolerance);
        // Shortening the travel keeps every figure after those directly inside it.
        const std::vector<FigureStart> order = cuttingOrder(built, {}, OrderRules{true, true, kTouchTolerance});
        ASSERT_EQ(order.size(), built.size());
        std::vector<std::size_t> position(built.size());
        for (std::size_t k = 0; k < order.size(); ++k)
            position[static_cast<std::size_t>(order[k].figure)] = k;
        for (std::size_t outer = 0; outer < direct.size(); ++outer) {
            for (const int inner : direct[outer])
                EXPECT_LT(position[static_cast<std::size_t>(inner)], position[outer]) << inner << " in " << outer;
        }
        expectEveryContainment(direct, shapes);
    }
}

// Deep nests: rings and squares about one centre, each inside all the larger ones, every figure's middle in
// one cell, beside circles that overlap the nest and hold some of its small figures without holding the
// figures that hold those. What lies inside what must still be every containment, nest or not.
TEST(Nesting, DeepNestsAndTheContainersThatOverlapThemGiveEveryContainment)
{
    std::vector<Shape> squares, circles;
    Lines pool, circleRecords;
    for (int k = 1; k <= 30; ++k) {
        const Shape ring{true, 50000, 50000, 1000.0 * k};
        circles.push_back(ring);
        const Shape box{false, 50000 - 700.0 * k - 150, 50000 - 700.0 * k - 150, 1400.0 * k + 300};
        squares.push_back(box);
        for (const Piece& side : square(box.x, box.y, box.size))
            pool.push_back(record(side, false, false));
    }
    for (const Shape overlapping :
         {Shape{true, 51500, 50000, 1200}, Shape{true, 50000, 53000, 2500}, Shape{true, 47000, 47000, 6000}})
        circles.push_back(overlapping);
    for (const Shape& circle : circles)
        circleRecords.push_back("CIRCLE " + numbers({circle.x, circle.y, circle.size}));
    const std::vector<PoolSegment> segments = readPool(pool);
    const std::vector<Chain> chains = chainPool(segments, kTouchTolerance);
    ASSERT_EQ(chains.size(), squares.size());
    const std::vector<dxfcut::Figure> built = layerFigures(segments, chains, circleRecords, kTouchTolerance);
    std::vector<Shape> shapes = squares; // in the figures' order: the chains, then the circles
    shapes.insert(shapes.end(), circles.begin(), circles.end());

    const std::vector<std::vector<int>> direct = figuresInside(built, kTouchTolerance);
    expectEveryContainment(direct, shapes);
}

} // namespace
} // namespace dxfcut
