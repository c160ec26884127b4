// A grid over the joints of a layer's figures: the nearest start of a cut still to be made.
#include "entrygrid.h"

#include <algorithm>

namespace dxfcut {
namespace {

// Far-out drawings must not ask for more cells than there are joints.
constexpr double kMostCellsPerSide = 4096;

} // namespace

EntryGrid::EntryGrid(const std::vector<Figure>& figures, Point from) : m_low(from), m_retired(figures.size(), false)
{
    Point high = from;
    std::size_t joints = 0;
    for (const Figure& figure : figures) {
        for (const Point& joint : figure.joints) {
            m_low = {std::min(m_low.x, joint.x), std::min(m_low.y, joint.y)};
            high = {std::max(high.x, joint.x), std::max(high.y, joint.y)};
            ++joints;
        }
    }
    const double side = std::max(high.x - m_low.x, high.y - m_low.y);
    const double perSide = std::clamp(std::ceil(std::sqrt(static_cast<double>(joints))), 1.0, kMostCellsPerSide);
    m_cellSize = side > 0 && std::isfinite(side) ? side / perSide : 1;
    m_columns = std::clamp(columnOf(high.x) + 1, 1L, static_cast<long>(kMostCellsPerSide) + 1);
    m_rows = std::clamp(rowOf(high.y) + 1, 1L, static_cast<long>(kMostCellsPerSide) + 1);
    m_cells.resize(static_cast<std::size_t>(m_columns * m_rows));
    for (std::size_t figure = 0; figure < figures.size(); ++figure) {
        const std::vector<Point>& points = figures[figure].joints;
        for (std::size_t joint = 0; joint < points.size(); ++joint) {
            std::vector<Entry>* cell = cellAt(columnOf(points[joint].x), rowOf(points[joint].y));
            cell->push_back({points[joint], static_cast<int>(figure), static_cast<int>(joint)});
        }
    }
}

long EntryGrid::columnOf(double x) const
{
    const double column = std::floor((x - m_low.x) / m_cellSize);
    return std::isfinite(column) ? static_cast<long>(std::clamp(column, 0.0, kMostCellsPerSide)) : 0;
}

long EntryGrid::rowOf(double y) const
{
    const double row = std::floor((y - m_low.y) / m_cellSize);
    return std::isfinite(row) ? static_cast<long>(std::clamp(row, 0.0, kMostCellsPerSide)) : 0;
}

std::vector<EntryGrid::Entry>* EntryGrid::cellAt(long column, long row)
{
    if (column < 0 || row < 0 || column >= m_columns || row >= m_rows)
        return nullptr;
    return &m_cells[static_cast<std::size_t>(row * m_columns + column)];
}

std::vector<std::vector<int>> nearestNeighbours(const std::vector<Figure>& figures, Point from, int count)
{
    std::vector<std::vector<int>> neighbours(figures.size());
    if (figures.empty())
        return neighbours;
    EntryGrid grid(figures, from);
    for (std::size_t figure = 0; figure < figures.size(); ++figure) {
        std::vector<int>& near = neighbours[figure];
        const auto eligible = [&](int other) {
            return static_cast<std::size_t>(other) != figure &&
                   std::find(near.begin(), near.end(), other) == near.end();
        };
        for (int found = 0; found < count; ++found) {
            const NearestEntry next = grid.nearest(figures[figure].joints.front(), eligible);
            if (next.figure < 0)
                break;
            near.push_back(next.figure);
        }
    }
    return neighbours;
}

} // namespace dxfcut
