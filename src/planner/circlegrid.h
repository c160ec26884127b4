// A grid of circles by centre and radius, for the duplicate removal: which circles lie within the tolerance.
#pragma once

#include "geometry.h"

#include <cmath>
#include <functional>
#include <unordered_map>
#include <vector>

namespace dxfcut {

// A key of a grid cell: whole numbers as doubles, so that coordinates of any size have a cell.
struct CircleCell {
    double a = 0;
    double b = 0;
    double c = 0;
    bool operator==(const CircleCell&) const = default;
};
struct CircleCellHash {
    std::size_t operator()(const CircleCell& key) const
    {
        const std::hash<double> hash;
        return hash(key.a) ^ (hash(key.b) * 31) ^ (hash(key.c) * 961);
    }
};

// Centres and radii in cells twice the tolerance wide: a circle within the tolerance of another lies in
// the same or a neighbouring cell on each of the three.
class CircleGrid {
public:
    explicit CircleGrid(double tolerance) : m_tolerance(tolerance), m_cellSize(2 * tolerance) {}

    void add(Point centre, double radius, int item) { m_cells[keyOf(centre, radius)].push_back(item); }

    // Calls `visit` with every item added whose centre and radius lie within the tolerance of these.
    template <typename Visit>
    void near(Point centre, double radius, Visit&& visit) const
    {
        const CircleCell middle = keyOf(centre, radius);
        for (const double da : {-1.0, 0.0, 1.0})
            for (const double db : {-1.0, 0.0, 1.0})
                for (const double dc : {-1.0, 0.0, 1.0}) {
                    const auto found = m_cells.find({middle.a + da, middle.b + db, middle.c + dc});
                    if (found != m_cells.end())
                        for (const int item : found->second)
                            visit(item);
                }
    }

    bool same(Point a, double radiusA, Point b, double radiusB) const
    {
        return std::fabs(a.x - b.x) < m_tolerance && std::fabs(a.y - b.y) < m_tolerance &&
               std::fabs(radiusA - radiusB) < m_tolerance;
    }

private:
    CircleCell keyOf(Point centre, double radius) const
    {
        return {std::floor(centre.x / m_cellSize), std::floor(centre.y / m_cellSize), std::floor(radius / m_cellSize)};
    }

    double m_tolerance;
    double m_cellSize;
    std::unordered_map<CircleCell, std::vector<int>, CircleCellHash> m_cells;
};

} // namespace dxfcut
