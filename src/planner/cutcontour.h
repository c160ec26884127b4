// A layer's chains and circles as the stages after the cutting order take them: records in cutting order.
#pragma once

#include "cuttingorder.h"
#include "figures.h"
#include "plancut.h"
#include "workinglist.h"

#include <string>
#include <vector>

namespace dxfcut {

// One plan record: its text without the reversal mark, and whether it is cut reversed (",B").
struct PlacedRecord {
    std::string text;
    bool reversed = false;
};

struct CutContour {
    FigureKind kind = FigureKind::OpenChain;
    int depth = 0; // how many closed chains and circles it lies in: even for a part's outline, odd for a hole
    std::vector<PlacedRecord> records; // a circle's is its one CIRCLE record
    int turn = 0; // a closed chain's way round once a stage has worked it out: 1 counter-clockwise, -1 clockwise
    std::vector<Cut> cuts; // the cut each record's text reads as, in step with `records`, or empty: a stage
                           // that forms records forms their cuts with them
};

// Contours a stage fills one after another, each slot keeping the room of its lists when the slots are
// emptied: a layer shaped contour by contour makes no new lists for each one.
class ContourSlots {
public:
    // An empty contour to fill, at the end.
    CutContour& add(FigureKind kind, int depth, int turn);
    // The contour itself, at the end; it is left with the slot's lists, to fill again.
    void add(CutContour&& contour);
    std::size_t size() const { return m_used; }
    CutContour& operator[](std::size_t index) { return m_slots[index]; }
    // The last one given back, its lists kept for the next.
    void dropLast() { --m_used; }
    void clear() { m_used = 0; }

private:
    std::vector<CutContour> m_slots;
    std::size_t m_used = 0;
};

// How deep each figure lies: 0 for one inside nothing, one more than the deepest figure that holds it.
std::vector<int> nestingDepths(const std::vector<Figure>& figures, double tolerance);

// One figure placed from `joint` at `depth` into `contour`, the lists' room kept: a chain's records as the
// plan would write them from that joint, a circle's record as it stands. The records' texts move out of
// `pool` and `circles`: each record is in one figure, and the drawn texts go on as the contour's or the
// kerf's drawn ones.
void placeContour(std::vector<std::string>& pool, const std::vector<PoolSegment>& segments,
                  const std::vector<Chain>& chains, std::vector<std::string>& circles, const Figure& figure, int joint,
                  int depth, CutContour& contour);

// The contour's cuts in order: those it holds, or read from its records.
std::vector<Cut> cutsOf(const CutContour& contour);

// Appends the contour to the plan as the plan expects it: a chain's records (through `assembled`, List5,
// by count) followed by one travel mark, a circle preceded by one. The records' texts are moved into the
// plan.
void appendContour(CutContour& contour, WorkingList& assembled, WorkingList& plan);

} // namespace dxfcut
