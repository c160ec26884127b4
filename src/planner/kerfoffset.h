// Kerf compensation: every closed chain and circle moved off the part by half the width the tool removes.
#pragma once

#include "cutcontour.h"

#include <memory>
#include <string>
#include <vector>

namespace dxfcut {

// A closed chain or circle the kerf leaves no room for, left out of the plan: where its box's middle lies.
struct VanishedContour {
    FigureKind kind = FigureKind::ClosedChain;
    Point position; // hundredths
};

// What the compensation did to a layer, or to the whole drawing once added up.
struct KerfFigures {
    int offset = 0;     // closed chains and circles cut on their offset (a hole that splits counts once)
    int openChains = 0; // cut on their line, as no side of them is the part
    std::vector<VanishedContour> vanished;
    std::vector<std::string> drawn; // the records of every closed chain and circle as drawn, for the preview

    void add(const KerfFigures& other);
};

// Kerf compensation, one contour after another: each closed chain and circle replaced by its offset by
// `halfKerf` (hundredths, positive) to the side that keeps the part: an outline at an even depth outward,
// a hole at an odd depth inward. An outline keeps its outer loop only; a hole that the kerf pinches in two
// becomes one contour per part. A hole, slot or circle the kerf leaves nothing of, or with an arc that would
// turn inside out, is left out and counted in `figures`; open chains, and closed ones that enclose nothing
// (a line there and back), pass unchanged. Each offset record starts exactly where the one before it ends,
// as the records' texts give the points, and comes with the cut its text reads as. What forms the records
// (the texts of the values a layer repeats among them) is kept from one contour to the next.
class KerfOffset {
public:
    KerfOffset(double halfKerf, KerfFigures& figures);
    ~KerfOffset();
    KerfOffset(const KerfOffset&) = delete;
    KerfOffset& operator=(const KerfOffset&) = delete;

    // What the kerf makes of the contour, added to `result`: its offsets, none where it vanishes, or the
    // contour itself, moved there, where it is cut on its line. The records of a closed chain or circle
    // as drawn move into the figures' `drawn`.
    void offset(CutContour& contour, ContourSlots& result);

private:
    struct Writer;
    double m_halfKerf;
    KerfFigures& m_figures;
    std::unique_ptr<Writer> m_writer;
    std::vector<Cut> m_read;
};

} // namespace dxfcut
