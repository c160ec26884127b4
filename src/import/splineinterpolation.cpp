// A spline given by its fit points only: the cubic through them, as CAD programs draw it.
#include "splineinterpolation.h"

#include <cmath>
#include <utility>

namespace dxfcut {
namespace {

constexpr int kCubic = 3;

// One row of a tridiagonal system: below, on and above the diagonal, and the point it must equal.
struct Row {
    double below = 0;
    double on = 1;
    double above = 0;
    Point value;
};

// Thomas's algorithm: no pivoting is needed, since the rows of an interpolating cubic weigh their own control
// point most. nullopt on a zero or non-finite pivot.
std::optional<std::vector<Point>> solveTridiagonal(std::vector<Row> rows)
{
    const std::size_t count = rows.size();
    for (std::size_t index = 1; index < count; ++index) {
        const double pivot = rows[index - 1].on;
        if (pivot == 0 || !std::isfinite(pivot))
            return std::nullopt;
        const double factor = rows[index].below / pivot;
        rows[index].on -= factor * rows[index - 1].above;
        rows[index].value.x -= factor * rows[index - 1].value.x;
        rows[index].value.y -= factor * rows[index - 1].value.y;
    }
    std::vector<Point> result(count);
    for (std::size_t index = count; index-- > 0;) {
        const Row& row = rows[index];
        if (row.on == 0 || !std::isfinite(row.on))
            return std::nullopt;
        const Point next = index + 1 < count ? result[index + 1] : Point{};
        result[index] = {(row.value.x - row.above * next.x) / row.on, (row.value.y - row.above * next.y) / row.on};
        if (!std::isfinite(result[index].x) || !std::isfinite(result[index].y))
            return std::nullopt;
    }
    return result;
}

// The three cubic basis functions not zero at u in the span [knots[span], knots[span + 1]).
void cubicBasis(const std::vector<double>& knots, std::size_t span, double u, double (&basis)[kCubic + 1])
{
    double left[kCubic + 1] = {};
    double right[kCubic + 1] = {};
    basis[0] = 1;
    for (std::size_t j = 1; j <= kCubic; ++j) {
        left[j] = u - knots[span + 1 - j];
        right[j] = knots[span + j] - u;
        double saved = 0;
        for (std::size_t r = 0; r < j; ++r) {
            const double width = right[r + 1] + left[j - r];
            const double term = width > 0 ? basis[r] / width : 0;
            basis[r] = saved + right[r + 1] * term;
            saved = left[j - r] * term;
        }
        basis[j] = saved;
    }
}

std::vector<Point> distinctPoints(const std::vector<Point>& points)
{
    std::vector<Point> distinct;
    for (const Point& point : points)
        if (distinct.empty() || !(distinct.back() == point))
            distinct.push_back(point);
    return distinct;
}

Point scaledTo(Point direction, double length)
{
    const double size = std::hypot(direction.x, direction.y);
    return {direction.x / size * length, direction.y / size * length};
}

bool usable(const std::optional<Point>& tangent)
{
    return tangent && std::isfinite(std::hypot(tangent->x, tangent->y)) && std::hypot(tangent->x, tangent->y) > 0;
}

// The chord-length parameters of the points over [0, 1], and the total chord; nullopt when it is 0 or not finite.
std::optional<std::pair<std::vector<double>, double>> chordParameters(const std::vector<Point>& points)
{
    std::vector<double> parameters{0};
    double total = 0;
    for (std::size_t index = 1; index < points.size(); ++index) {
        total += distance(points[index - 1], points[index]);
        parameters.push_back(total);
    }
    if (!(total > 0) || !std::isfinite(total))
        return std::nullopt;
    for (double& parameter : parameters)
        parameter /= total;
    parameters.back() = 1;
    return std::pair{parameters, total};
}

// Clamped: four knots at 0 and four at 1, the inner parameters once each between them.
std::vector<double> clampedKnots(const std::vector<double>& parameters)
{
    std::vector<double> knots(kCubic + 1, 0.0);
    knots.insert(knots.end(), parameters.begin() + 1, parameters.end() - 1);
    knots.insert(knots.end(), kCubic + 1, 1.0);
    return knots;
}

// The rows of the system for the unknowns P_0 ... P_(n+2): the ends, the two end conditions, and one row for
// each inner fit point. `total` is the total chord, the speed a given tangent is taken at.
std::vector<Row> interpolationRows(const std::vector<Point>& points, const std::vector<double>& parameters,
                                   const std::vector<double>& t, const FitPoints& fit, double total)
{
    const std::size_t m = t.size() - 1;
    std::vector<Row> rows;
    rows.push_back({0, 1, 0, points.front()});
    if (usable(fit.startTangent)) {
        const Point d = scaledTo(*fit.startTangent, total);
        rows.push_back({-1, 1, 0, {d.x * t[4] / 3, d.y * t[4] / 3}});
    } else {
        rows.push_back({t[5], -(t[4] + t[5]), t[4], {}});
    }
    for (std::size_t index = 1; index + 1 < points.size(); ++index) {
        double basis[kCubic + 1];
        cubicBasis(t, index + kCubic, parameters[index], basis);
        rows.push_back({basis[0], basis[1], basis[2], points[index]});
    }
    const double a = 1 - t[m - 4];
    const double b = 1 - t[m - 5];
    if (usable(fit.endTangent)) {
        const Point d = scaledTo(*fit.endTangent, total);
        rows.push_back({0, -1, 1, {d.x * a / 3, d.y * a / 3}});
    } else {
        rows.push_back({a, -(a + b), b, {}});
    }
    rows.push_back({0, 1, 0, points.back()});
    return rows;
}

} // namespace

// Natural ends rather than not-a-knot ones where no tangent is given: they need no more than the two points
// a short spline may have, and they keep the system tridiagonal.
std::optional<BSplineData> interpolatedSpline(const FitPoints& fit)
{
    const std::vector<Point> points = distinctPoints(fit.points);
    if (points.size() < 2)
        return std::nullopt;
    const auto parameters = chordParameters(points);
    if (!parameters)
        return std::nullopt;
    BSplineData spline;
    spline.degree = kCubic;
    spline.knots = clampedKnots(parameters->first);
    const auto controls =
        solveTridiagonal(interpolationRows(points, parameters->first, spline.knots, fit, parameters->second));
    if (!controls)
        return std::nullopt;
    spline.controls = *controls;
    return spline;
}

} // namespace dxfcut
