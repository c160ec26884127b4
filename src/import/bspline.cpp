// A B-spline of the drawing plane, rational or not: each knot span a polynomial worked out by de Boor's algorithm.
#include "bspline.h"

#include <cmath>

namespace dxfcut {
namespace {

// Enough for every spline a CAD program writes (they stop at 11), and few enough for the work of one point.
constexpr int kHighestDegree = 25;

bool finite(Point point)
{
    return std::isfinite(point.x) && std::isfinite(point.y);
}

bool periodicKnots(const BSplineData& data)
{
    return data.closed && data.knots.size() == data.controls.size() + 1;
}

// The knots and control points of a periodic spline written without its repeated control points.
BSplineData unwrapped(BSplineData data)
{
    if (!periodicKnots(data))
        return data;
    const std::size_t degree = static_cast<std::size_t>(data.degree);
    const std::size_t count = data.controls.size();
    const double period = data.knots.back() - data.knots.front();
    std::vector<double> knots;
    for (std::size_t index = count - degree; index < count; ++index)
        knots.push_back(data.knots[index] - period);
    knots.insert(knots.end(), data.knots.begin(), data.knots.end());
    for (std::size_t index = 1; index <= degree; ++index)
        knots.push_back(data.knots[index] + period);
    data.knots = std::move(knots);
    for (std::size_t index = 0; index < degree; ++index)
        data.controls.push_back(data.controls[index]);
    if (!data.weights.empty())
        for (std::size_t index = 0; index < degree; ++index)
            data.weights.push_back(data.weights[index]);
    return data;
}

} // namespace

std::string splineFault(const BSplineData& data)
{
    if (data.degree < 1 || data.degree > kHighestDegree)
        return "degree";
    const std::size_t degree = static_cast<std::size_t>(data.degree);
    const std::size_t count = data.controls.size();
    if (count < degree + 1 && !(periodicKnots(data) && count >= degree))
        return "too few control points";
    if (data.knots.size() != count + degree + 1 && !periodicKnots(data))
        return "knot count";
    for (std::size_t index = 0; index < data.knots.size(); ++index) {
        if (!std::isfinite(data.knots[index]))
            return "knot not finite";
        if (index > 0 && data.knots[index] < data.knots[index - 1])
            return "knots decrease";
    }
    for (const Point& control : data.controls)
        if (!finite(control))
            return "control point not finite";
    if (!data.weights.empty() && data.weights.size() != count)
        return "weight count";
    for (const double weight : data.weights)
        if (!(weight > 0) || !std::isfinite(weight))
            return "weight";
    const BSplineData whole = unwrapped(data);
    if (!(whole.knots[degree] < whole.knots[whole.controls.size()]))
        return "empty domain";
    return {};
}

bool clampedAtStart(const BSplineData& data)
{
    const std::size_t degree = static_cast<std::size_t>(data.degree);
    for (std::size_t index = 1; index <= degree; ++index)
        if (data.knots[index] != data.knots[0])
            return false;
    return true;
}

bool clampedAtEnd(const BSplineData& data)
{
    const std::size_t degree = static_cast<std::size_t>(data.degree);
    const std::size_t last = data.knots.size() - 1;
    for (std::size_t index = 1; index <= degree; ++index)
        if (data.knots[last - index] != data.knots[last])
            return false;
    return true;
}

BSpline::BSpline(BSplineData given)
{
    const bool periodic = periodicKnots(given);
    BSplineData data = unwrapped(std::move(given));
    m_degree = data.degree;
    m_knots = data.knots;
    for (std::size_t index = 0; index < data.controls.size(); ++index) {
        const double weight = data.weights.empty() ? 1.0 : data.weights[index];
        m_controls.push_back({data.controls[index].x * weight, data.controls[index].y * weight, weight});
    }
    makeSpanPolynomials();
    m_lastSpan = static_cast<std::size_t>(m_degree);
    m_start = clampedAtStart(data) ? data.controls.front() : pointAt(firstParameter());
    m_end = clampedAtEnd(data) ? data.controls.back() : pointAt(lastParameter());
    // A closed curve ends where it starts, to the bit, so that its first and last records meet.
    const double gap = distance(m_start, m_end);
    const double size = std::max(std::fabs(m_start.x), std::fabs(m_start.y)) + 1;
    if (periodic || (data.closed && gap <= 1e-9 * size))
        m_end = m_start;
}

// The k-th derivative of the weighted curve is a B-spline of degree p - k on the knots without the first and
// last k; its value at a span's first knot, over k!, is the span's coefficient of s^k.
void BSpline::makeSpanPolynomials()
{
    const std::size_t degree = static_cast<std::size_t>(m_degree);
    const std::size_t spans = m_controls.size() - degree;
    m_coefficients.assign(spans * (degree + 1), Weighted{0, 0, 0});
    std::vector<double> knots = m_knots;
    std::vector<Weighted> points = m_controls;
    double factorial = 1;
    for (std::size_t order = 0; order <= degree; ++order) {
        const int lower = m_degree - static_cast<int>(order);
        for (std::size_t span = degree; span < m_controls.size(); ++span) {
            const Weighted value = deBoor(lower, knots, points, span - order, m_knots[span]);
            m_coefficients[(span - degree) * (degree + 1) + order] = {value.x / factorial, value.y / factorial,
                                                                      value.w / factorial};
        }
        if (order == degree)
            break;
        // One derivative more: its control points from the differences of these, on the inner knots.
        std::vector<Weighted> slopes;
        for (std::size_t index = 0; index + 1 < points.size(); ++index) {
            const double width = knots[index + static_cast<std::size_t>(lower) + 1] - knots[index + 1];
            const double factor = width > 0 ? lower / width : 0;
            const Weighted& a = points[index];
            const Weighted& b = points[index + 1];
            slopes.push_back({(b.x - a.x) * factor, (b.y - a.y) * factor, (b.w - a.w) * factor});
        }
        points = std::move(slopes);
        knots = std::vector<double>(knots.begin() + 1, knots.end() - 1);
        factorial *= static_cast<double>(order + 1);
    }
}

const BSpline::Weighted* BSpline::coefficientsOf(std::size_t span) const
{
    const std::size_t degree = static_cast<std::size_t>(m_degree);
    return &m_coefficients[(span - degree) * (degree + 1)];
}

std::size_t BSpline::spanOf(double parameter, bool fromBelow) const
{
    // The span [u_i, u_i+1) holding the parameter, i from p to n - 1; from below, (u_i, u_i+1].
    const std::size_t first = static_cast<std::size_t>(m_degree);
    const std::size_t last = m_controls.size() - 1;
    // The fit asks for points close together, mostly in the span of the one before.
    const std::size_t hint = m_lastSpan;
    if (fromBelow ? m_knots[hint] < parameter && parameter <= m_knots[hint + 1]
                  : m_knots[hint] <= parameter && parameter < m_knots[hint + 1])
        return hint;
    std::size_t low = first;
    std::size_t high = last;
    while (low < high) {
        const std::size_t middle = (low + high + 1) / 2;
        const bool before = fromBelow ? m_knots[middle] < parameter : m_knots[middle] <= parameter;
        if (before)
            low = middle;
        else
            high = middle - 1;
    }
    m_lastSpan = low;
    return low;
}

BSpline::Weighted BSpline::deBoor(int degree, const std::vector<double>& knots, const std::vector<Weighted>& points,
                                  std::size_t span, double parameter)
{
    const std::size_t p = static_cast<std::size_t>(degree);
    Weighted work[kHighestDegree + 1];
    for (std::size_t j = 0; j <= p; ++j)
        work[j] = points[span - p + j];
    for (std::size_t r = 1; r <= p; ++r) {
        for (std::size_t j = p; j >= r; --j) {
            const std::size_t i = span - p + j;
            const double width = knots[i + p + 1 - r] - knots[i];
            const double alpha = width > 0 ? (parameter - knots[i]) / width : 0;
            work[j] = {(1 - alpha) * work[j - 1].x + alpha * work[j].x, (1 - alpha) * work[j - 1].y + alpha * work[j].y,
                       (1 - alpha) * work[j - 1].w + alpha * work[j].w};
        }
    }
    return work[p];
}

Point BSpline::pointAt(double parameter) const
{
    const std::size_t span = spanOf(parameter, false);
    const Weighted* c = coefficientsOf(span);
    const double s = parameter - m_knots[span];
    Weighted point = c[m_degree];
    for (int order = m_degree - 1; order >= 0; --order)
        point = {point.x * s + c[order].x, point.y * s + c[order].y, point.w * s + c[order].w};
    return {point.x / point.w, point.y / point.w};
}

Point BSpline::derivativeAt(double parameter, bool fromBelow) const
{
    const std::size_t span = spanOf(parameter, fromBelow);
    const Weighted* c = coefficientsOf(span);
    const double s = parameter - m_knots[span];
    Weighted point = c[m_degree];
    Weighted slope{0, 0, 0};
    // Horner's rule for the polynomial and its derivative together.
    for (int order = m_degree - 1; order >= 0; --order) {
        slope = {slope.x * s + point.x, slope.y * s + point.y, slope.w * s + point.w};
        point = {point.x * s + c[order].x, point.y * s + c[order].y, point.w * s + c[order].w};
    }
    // (A / w)' = (A' - w' · A / w) / w for the weighted curve A.
    const double x = point.x / point.w;
    const double y = point.y / point.w;
    return {(slope.x - slope.w * x) / point.w, (slope.y - slope.w * y) / point.w};
}

std::vector<double> BSpline::smoothSpans() const
{
    const double first = firstParameter();
    const double last = lastParameter();
    std::vector<double> bounds{first};
    std::size_t index = static_cast<std::size_t>(m_degree) + 1;
    while (index < m_controls.size()) {
        std::size_t end = index;
        while (end < m_knots.size() && m_knots[end] == m_knots[index])
            ++end;
        const double knot = m_knots[index];
        if (knot > first && knot < last && end - index >= static_cast<std::size_t>(m_degree))
            bounds.push_back(knot);
        index = end;
    }
    bounds.push_back(last);
    return bounds;
}

} // namespace dxfcut
