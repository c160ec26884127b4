// Stretches along a record and what is left of one when others cover parts of it, for the duplicate removal.
#pragma once

#include "duplicates.h"

#include <string>
#include <vector>

namespace dxfcut {

// One end of a stretch of a record: where it lies along the record (hundredths along a line, degrees from
// an arc's start), the point as written, and for an arc its angle as written.
struct Bound {
    double at = 0;
    Point point;
    double angle = 0;
};

struct Span {
    Bound low;
    Bound high;
    double length() const { return high.at - low.at; }
};

// The stretches of `own` that no cover reaches. A cover that shares no more than `least` with `own` is no
// cover, and a stretch of no more than `least` is left out: both are within the tolerance.
std::vector<Span> uncovered(const Span& own, std::vector<Span> covers, double least);

// What `own` loses between the pieces it keeps.
std::vector<Span> lostBetween(const Span& own, const std::vector<Span>& pieces);

// The pieces are `own` whole: nothing covers it.
bool keptWhole(const Span& own, const std::vector<Span>& pieces);

// Degrees brought into [0, 360).
double foldedAngle(double degrees);

// What the removal of one record yields.
struct RecordOutcome {
    std::vector<std::string> bodies; // as they replace the record
    std::vector<RemovedPiece> removed;
    double saved = 0;   // hundredths of cut length
    bool whole = false; // the record is kept as it is
};

} // namespace dxfcut
