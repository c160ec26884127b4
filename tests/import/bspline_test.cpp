// B-splines against curves whose points are known: a rational circle, a clamped cubic, the fit-point cubic.
#include "bspline.h"
#include "splineinterpolation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace dxfcut {
namespace {

// The circle of radius 5 about (2, 3) as a quadratic rational B-spline: the corners of its square weigh √2/2.
BSplineData rationalCircle()
{
    const double w = std::sqrt(0.5);
    BSplineData data;
    data.degree = 2;
    data.knots = {0, 0, 0, 0.25, 0.25, 0.5, 0.5, 0.75, 0.75, 1, 1, 1};
    data.controls = {{7, 3}, {7, 8}, {2, 8}, {-3, 8}, {-3, 3}, {-3, -2}, {2, -2}, {7, -2}, {7, 3}};
    data.weights = {1, w, 1, w, 1, w, 1, w, 1};
    return data;
}

Point centralDifference(const BSpline& curve, double t, double h)
{
    const Point after = curve.pointAt(t + h);
    const Point before = curve.pointAt(t - h);
    return {(after.x - before.x) / (2 * h), (after.y - before.y) / (2 * h)};
}

TEST(BSpline, TheRationalQuadraticCircleStaysOnItsRadius)
{
    const BSpline circle(rationalCircle());
    for (int index = 0; index <= 400; ++index) {
        const double t = index / 400.0;
        const Point point = circle.pointAt(t);
        EXPECT_NEAR(std::hypot(point.x - 2, point.y - 3), 5, 1e-12) << "at " << t;
        // The tangent of a circle is square to its radius.
        const Point slope = circle.derivativeAt(t, false);
        EXPECT_NEAR(((point.x - 2) * slope.x + (point.y - 3) * slope.y) / std::hypot(slope.x, slope.y), 0, 1e-9)
            << "at " << t;
    }
    // Its quarters start at the points of the axes, counter-clockwise.
    const Point quarter = circle.pointAt(0.25);
    EXPECT_NEAR(quarter.x, 2, 1e-12);
    EXPECT_NEAR(quarter.y, 8, 1e-12);
    EXPECT_EQ(circle.startPoint(), (Point{7, 3}));
    EXPECT_EQ(circle.endPoint(), (Point{7, 3}));
}

TEST(BSpline, AClampedCubicRunsFromItsFirstToItsLastControlPoint)
{
    BSplineData data;
    data.degree = 3;
    data.knots = {0, 0, 0, 0, 1, 3, 4, 4, 4, 4};
    data.controls = {{0, 0}, {1, 2}, {3, 3}, {5, 1}, {6, -1}, {8, 0}};
    const BSpline curve(data);
    const Point start = curve.pointAt(0);
    const Point end = curve.pointAt(4);
    EXPECT_NEAR(start.x, 0, 1e-15);
    EXPECT_NEAR(start.y, 0, 1e-15);
    EXPECT_NEAR(end.x, 8, 1e-12);
    EXPECT_NEAR(end.y, 0, 1e-12);
    // Leaving along the first leg of the control polygon: p / (u_(p+1) - u_0) · (P1 - P0).
    const Point slope = curve.derivativeAt(0, false);
    EXPECT_NEAR(slope.x, 3, 1e-12);
    EXPECT_NEAR(slope.y, 6, 1e-12);
    const Point last = curve.derivativeAt(4, true);
    // Its last knot span is one wide: 3 / (4 - 3) · (P5 - P4).
    EXPECT_NEAR(last.x, 6, 1e-12);
    EXPECT_NEAR(last.y, 3, 1e-12);
}

TEST(BSpline, DerivativesMatchTheCurveInsideEverySpan)
{
    // Rational, non-uniform, with a double knot: the derivative must agree with the points around it.
    BSplineData data;
    data.degree = 3;
    data.knots = {0, 0, 0, 0, 0.3, 0.3, 0.7, 1, 1, 1, 1};
    data.controls = {{0, 0}, {1, 3}, {2, -1}, {4, 2}, {5, 5}, {7, 1}, {9, 2}};
    data.weights = {1, 0.5, 2, 1, 3, 0.7, 1};
    const BSpline curve(data);
    for (const double t : {0.05, 0.2, 0.29, 0.31, 0.5, 0.69, 0.71, 0.95}) {
        const Point slope = curve.derivativeAt(t, false);
        const Point estimate = centralDifference(curve, t, 1e-6);
        EXPECT_NEAR(slope.x, estimate.x, 1e-5 * (1 + std::fabs(slope.x))) << "at " << t;
        EXPECT_NEAR(slope.y, estimate.y, 1e-5 * (1 + std::fabs(slope.y))) << "at " << t;
    }
}

// The curve's point by the Cox-de Boor recursion of its basis functions, written apart from the class.
Point basisSum(const BSplineData& data, double t)
{
    const std::vector<double>& u = data.knots;
    const std::size_t count = data.controls.size();
    const auto last = static_cast<std::size_t>(data.degree);
    // N_i,0: 1 on the one span [u_i, u_i+1) of the domain holding t; at the domain's end, on its last span.
    std::vector<double> basis(u.size() - 1, 0.0);
    std::size_t span = last;
    while (span + 1 < count && !(t < u[span + 1]))
        ++span;
    basis[span] = 1;
    for (std::size_t p = 1; p <= last; ++p)
        for (std::size_t i = 0; i + p + 1 < u.size(); ++i) {
            const double left = u[i + p] > u[i] ? (t - u[i]) / (u[i + p] - u[i]) * basis[i] : 0;
            const double right =
                u[i + p + 1] > u[i + 1] ? (u[i + p + 1] - t) / (u[i + p + 1] - u[i + 1]) * basis[i + 1] : 0;
            basis[i] = left + right;
        }
    double x = 0, y = 0, w = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double weight = data.weights.empty() ? 1 : data.weights[i];
        x += basis[i] * weight * data.controls[i].x;
        y += basis[i] * weight * data.controls[i].y;
        w += basis[i] * weight;
    }
    return {x / w, y / w};
}

