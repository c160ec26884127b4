// Whether a lead keeps clear of a layer's contours: every piece of every figure, found through a grid.
#pragma once

#include "figures.h"

#include <cstdint>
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
    // A piece in one cell: the cells' key, then the figure and the piece, sorted by cell.
    struct PieceAt {
        std::int64_t cell;
        int figure;
        int piece;
    };
    std::int64_t cellKey(long column, long row) const;
    long cellOf(double value) const;
    bool touches(const Segment& lead, const Segment& piece, bool own, Point start);

    const std::vector<Figure>& m_figures;
    double m_tolerance;
    double m_cell = 1;
    std::vector<PieceAt> m_cells;
    std::vector<std::size_t> m_firstPiece; // per figure: where its pieces start in m_seen
    std::vector<int> m_seen;               // per piece: the last query that looked at it
    int m_query = 0;
    std::vector<double> m_fractions; // kept between queries, so that a query allocates nothing
};

} // namespace dxfcut
