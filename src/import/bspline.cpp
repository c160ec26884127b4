// A B-spline of the drawing plane, rational or not, evaluated by de Boor's algorithm.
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
    // The derivative of the weighted curve: a B-spline of one degree less on the inner knots.
    const double degree = m_degree;
    m_derivativeKnots.assign(m_knots.begin() + 1, m_knots.end() - 1);
    for (std::size_t index = 0; index + 1 < m_controls.size(); ++index) {
        const double width = m_knots[index + static_cast<std::size_t>(m_degree) + 1] - m_knots[index + 1];
        const double factor = width > 0 ? degree / width : 0;
        const Weighted& a = m_controls[index];
        const Weighted& b = m_controls[index + 1];
        m_derivativeControls.push_back({(b.x - a.x) * factor, (b.y - a.y) * factor, (b.w - a.w) * factor});
    }
    m_start = clampedAtStart(data) ? data.controls.front() : pointAt(firstParameter());
    m_end = clampedAtEnd(data) ? data.controls.back() : pointAt(lastParameter());
    // A closed curve ends where it starts, to the bit, so that its first and last records meet.
    const double gap = distance(m_start, m_end);
    const double size = std::max(std::fabs(m_start.x), std::fabs(m_start.y)) + 1;
    if (periodic || (data.closed && gap <= 1e-9 * size))
        m_end = m_start;
}

std::size_t BSpline::spanOf(double parameter, bool fromBelow) const
{
    // The span [u_i, u_i+1) holding the parameter, i from p to n - 1; from below, (u_i, u_i+1].
    const std::size_t first = static_cast<std::size_t>(m_degree);
    const std::size_t last = m_controls.size() - 1;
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
    const Weighted point = deBoor(m_degree, m_knots, m_controls, spanOf(parameter, false), parameter);
    return {point.x / point.w, point.y / point.w};
}

Point BSpline::derivativeAt(double parameter, bool fromBelow) const
{
    const std::size_t span = spanOf(parameter, fromBelow);
    const Weighted point = deBoor(m_degree, m_knots, m_controls, span, parameter);
    // The derivative's knots are the curve's without the first, so its span is one lower.
    const Weighted slope = m_degree == 1
                               ? m_derivativeControls[span - 1]
                               : deBoor(m_degree - 1, m_derivativeKnots, m_derivativeControls, span - 1, parameter);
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