TEST(BSpline, EverySpanAgreesWithTheSumOfItsBasisFunctions)
{
    // Rational and not, non-uniform, a double knot, degrees 1 to 5: each span's points, its knots included.
    const struct {
        int degree;
        std::vector<double> knots;
        std::vector<double> weights;
    } rows[] = {
        {1, {0, 0, 0.3, 0.5, 0.6, 1, 1.4, 2, 2}, {}},
        {2, {0, 0, 0, 0.3, 0.3, 0.7, 1, 1.5, 2, 2, 2}, {1, 0.5, 2, 1, 3, 0.7, 1, 1}},
        {3, {0, 0, 0, 0, 0.3, 0.3, 0.7, 1, 1, 1, 1}, {1, 0.5, 2, 1, 3, 0.7, 1}},
        {3, {-2, -1, 0, 1, 2, 3, 4, 5, 6, 7, 8}, {}},
        {5, {0, 0, 0, 0, 0, 0, 0.25, 1, 1, 1, 1, 1, 1}, {2, 1, 1, 0.3, 1, 1, 4}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.degree);
        BSplineData data;
        data.degree = row.degree;
        data.knots = row.knots;
        data.weights = row.weights;
        const std::size_t count = row.knots.size() - static_cast<std::size_t>(row.degree) - 1;
        for (std::size_t index = 0; index < count; ++index)
            data.controls.push_back({3.0 * static_cast<double>(index), 10 * std::sin(static_cast<double>(index))});
        if (!data.weights.empty())
            data.weights.resize(count, 1);
        ASSERT_EQ(splineFault(data), "");
        const BSpline curve(data);
        const double first = curve.firstParameter();
        const double last = curve.lastParameter();
        std::vector<double> parameters(row.knots.begin() + row.degree, row.knots.end() - row.degree);
        for (int index = 0; index <= 200; ++index)
            parameters.push_back(first + (last - first) * index / 200);
        for (const double t : parameters) {
            const Point point = curve.pointAt(t);
            const Point expected = basisSum(data, t);
            EXPECT_NEAR(point.x, expected.x, 1e-12 * (1 + std::fabs(expected.x))) << "at " << t;
            EXPECT_NEAR(point.y, expected.y, 1e-12 * (1 + std::fabs(expected.y))) << "at " << t;
        }
    }
}

