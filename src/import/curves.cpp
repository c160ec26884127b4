// SPLINE and ELLIPSE entities as curves of the drawing plane, and the arcs and lines they are cut as.
#include "curves.h"

#include "bspline.h"
#include "ellipse.h"
#include "splineinterpolation.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <variant>

namespace dxfcut {
namespace {

constexpr unsigned kClosed = 1;
constexpr unsigned kPeriodic = 2;

// The numbers of a SPLINE as the drawing lists them.
struct SplineGroups {
    BSplineData data;
    FitPoints fit;
    bool pointWithoutX = false; // a 20 or 21 before any 10 or 11
    std::optional<double> knotCount;
};

// A 10 (or 11) starts a point; the 20 (or 21) after it is its y.
void addCoordinate(std::vector<Point>& points, const GroupNumber& group, bool isX, bool& withoutX)
{
    if (isX) {
        points.push_back({group.value, std::numeric_limits<double>::quiet_NaN()});
        return;
    }
    if (points.empty())
        withoutX = true;
    else
        points.back().y = group.value;
}

void setTangent(std::optional<Point>& tangent, const GroupNumber& group, bool isX)
{
    if (!tangent)
        tangent = Point{std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN()};
    (isX ? tangent->x : tangent->y) = group.value;
}

SplineGroups splineGroups(const DxfEntity& entity)
{
    SplineGroups spline;
    double flags = 0;
    for (const GroupNumber& group : entity.groups) {
        switch (group.code) {
        case 70: flags = group.value; break;
        case 71: spline.data.degree = std::fabs(group.value) < 1000 ? static_cast<int>(group.value) : 0; break;
        case 72: spline.knotCount = group.value; break;
        case 40: spline.data.knots.push_back(group.value); break;
        case 41: spline.data.weights.push_back(group.value); break;
        case 10:
        case 20: addCoordinate(spline.data.controls, group, group.code == 10, spline.pointWithoutX); break;
        case 11:
        case 21: addCoordinate(spline.fit.points, group, group.code == 11, spline.pointWithoutX); break;
        case 12:
        case 22: setTangent(spline.fit.startTangent, group, group.code == 12); break;
        case 13:
        case 23: setTangent(spline.fit.endTangent, group, group.code == 13); break;
        default: break;
        }
    }
    const unsigned bits = flags >= 0 && flags < 65536 ? static_cast<unsigned>(flags) : 0;
    spline.data.closed = (bits & (kClosed | kPeriodic)) != 0;
    return spline;
}

bool finite(const std::vector<Point>& points)
{
    for (const Point& point : points)
        if (!std::isfinite(point.x) || !std::isfinite(point.y))
            return false;
    return true;
}

bool finite(const std::optional<Point>& point)
{
    return !point || (std::isfinite(point->x) && std::isfinite(point->y));
}

std::unique_ptr<PlaneCurve> splineOf(const DxfEntity& entity)
{
    SplineGroups spline = splineGroups(entity);
    if (spline.pointWithoutX)
        return nullptr;
    if (spline.data.controls.empty()) {
        if (!finite(spline.fit.points) || !finite(spline.fit.startTangent) || !finite(spline.fit.endTangent))
            return nullptr;
        // A closed spline through its fit points comes back to the first of them.
        if (spline.data.closed && !spline.fit.points.empty() &&
            !(spline.fit.points.front() == spline.fit.points.back()))
            spline.fit.points.push_back(spline.fit.points.front());
        const auto interpolated = interpolatedSpline(spline.fit);
        if (!interpolated)
            return nullptr;
        return std::make_unique<BSpline>(*interpolated);
    }
    if (spline.knotCount && *spline.knotCount != static_cast<double>(spline.data.knots.size()))
        return nullptr;
    if (!splineFault(spline.data).empty())
        return nullptr;
    return std::make_unique<BSpline>(std::move(spline.data));
}

std::unique_ptr<PlaneCurve> ellipseOf(const DxfEntity& entity)
{
    EllipseData ellipse;
    ellipse.end = 2 * std::numbers::pi;
    unsigned given = 0;
    for (const GroupNumber& group : entity.groups) {
        switch (group.code) {
        case 10:
            ellipse.centre.x = group.value;
            given |= 1;
            break;
        case 20:
            ellipse.centre.y = group.value;
            given |= 2;
            break;
        case 11:
            ellipse.majorAxis.x = group.value;
            given |= 4;
            break;
        case 21:
            ellipse.majorAxis.y = group.value;
            given |= 8;
            break;
        case 40:
            ellipse.ratio = group.value;
            given |= 16;
            break;
        case 41: ellipse.start = group.value; break;
        case 42: ellipse.end = group.value; break;
        default: break;
        }
    }
    ellipse.down = entity.facing() == Facing::Down;
    if (given != 31 || !ellipseFault(ellipse).empty())
        return nullptr;
    return std::make_unique<Ellipse>(ellipse);
}

bool finiteShape(const Shape& shape)
{
    for (const double value : valuesOf(shape))
        if (!std::isfinite(value))
            return false;
    return true;
}

} // namespace

std::unique_ptr<PlaneCurve> curveOf(const DxfEntity& entity)
{
    if (entity.name == "SPLINE")
        return splineOf(entity);
    if (entity.name == "ELLIPSE")
        return ellipseOf(entity);
    return nullptr;
}

std::optional<CurveFit> fittedCurve(const PlaneCurve& curve, double tolerance)
{
    CurveFit fit = fitArcs(curve, tolerance);
    if (!std::isfinite(fit.largestDeviation))
        return std::nullopt;
    for (const Shape& shape : fit.shapes)
        if (!finiteShape(shape))
            return std::nullopt;
    return fit;
}

} // namespace dxfcut
