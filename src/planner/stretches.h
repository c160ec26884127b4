// Stretches along a record and what is left of one when others cover parts of it, for the duplicate removal.
#pragma once

#include "duplicates.h"

#include <string>
#include <vector>

namespace dxfcut {

// One end of a stretch of a record: where it lies along the record (hundredths along a line, degrees from
// an arc's start), the point as written, and for an arc its angle as written.
struct StretchEnd {
    double at = 0;
    Point point;
    double angle = 0;
};

struct Stretch {
    StretchEnd low;
    StretchEnd high;
    double length() const { return high.at - low.at; }
};

// The stretches of `own` that no cover reaches. A cover that shares no more than `least` with `own` is no
// cover, and a stretch of no more than `least` is left out: both are within the tolerance.
std::vector<Stretch> uncovered(const Stretch& own, std::vector<Stretch> covers, double least);

// What `own` loses between the pieces it keeps.
std::vector<Stretch> lostBetween(const Stretch& own, const std::vector<Stretch>& pieces);

// The pieces are `own` whole: nothing covers it.
bool keptWhole(const Stretch& own, const std::vector<Stretch>& pieces);

// What the removal of one record yields.
struct DuplicateOutcome {
    std::vector<std::string> bodies; // as they replace the record
    std::vector<RemovedPiece> removed;
    double saved = 0;   // hundredths of cut length
    bool whole = false; // the record is kept as it is
};

} // namespace dxfcut