TEST(BSpline, ACornerAtAKnotOfFullMultiplicityHasADerivativeOnEachSide)
{
    // Knot 1 three times in a cubic: the curve passes through control point 3 and may turn there.
    BSplineData data;
    data.degree = 3;
    data.knots = {0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 2};
    data.controls = {{0, 0}, {1, 1}, {2, 1}, {3, 0}, {3, 1}, {4, 2}, {5, 2}};
    const BSpline curve(data);
    const Point corner = curve.pointAt(1);
    EXPECT_NEAR(corner.x, 3, 1e-15);
    EXPECT_NEAR(corner.y, 0, 1e-15);
    const Point before = curve.derivativeAt(1, true);
    const Point after = curve.derivativeAt(1, false);
    EXPECT_NEAR(before.x, 3, 1e-12);
    EXPECT_NEAR(before.y, -3, 1e-12);
    EXPECT_NEAR(after.x, 0, 1e-12);
    EXPECT_NEAR(after.y, 3, 1e-12);
    const std::vector<double> spans = curve.smoothSpans();
    EXPECT_EQ(spans, (std::vector<double>{0, 1, 2}));
}

TEST(BSpline, APeriodicSplineWithoutItsRepeatedPointsClosesOnItself)
{
    // Six control points of a hexagon, periodic knots 0..6: the uniform cubic B-spline loop around it.
    BSplineData data;
    data.degree = 3;
    data.closed = true;
    for (int index = 0; index < 6; ++index) {
        const double angle = index * std::acos(-1.0) / 3;
        data.controls.push_back({10 * std::cos(angle), 10 * std::sin(angle)});
    }
    data.knots = {0, 1, 2, 3, 4, 5, 6};
    ASSERT_EQ(splineFault(data), "");
    const BSpline loop(data);
    EXPECT_EQ(loop.startPoint(), loop.endPoint());
    // Uniform cubic: a knot's point is (P0 + 4 P1 + P2) / 6 of the three control points about it.
    const Point first = loop.startPoint();
    const Point expected{(data.controls[0].x + 4 * data.controls[1].x + data.controls[2].x) / 6,
                         (data.controls[0].y + 4 * data.controls[1].y + data.controls[2].y) / 6};
    EXPECT_NEAR(first.x, expected.x, 1e-12);
    EXPECT_NEAR(first.y, expected.y, 1e-12);
    const Point slopeStart = loop.derivativeAt(loop.firstParameter(), false);
    const Point slopeEnd = loop.derivativeAt(loop.lastParameter(), true);
    EXPECT_NEAR(slopeStart.x, slopeEnd.x, 1e-12);
    EXPECT_NEAR(slopeStart.y, slopeEnd.y, 1e-12);
}

TEST(BSpline, FaultsNameWhatCannotBeDrawn)
{
    const BSplineData good = rationalCircle();
    EXPECT_EQ(splineFault(good), "");
    const struct {
        const char* name;
        void (*spoil)(BSplineData&);
    } rows[] = {
        {"too few control points",
         [](BSplineData& d) { d.controls.resize(2), d.weights.resize(2), d.knots.resize(5); }},
        {"knot count", [](BSplineData& d) { d.knots.pop_back(); }},
        {"knots decrease", [](BSplineData& d) { d.knots[4] = 0.1; }},
        {"weight", [](BSplineData& d) { d.weights[3] = 0; }},
        {"weight", [](BSplineData& d) { d.weights[3] = -1; }},
        {"weight count", [](BSplineData& d) { d.weights.pop_back(); }},
        {"control point not finite", [](BSplineData& d) { d.controls[2].x = NAN; }},
        {"knot not finite", [](BSplineData& d) { d.knots[5] = INFINITY; }},
        {"degree", [](BSplineData& d) { d.degree = 0; }},
        {"empty domain", [](BSplineData& d) { d.knots.assign(12, 1.0); }},
    };
    for (const auto& row : rows) {
        BSplineData data = good;
        row.spoil(data);
        EXPECT_EQ(splineFault(data), row.name);
    }
}

