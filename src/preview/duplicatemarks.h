// Duplicates in the preview: what the removal left out, drawn over the plan so the operator sees where.
#pragma once

#include "canvas.h"
#include "duplicates.h"
#include "emission.h"
#include "viewmapping.h"

#include <vector>

namespace dxfcut {

// Every removed piece (hundredths, as the removal reports them) in kDuplicateColour: lines as lines, arcs
// counter-clockwise from their start angle to their end angle, circles whole.
void drawDuplicates(const std::vector<RemovedPiece>& pieces, const ViewState& view, Canvas& canvas);

// The pieces as they lie with the axis factors in force, so that their marks stay on the mirrored plan:
// an arc mirrored in one axis runs the other way round, so its angles trade places.
std::vector<RemovedPiece> mirroredPieces(const std::vector<RemovedPiece>& pieces, AxisFactors axes);

} // namespace dxfcut
