// The order in which a layer's figures are cut: inside first, shortest travel, or as built.
#pragma once

#include "figures.h"
#include "segmentindex.h"

#include <vector>

namespace dxfcut {

// One figure in the cutting order and where its cut starts: the index into its joints. An open chain
// cut from joint 1 (its end) is cut reversed; a closed chain started at joint k is cut from its k-th
// record on, round to the one before it; a circle has the one joint, its top point.
struct FigureStart {
    int figure = 0;
    int joint = 0;
    bool operator==(const FigureStart&) const = default;
};

struct OrderRules {
    bool shortestTravel = false;        // nearest next start from `from`, then runs reversed and moved
    bool insideFirst = false;           // what lies inside a closed chain or circle is cut before it
    double tolerance = kTouchTolerance; // the chaining's, in hundredths: within it a figure lies on another
    // What lies directly inside each figure, when an earlier stage of the pass found it already; null: found
    // here when inside first asks for it.
    const std::vector<std::vector<int>>* inside = nullptr;
};

// Where a placed figure's cut starts and where it ends (hundredths).
Point entryPoint(const Figure& figure, int joint);
Point exitPoint(const Figure& figure, int joint);

// Every figure once. With neither rule, the figures in the order given, each from joint 0. Inside first
// alone keeps that order wherever the rule allows (the earliest figure whose insides are all cut comes
// next). Shortest travel starts at `from` (hundredths) and takes the nearest start each time, among the
// figures the inside rule allows, then reverses runs of the order and moves short runs elsewhere while that
// shortens the total travel and the inside rule still holds, choosing the joints of the figures beside each
// move anew, and gives every figure the joint that makes the whole order's travel shortest. The work is
// bounded by counts, not by a clock: the same figures give the same order on every machine.
std::vector<FigureStart> cuttingOrder(const std::vector<Figure>& figures, Point from, OrderRules rules);

// The cutting order, and with shortest travel what it saves: the travel of the order the other rules alone
// give, less its own (hundredths, both from `from`); 0 without shortest travel.
struct OrderedFigures {
    std::vector<FigureStart> order;
    double travelSaved = 0;
};
OrderedFigures orderFigures(const std::vector<Figure>& figures, Point from, OrderRules rules);

// The travel from `from` through every placement in turn (hundredths): from each exit to the next entry.
double travelLength(const std::vector<Figure>& figures, const std::vector<FigureStart>& order, Point from);

} // namespace dxfcut
