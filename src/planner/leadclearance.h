// Whether a lead keeps clear of a layer's contours: every piece of every figure, found through a grid.
#pragma once

#include "figures.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace dxfcut {

// The pieces of a layer's figures by the square cells their boxes cover. Hundredths throughout.
class LeadClearance {
public:
    // `reach` is the longest lead that will be asked about; `tolerance` the chaining's touch tolerance.
    LeadClearance(const std::vector<Figure>& figures, double reach, double tolerance);

    // True when `lead` touches no piece of any figure, and no piece of its own figure `own` except within
    // a touch of `start`, where it meets the contour it leads to.
    bool clear(const Segment& lead, int own, Point start);

private:
    struct PieceAt {
        int figure;
        int piece;
    };
    std::int64_t cellKey(long column, long row) const;
    long cellOf(double value) const;
    bool touches(const Segment& lead, const Segment& piece, bool own, Point start) const;

    const std::vector<Figure>& m_figures;
    double m_tolerance;
    double m_cell = 1;
    std::unordered_map<std::int64_t, std::vector<PieceAt>> m_cells;
    std::vector<std::vector<int>> m_seen; // per figure and piece: the last query that looked at it
    int m_query = 0;
};

} // namespace dxfcut
