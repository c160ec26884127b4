// Shortening a cutting order by moves judged with the joints beside them chosen anew.
#pragma once

#include "cuttingorder.h"

#include <vector>

namespace dxfcut {

// Improves `order` in place, starting at `from` (hundredths): runs of the order cut the other way, and runs
// of one to three figures moved elsewhere, either way round, each next to one of the nearest figures of its
// own. A move is judged by the least travel of the stretches it changes, with the joints of the figures in
// them free (a closed chain entered at any of its joints, an open chain from either end), and made with
// those joints. A move is made only where the inside rule still holds: with `inside` (for each figure, the
// figures inside it, all placed before it) a run moves past no figure that holds one of it or that it holds,
// and a run cut backwards holds none of its own. The work is bounded by a count of the figures weighed, not
// by a clock, so that the order is the same on every machine.
void moveWithJoints(const std::vector<Figure>& figures, const std::vector<std::vector<int>>& inside, Point from,
                    std::vector<FigureStart>& order);

} // namespace dxfcut
