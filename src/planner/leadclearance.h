// Whether a lead keeps clear of a layer's contours: every piece of every figure, found through a grid.
#pragma once

#include "figures.h"

#include <cstddef>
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
    // A piece of one figure, listed in every cell its box covers.
    struct PieceOf {
        int figure;
        int piece;
    };
    long cellOf(double value) const;
    bool touches(const Segment& lead, const Segment& piece, bool own, Point start);

    const std::vector<Figure>& m_figures;
    double m_tolerance;
    double m_cell = 1;
    double m_perCell = 1;
    // The grid spans the boxes of all figures: columns and rows from m_lowColumn and m_lowRow on, each
    // cell's pieces one after the other in m_pieces, from m_cellStart[cell] to m_cellStart[cell + 1].
    long m_lowColumn = 0;
    long m_lowRow = 0;
    long m_columns = 0;
    long m_rows = 0;
    std::vector<std::size_t> m_cellStart;
    std::vector<PieceOf> m_pieces;
    std::vector<std::size_t> m_firstPiece; // per figure: where its pieces start in m_seen
    std::vector<int> m_seen;               // per piece: the last query that looked at it
    int m_query = 0;
    std::vector<double> m_fractions; // kept between queries, so that a query allocates nothing
};

} // namespace dxfcut
