// A B-spline of the drawing plane, rational or not: each knot span a polynomial worked out by de Boor's algorithm.
#pragma once

#include "planecurve.h"

#include <string>
#include <vector>

namespace dxfcut {

struct BSplineData {
    int degree = 0;
    std::vector<double> knots;
    std::vector<Point> controls;
    std::vector<double> weights; // empty: every weight is 1
    bool closed = false;         // the drawing says the curve closes on itself
};

// Why a spline cannot be drawn; empty when it can.
std::string splineFault(const BSplineData& data);

// The curve over its domain [u_p, u_n] (p the degree, n the number of control points). Each knot span is
// turned once into its polynomial in the distance from the span's first knot, which a point then takes a few
// multiplications of, where de Boor's algorithm takes p (p + 1) / 2 blends and divisions. A closed spline
// whose knots are one more than its control points is periodic: its first p control points are repeated
// at its end and its knot spacing carried on, as periodic knot vectors are written.
class BSpline : public PlaneCurve {
public:
    // `data` must have no fault (splineFault).
    explicit BSpline(BSplineData data);

    Point pointAt(double parameter) const override;
    Point derivativeAt(double parameter, bool fromBelow) const override;
    // The domain's ends and every knot inside it of multiplicity at least the degree, where the curve may
    // turn a corner.
    std::vector<double> smoothSpans() const override;
    Point startPoint() const override { return m_start; }
    Point endPoint() const override { return m_end; }

    double firstParameter() const { return m_knots[static_cast<std::size_t>(m_degree)]; }
    double lastParameter() const { return m_knots[m_controls.size()]; }

private:
    // A control point times its weight, with the weight: the curve is then a plain B-spline in three numbers.
    struct Weighted {
        double x = 0;
        double y = 0;
        double w = 1;
    };

    std::size_t spanOf(double parameter, bool fromBelow) const;
    static Weighted deBoor(int degree, const std::vector<double>& knots, const std::vector<Weighted>& points,
                           std::size_t span, double parameter);
    void makeSpanPolynomials();
    const Weighted* coefficientsOf(std::size_t span) const;

    int m_degree = 0;
    std::vector<double> m_knots;
    std::vector<Weighted> m_controls;
    // Of each span from u_p to u_n-1 in turn, the p + 1 Taylor coefficients of the weighted curve at the
    // span's first knot, from the constant one up.
    std::vector<Weighted> m_coefficients;
    mutable std::size_t m_lastSpan = 0; // where the last point was looked for: a span from u_p to u_n-1
    Point m_start;
    Point m_end;
};

// A knot vector is clamped at its start when its first degree + 1 knots are equal (and so at its end).
bool clampedAtStart(const BSplineData& data);
bool clampedAtEnd(const BSplineData& data);

} // namespace dxfcut
