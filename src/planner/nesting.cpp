// Which figures of a layer lie inside which closed chain or circle, for cutting the insides first.
#include "nesting.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace dxfcut {
namespace {

// Even-odd crossings of a ray towards +x: a point on the outline may fall either way, which only matters
// for figures that touch their container, and those are no holes of it anyway.
bool insidePolygon(Point point, const std::vector<Point>& outline)
{
    bool inside = false;
    for (std::size_t k = 0, previous = outline.size() - 1; k < outline.size(); previous = k++) {
        const Point& a = outline[k];
        const Point& b = outline[previous];
        if ((a.y > point.y) == (b.y > point.y))
            continue;
        const double crossing = a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y);
        if (point.x < crossing)
            inside = !inside;
    }
    return inside;
}

bool boundsWithin(const Bounds& inner, const Bounds& outer)
{
    return inner.low.x >= outer.low.x && inner.low.y >= outer.low.y && inner.high.x <= outer.high.x &&
           inner.high.y <= outer.high.y;
}

bool holdsAnything(const Figure& figure)
{
    return figure.kind != FigureKind::OpenChain;
}

bool liesInside(const Figure& inner, const Figure& outer)
{
    if (inner.area >= outer.area || !boundsWithin(inner.bounds, outer.bounds))
        return false;
    return std::all_of(inner.outline.begin(), inner.outline.end(),
                       [&outer](Point point) { return pointInside(point, outer); });
}

} // namespace

bool pointInside(Point point, const Figure& container)
{
    if (container.kind == FigureKind::Circle)
        return distance(point, container.centre) < container.radius;
    return container.kind == FigureKind::ClosedChain && insidePolygon(point, container.outline);
}

std::vector<std::vector<int>> figuresInside(const std::vector<Figure>& figures)
{
    // Figures sorted by the left edge of their bounds: a container need only look at those whose left
    // edge lies between its own edges.
    std::vector<int> byLeft(figures.size());
    std::iota(byLeft.begin(), byLeft.end(), 0);
    const auto left = [&figures](int figure) { return figures[static_cast<std::size_t>(figure)].bounds.low.x; };
    std::sort(byLeft.begin(), byLeft.end(), [&left](int a, int b) { return left(a) < left(b); });

    std::vector<std::vector<int>> inside(figures.size());
    for (std::size_t outer = 0; outer < figures.size(); ++outer) {
        const Figure& container = figures[outer];
        if (!holdsAnything(container))
            continue;
        auto candidate = std::lower_bound(byLeft.begin(), byLeft.end(), container.bounds.low.x,
                                          [&left](int figure, double x) { return left(figure) < x; });
        for (; candidate != byLeft.end() && left(*candidate) <= container.bounds.high.x; ++candidate) {
            if (static_cast<std::size_t>(*candidate) != outer &&
                liesInside(figures[static_cast<std::size_t>(*candidate)], container))
                inside[outer].push_back(*candidate);
        }
        std::sort(inside[outer].begin(), inside[outer].end());
    }
    return inside;
}

} // namespace dxfcut
