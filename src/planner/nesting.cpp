// Which figures of a layer lie inside which closed chain or circle, for cutting the insides first.
#include "nesting.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace dxfcut {
namespace {

enum class Place { Outside, On, Inside };

bool holdsAnything(const Figure& figure)
{
    return figure.kind != FigureKind::OpenChain;
}

bool boundsWithin(const Bounds& inner, const Bounds& outer, double slack)
{
    return inner.low.x >= outer.low.x - slack && inner.low.y >= outer.low.y - slack &&
           inner.high.x <= outer.high.x + slack && inner.high.y <= outer.high.y + slack;
}

bool boundsMeet(const Bounds& a, const Bounds& b, double slack)
{
    return a.low.x <= b.high.x + slack && b.low.x <= a.high.x + slack && a.low.y <= b.high.y + slack &&
           b.low.y <= a.high.y + slack;
}

Place placeOf(Point point, const Figure& container, double tolerance)
{
    const Bounds around{point, point};
    for (std::size_t piece = 0; piece < container.contour.size(); ++piece) {
        if (boundsMeet(around, container.pieceBounds[piece], tolerance) &&
            distanceTo(point, container.contour[piece]) <= tolerance)
            return Place::On;
    }
    return insideContour(point, container.contour) ? Place::Inside : Place::Outside;
}

// Every piece of `inner` is split wherever it may meet the container's contour; between two splits it
// lies wholly inside, wholly on or wholly outside, which its middle tells. `splits` is room kept from one
// test to the next.
bool liesInside(const Figure& inner, const Figure& outer, double tolerance, std::vector<double>& splits)
{
    bool somewhereInside = false;
    for (std::size_t piece = 0; piece < inner.contour.size(); ++piece) {
        splits.assign({0.0, 1.0});
        for (std::size_t other = 0; other < outer.contour.size(); ++other) {
            if (boundsMeet(inner.pieceBounds[piece], outer.pieceBounds[other], tolerance))
                appendMeetings(inner.contour[piece], outer.contour[other], tolerance, splits);
        }
        std::sort(splits.begin(), splits.end());
        for (std::size_t k = 0; k + 1 < splits.size(); ++k) {
            const Point middle = pointAlong(inner.contour[piece], (splits[k] + splits[k + 1]) / 2);
            const Place place = placeOf(middle, outer, tolerance);
            if (place == Place::Outside)
                return false;
            somewhereInside = somewhereInside || place == Place::Inside;
        }
    }
    return somewhereInside;
}

// The figures listed in one cell of the grid, as a range of one shared list.
struct CellList {
    const int* first;
    const int* last;
    const int* begin() const { return first; }
    const int* end() const { return last; }
};

// The closed chains and circles by the cells of a grid that their boxes cover, each cell's list in
// ascending area. A container's box holds every point of what it holds, so the cell of the middle of a
// figure's box lists all its possible containers. The cells' lists lie one after the other in one list.
class ContainerGrid {
public:
    ContainerGrid(const std::vector<Figure>& figures, const std::vector<int>& byArea);
    CellList at(Point point) const
    {
        const std::size_t cell = cellIndex(column(point.x), row(point.y));
        return {m_listed.data() + m_cellStart[cell], m_listed.data() + m_cellStart[cell + 1]};
    }

private:
    long column(double x) const { return cellOf(x, m_low.x, m_width); }
    long row(double y) const { return cellOf(y, m_low.y, m_height); }
    long cellOf(double value, double low, double size) const;
    std::size_t cellIndex(long column, long row) const
    {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(m_side) + static_cast<std::size_t>(column);
    }

    Point m_low;
    double m_width = 0;
    double m_height = 0;
    long m_side = 1;
    std::vector<std::size_t> m_cellStart; // per cell, where its list starts in m_listed; one more at the end
    std::vector<int> m_listed;
};

ContainerGrid::ContainerGrid(const std::vector<Figure>& figures, const std::vector<int>& byArea)
{
    Bounds all = figures.front().bounds;
    for (const Figure& figure : figures)
        all.include(figure.bounds);
    m_low = all.low;
    m_width = all.high.x - all.low.x;
    m_height = all.high.y - all.low.y;
    m_side = std::clamp(static_cast<long>(std::ceil(std::sqrt(static_cast<double>(figures.size())))), 1L, 256L);
    const auto cells = static_cast<std::size_t>(m_side * m_side);
    // Counted first, then filled in ascending area: every cell's list in one place, with no list of its own.
    std::vector<std::size_t> filled(cells + 1, 0);
    for (int pass = 0; pass < 2; ++pass) {
        for (const int index : byArea) {
            const Figure& figure = figures[static_cast<std::size_t>(index)];
            if (!holdsAnything(figure))
                continue;
            for (long y = row(figure.bounds.low.y); y <= row(figure.bounds.high.y); ++y) {
                for (long x = column(figure.bounds.low.x); x <= column(figure.bounds.high.x); ++x) {
                    const std::size_t cell = cellIndex(x, y);
                    if (pass == 0)
                        ++filled[cell + 1];
                    else
                        m_listed[filled[cell]++] = index;
                }
            }
        }
        if (pass == 0) {
            for (std::size_t cell = 0; cell < cells; ++cell)
                filled[cell + 1] += filled[cell];
            m_cellStart = filled;
            m_listed.resize(filled[cells]);
        }
    }
}

long ContainerGrid::cellOf(double value, double low, double size) const
{
    const double cell = std::floor((value - low) / size * static_cast<double>(m_side));
    if (!(cell > 0)) // also a layer of no width, where the division gives no number
        return 0;
    return std::min(static_cast<long>(std::min(cell, 1e9)), m_side - 1);
}

} // namespace