double nearestOnCurve(const BSpline& curve, Point point)
{
    double nearest = INFINITY;
    for (int index = 0; index <= 20000; ++index) {
        const double t = curve.firstParameter() + (curve.lastParameter() - curve.firstParameter()) * index / 20000;
        nearest = std::min(nearest, distance(curve.pointAt(t), point));
    }
    return nearest;
}

TEST(SplineInterpolation, TheCubicPassesThroughEveryFitPoint)
{
    FitPoints fit;
    fit.points = {{0, 0}, {1, 2}, {1, 2}, {3, 3}, {6, 1}, {7, -2}, {10, 0}};
    for (const bool withTangents : {false, true}) {
        SCOPED_TRACE(withTangents ? "with tangents" : "natural ends");
        if (withTangents) {
            fit.startTangent = Point{0, 2};
            fit.endTangent = Point{1, 1};
        }
        const auto data = interpolatedSpline(fit);
        ASSERT_TRUE(data);
        const BSpline curve(*data);
        EXPECT_EQ(curve.startPoint(), (Point{0, 0}));
        EXPECT_EQ(curve.endPoint(), (Point{10, 0}));
        for (const Point& point : fit.points)
            EXPECT_LT(nearestOnCurve(curve, point), 1e-3) << point.x << ", " << point.y;
        // The knots lie at the chord lengths: the inner knots' spacing follows the distances of the points.
        double total = 0;
        for (std::size_t index = 1; index < fit.points.size(); ++index)
            total += distance(fit.points[index - 1], fit.points[index]);
        EXPECT_NEAR(data->knots[4], distance(fit.points[0], fit.points[1]) / total, 1e-15);
        const Point slope = curve.derivativeAt(0, false);
        if (withTangents) {
            // Along the given direction, at the speed of the total chord.
            EXPECT_NEAR(slope.x, 0, 1e-9);
            EXPECT_NEAR(slope.y, total, 1e-9);
            const Point end = curve.derivativeAt(1, true);
            EXPECT_NEAR(end.x, total / std::sqrt(2.0), 1e-9);
            EXPECT_NEAR(end.y, total / std::sqrt(2.0), 1e-9);
        } else {
            // No curvature at a free end: the derivative barely changes over the first step.
            const Point next = curve.derivativeAt(1e-6, false);
            EXPECT_NEAR(std::hypot(next.x - slope.x, next.y - slope.y) / 1e-6, 0, 1e-2 * std::hypot(slope.x, slope.y));
        }
    }
}

TEST(SplineInterpolation, TwoPointsMakeTheStraightLineAndOnePointNothing)
{
    const auto line = interpolatedSpline({{{1, 1}, {4, 5}}, std::nullopt, std::nullopt});
    ASSERT_TRUE(line);
    const BSpline curve(*line);
    for (const double t : {0.25, 0.5, 0.75}) {
        const Point point = curve.pointAt(t);
        EXPECT_NEAR(point.x, 1 + 3 * t, 1e-12);
        EXPECT_NEAR(point.y, 1 + 4 * t, 1e-12);
    }
    EXPECT_FALSE(interpolatedSpline({{{2, 2}, {2, 2}}, std::nullopt, std::nullopt}));
    EXPECT_FALSE(interpolatedSpline({{{2, 2}}, std::nullopt, std::nullopt}));
}

} // namespace
} // namespace dxfcut
