// A start chosen in the preview: kept in the shared state and planned at once, until the next read.
#pragma once

#include "emission.h"
#include "filesystem.h"
#include "messagebox.h"
#include "planbylayer.h"
#include "sharedstate.h"

#include <optional>

namespace dxfcut {

// `inPreview` is a point on a cut of the preview's plan, which shows the plan with the axis factors `axes`
// applied. With leads on, that point becomes the first chosen start and the drawing is planned again as it
// was read; without leads nothing is chosen or planned (nullopt).
std::optional<PlanSummary> chooseStart(SharedState& state, FileSystem& files, MessageBox& messages, Point inPreview,
                                       AxisFactors axes);

} // namespace dxfcut
