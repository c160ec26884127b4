// Copies and overlaps among a layer's lines, arcs and circles, found before the chaining so each is cut once.
#pragma once

#include "geometry.h"

#include <string>
#include <variant>
#include <vector>

namespace dxfcut {

// A part of a record left out because another record of the layer already cuts it, in hundredths of a
// drawing unit; an arc counter-clockwise between angles in [0, 360).
using RemovedPiece = std::variant<Line, Arc, Circle>;

// Two lines lie on one another only when their directions differ by less than this (radians) and the ends
// of the shorter lie within the tolerance of the longer: copies written by CAD programs agree far better.
inline constexpr double kSameDirection = 0.001;

// What the removal left out, of one layer or of all.
struct DuplicatesFound {
    int removedWhole = 0;              // records left out because others cut all of them
    int shortened = 0;                 // records cut only where no other record cuts
    double savedLength = 0;            // hundredths of cut length left out
    std::vector<RemovedPiece> removed; // what was left out, for the preview's marks
};

struct DuplicateRemoval {
    std::vector<std::string> bodies; // the layer's records in their order, each without what another cuts
    DuplicatesFound found;
};

// The record bodies of one layer ("LINE x1,y1,x2,y2", "ARC ...", "CIRCLE cx,cy,r"; hundredths) with every
// stretch that another record of the layer also cuts cut only once. Lines on one line and arcs of one
// circle (centre and radius within `tolerance`, hundredths on each axis, as the chaining joins) keep the
// longer record whole and lose to it what they share; a record that shares all of itself is left out, one
// that shares a part keeps the rest, its new end taken exactly from the other record's end so that the
// chaining joins them. An overlap of no more than `tolerance` along the cut, such as two ends that only
// touch, is no overlap. A circle that repeats an earlier one is left out. Records of other kinds, lines of
// no length and arcs of no sweep stay as they are. Sorted by direction and offset, and by centre and radius,
// so that a layer of many records is not compared pair by pair.
DuplicateRemoval removeDuplicates(const std::vector<std::string>& bodies, double tolerance);

// The layer's bodies with its duplicates removed, what was found added to `found`.
std::vector<std::string> cutOnce(const std::vector<std::string>& bodies, double tolerance, DuplicatesFound& found);

} // namespace dxfcut