std::vector<std::vector<int>> figuresInside(const std::vector<Figure>& figures, double tolerance)
{
    std::vector<std::vector<int>> inside(figures.size());
    if (figures.empty())
        return inside;
    const auto area = [&figures](int figure) { return figures[static_cast<std::size_t>(figure)].area; };
    std::vector<int> byArea(figures.size());
    std::iota(byArea.begin(), byArea.end(), 0);
    std::stable_sort(byArea.begin(), byArea.end(), [&area](int a, int b) { return area(a) < area(b); });
    const ContainerGrid grid(figures, byArea);

    // Larger figures first, so that every possible container already knows its own containers. The
    // smallest containers are tried first; one that holds a container already found holds the figure
    // through it and is passed over. Its own containers come later in the cell, being larger, and are
    // passed over in their turn: every container of a container also holds the figure's middle.
    //
    // Where containers nest one in the other only (each holds at most one directly), a figure's containers
    // are a chain whose length is known: once the smallest is found and every larger candidate left in the
    // cell is one of its containers (they all hold the figure's middle, so all are in the cell), the rest of
    // the walk would only pass them over. Concentric rings put every figure in one cell; this keeps them
    // from costing the square of their number.
    // Every figure's holders are found while it is walked, so they lie one after the other in one list.
    std::vector<int> holderList;
    std::vector<std::size_t> holdersFrom(figures.size(), 0);
    std::vector<std::size_t> holdersTo(figures.size(), 0);
    const auto holdersOf = [&](std::size_t figure) {
        return CellList{holderList.data() + holdersFrom[figure], holderList.data() + holdersTo[figure]};
    };
    std::vector<double> splits;
    std::vector<int> passedOver(figures.size(), -1);
    std::vector<long> chainAbove(figures.size(), -1); // how many containers hold a figure, on a single chain
    for (auto next = byArea.rbegin(); next != byArea.rend(); ++next) {
        const int index = *next;
        const auto at = static_cast<std::size_t>(index);
        const Figure& figure = figures[at];
        const Point middle{(figure.bounds.low.x + figure.bounds.high.x) / 2,
                           (figure.bounds.low.y + figure.bounds.high.y) / 2};
        const CellList candidates = grid.at(middle);
        auto candidate = std::upper_bound(candidates.begin(), candidates.end(), figure.area,
                                          [&area](double least, int other) { return least < area(other); });
        holdersFrom[at] = holderList.size();
        for (; candidate != candidates.end(); ++candidate) {
            const std::size_t container = static_cast<std::size_t>(*candidate);
            if (passedOver[container] != index) {
                if (!boundsWithin(figure.bounds, figures[container].bounds, tolerance) ||
                    !liesInside(figure, figures[container], tolerance, splits))
                    continue;
                holderList.push_back(*candidate);
                if (holderList.size() - holdersFrom[at] == 1 && chainAbove[container] >= 0 &&
                    candidates.end() - candidate - 1 == chainAbove[container])
                    break; // the rest of the cell is the found container's own chain of containers
            }
            for (const int holder : holdersOf(container))
                passedOver[static_cast<std::size_t>(holder)] = index;
        }
        holdersTo[at] = holderList.size();
        const std::size_t found = holdersTo[at] - holdersFrom[at];
        if (found == 0)
            chainAbove[at] = 0;
        else if (found == 1 && chainAbove[static_cast<std::size_t>(holderList[holdersFrom[at]])] >= 0)
            chainAbove[at] = chainAbove[static_cast<std::size_t>(holderList[holdersFrom[at]])] + 1;
    }
    // Each holder's list made as long as it will be before it is filled.
    std::vector<std::size_t> held(figures.size(), 0);
    for (const int holder : holderList)
        ++held[static_cast<std::size_t>(holder)];
    for (std::size_t figure = 0; figure < figures.size(); ++figure)
        inside[figure].reserve(held[figure]);
    for (std::size_t figure = 0; figure < figures.size(); ++figure) {
        for (const int holder : holdersOf(figure))
            inside[static_cast<std::size_t>(holder)].push_back(static_cast<int>(figure));
    }
    return inside;
}

std::vector<int> nestingDepths(const std::vector<Figure>& figures, const std::vector<std::vector<int>>& inside)
{
    // A holder encloses more area than what it holds, so the largest come first and are settled first. Only
    // the figures that hold another settle anything, and among them the order is the one all of them sorted
    // would give: most figures of a plate hold nothing, and are left out of the sort. Their areas side by
    // side, so that the sort does not reach into each figure for its own.
    std::vector<int> byArea;
    std::vector<double> areas(figures.size());
    for (std::size_t k = 0; k < figures.size(); ++k) {
        if (inside[k].empty())
            continue;
        byArea.push_back(static_cast<int>(k));
        areas[k] = figures[k].area;
    }
    std::stable_sort(byArea.begin(), byArea.end(), [&areas](int a, int b) {
        return areas[static_cast<std::size_t>(a)] > areas[static_cast<std::size_t>(b)];
    });
    std::vector<int> depths(figures.size(), 0);
    for (const int holder : byArea) {
        for (const int held : inside[static_cast<std::size_t>(holder)]) {
            int& depth = depths[static_cast<std::size_t>(held)];
            depth = std::max(depth, depths[static_cast<std::size_t>(holder)] + 1);
        }
    }
    return depths;
}

} // namespace dxfcut
