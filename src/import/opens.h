// OPENS: the operator chooses the drawing to read.
#pragma once

#include "filedialog.h"
#include "sharedstate.h"

namespace dxfcut {

// Asks for a DXF file and records it in DrawingFileName; a cancelled or failed dialog keeps the drawing
// chosen before, so the read goes on with it.
void OPENS(SharedState& state, FileDialog& dialog, const std::string& initialFolder);

} // namespace dxfcut
