// An ELLIPSE of the drawing: full or partial, rotated, of any ratio, by its parameter in radians.
#include "ellipse.h"

#include <cmath>
#include <numbers>

namespace dxfcut {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;

bool finite(Point point)
{
    return std::isfinite(point.x) && std::isfinite(point.y);
}

} // namespace

std::string ellipseFault(const EllipseData& data)
{
    if (!finite(data.centre) || !finite(data.majorAxis) || !std::isfinite(data.ratio) || !std::isfinite(data.start) ||
        !std::isfinite(data.end))
        return "not finite";
    if (!(data.ratio > 0 && data.ratio <= 1))
        return "ratio";
    const double major = std::hypot(data.majorAxis.x, data.majorAxis.y);
    if (!(major > 0) || !std::isfinite(major))
        return "major axis";
    return {};
}

Ellipse::Ellipse(const EllipseData& data)
    : m_centre(data.centre), m_major(data.majorAxis),
      m_minor(data.down ? Point{data.majorAxis.y * data.ratio, -data.majorAxis.x * data.ratio}
                        : Point{-data.majorAxis.y * data.ratio, data.majorAxis.x * data.ratio})
{
    // The sweep brought into (0, 2π]: ends that meet, or lie whole turns apart, make the full ellipse.
    double sweep = data.end - data.start;
    if (sweep <= 0 || sweep > kTurn)
        sweep = std::fmod(sweep, kTurn);
    if (sweep <= 0)
        sweep += kTurn;
    m_full = std::fabs(sweep - kTurn) <= 1e-9 || sweep <= 1e-12;
    m_start = m_full ? 0 : data.start;
    m_end = m_full ? kTurn : data.start + sweep;
    m_startPoint = pointAt(m_start);
    m_endPoint = m_full ? m_startPoint : pointAt(m_end);
}

Point Ellipse::pointAt(double parameter) const
{
    // A full ellipse starts at the end of its major axis, which these give exactly.
    if (parameter == 0)
        return {m_centre.x + m_major.x, m_centre.y + m_major.y};
    const double c = std::cos(parameter);
    const double s = std::sin(parameter);
    return {m_centre.x + c * m_major.x + s * m_minor.x, m_centre.y + c * m_major.y + s * m_minor.y};
}

Point Ellipse::derivativeAt(double parameter, bool) const
{
    const double c = std::cos(parameter);
    const double s = std::sin(parameter);
    return {-s * m_major.x + c * m_minor.x, -s * m_major.y + c * m_minor.y};
}

std::vector<double> Ellipse::smoothSpans() const
{
    return {m_start, m_end};
}

} // namespace dxfcut
