// Where each figure of a cutting order is entered: the joints that make the order's whole travel shortest.
#pragma once

#include "cuttingorder.h"

#include <optional>
#include <vector>

namespace dxfcut {

// Gives every placement of `order` the joint (an open chain's end, a closed chain's record start, a circle's
// top) that makes the travel from `from` through the whole order, as it stands, shortest: a shortest path
// through one joint of each figure in turn. The order itself is kept, and with it the inside rule. A figure
// of more than a few dozen joints is offered its present one and those nearest to the travels beside it,
// so that a drawing of long polylines costs no more than one of short ones. Returns whether the travel
// became shorter.
bool chooseEntries(const std::vector<Figure>& figures, Point from, std::vector<FigureStart>& order);

// A short stretch of an order with its joints free: from `from`, through one joint of each figure of `run`
// in turn, and on to `to` if there is one. Returns the least travel and, with `joints`, the joints giving it.
// A figure of many joints is offered those nearest to `from` and to `to`.
double leastTravelThrough(const std::vector<Figure>& figures, Point from, const std::vector<int>& run,
                          const std::optional<Point>& to, std::vector<int>* joints = nullptr);

} // namespace dxfcut
