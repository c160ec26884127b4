// A layer's chains and circles appended to the plan in their cutting order.
#pragma once

#include "cuttingorder.h"
#include "workinglist.h"

#include <string>
#include <vector>

namespace dxfcut {

// The chain as placed: an open chain from joint 1 is the same records in reverse order, each mark
// flipped; a closed chain from joint k is its records from the k-th on, then those before it. The records
// and their joins stay as the chaining made them.
Chain placedChain(const Chain& chain, FigureKind kind, int joint);

// Appends the figures in `order` as the plan expects them: a chain's records (through `assembled`, List5,
// emptied again) followed by one travel mark, a circle preceded by one.
void appendFigures(const std::vector<std::string>& pool, const std::vector<Chain>& chains,
                   const std::vector<std::string>& circles, const std::vector<Figure>& figures,
                   const std::vector<FigureStart>& order, WorkingList& assembled, WorkingList& plan);

// Where the tool stands after the plan's last cut (hundredths): the end of the last segment, the top of a
// last circle, the origin when nothing is cut yet.
Point planEndPoint(const std::vector<std::string>& plan);

} // namespace dxfcut
