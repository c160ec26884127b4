// Shortening a cutting order by exchanging pairs of travels: runs of the order are cut the other way.
#pragma once

#include "cuttingorder.h"

#include <vector>

namespace dxfcut {

// Improves `order` in place, starting at `from` (hundredths). A move replaces the travels into and out of
// a run of the order by the two that cut the run backwards (each open chain in it reversed); it is made
// when that shortens the total and no figure of the run lies inside another of it, so an order that keeps
// `inside` (for each figure, the figures inside it, all placed before it) keeps it. A closed chain also
// moves its start to the joint that makes its two travels shortest. The work is bounded, so that a layer
// of thousands of figures still plans in about a second.
void exchangeTravels(const std::vector<Figure>& figures, const std::vector<std::vector<int>>& inside, Point from,
                     std::vector<FigureStart>& order);

} // namespace dxfcut
