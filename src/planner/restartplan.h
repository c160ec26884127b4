// A restart from one contour: the plan from that contour on, and the program and drill block it emits.
#pragma once

#include "emission.h"
#include "workinglist.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace dxfcut {

// The contours of a plan: its travels, each leading to a chain or a circle, numbered 1, 2, ... in cutting
// order as the order marks number them.
int contourCount(const std::vector<std::string>& plan);

// The plan line of contour `from`'s travel mark: the plan before it is what a restart from there leaves out.
std::optional<std::size_t> restartMark(const std::vector<std::string>& plan, int from);

// The plan from the travel mark of contour `from` to its end; nothing when `from` is below 1 or past the
// last contour. Emitted, its first travel runs from the origin, where the controller starts the program,
// to that contour's start, and every line after it is the whole plan's: the emission of a cut depends on
// its own record alone.
std::optional<std::vector<std::string>> planFrom(const std::vector<std::string>& plan, int from);

// The restart's cutting program and drill block (the remaining travels only) in the two lists, as
// emitProgram writes them; false, and the lists untouched, when there is no contour `from`.
bool emitRestart(const std::vector<std::string>& plan, int from, AxisFactors axes, WorkingList& program,
                 WorkingList& drill);

} // namespace dxfcut
