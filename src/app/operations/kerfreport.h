// The kerf compensation in words: what was offset, what was cut on its line, and what the kerf left out.
#pragma once

#include "kerfoffset.h"

#include <string>
#include <vector>

namespace dxfcut {

// The command line's lines, "kerf: ..." and one line for each contour left out, with where it lies in
// drawing units.
std::vector<std::string> kerfReportLines(const KerfFigures& kerf);

// The status bar's part, in the operator's words, starting with its separator.
std::string kerfStatusText(const KerfFigures& kerf);

} // namespace dxfcut
