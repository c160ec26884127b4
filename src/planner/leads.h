// Where each closed contour of a layer starts, and the leads on which the tool reaches it and leaves it.
#pragma once

#include "advancedoptions.h"
#include "contourrecords.h"
#include "cuttingorder.h"
#include "figures.h"
#include "startpoint.h"
#include "workinglist.h"

#include <string>
#include <vector>

namespace dxfcut {

// Hundredths of a drawing unit, as the records hold them. A lead-in of 0 places nothing.
struct LeadRules {
    double leadIn = 0;
    LeadShape shape = LeadShape::Line;
    double leadOut = 0;
    double overcut = 0;
    double tolerance = 0.01; // the chaining's touch tolerance: within it a lead touches a contour
    // Points where the operator chose that a contour starts: one on or within kChosenStartReach of a
    // contour is where that contour starts, if a lead fits there; null for none.
    const std::vector<Point>* chosenStarts = nullptr;
};

// Where one figure's records lie in a layer's list of them: none for an open chain.
struct RecordSpan {
    std::size_t first = 0;
    std::size_t count = 0;
};

// The layer's closed chains and circles as records in cutting order, one contour after another.
struct LayerContours {
    std::vector<ContourRecord> records;
    std::vector<RecordSpan> spans; // per figure
};

// The layer's closed contours and circles as they are cut with their leads; open chains stay as they are.
struct LayerLeads {
    std::vector<std::string> records;     // the placed contours' plan records, one contour after another
    std::vector<RecordSpan> placed;       // per figure
    int withLead = 0;                     // contours and circles that got a lead-in
    int withoutLead = 0;                  // those where no lead fits beside the layer's other contours
    std::vector<std::vector<int>> inside; // what lies directly inside each figure, as found for the depths
};

// Every closed chain and circle starts at a chosen start that lies on it, or else at the middle of its longest line, or
// without a line at the middle of its longest arc; a circle at its top point, where a travel reaches it anyway. The
// lead-in runs from off the part (outside an outer contour, inside a hole: by the depth of nesting) to that start,
// straight across or on a quarter circle of the lead's length tangent to the contour; a hole narrower than twice the
// lead is pierced at its middle, straight. A lead that would touch a contour is tried at half and a quarter
// of its length, then at the middles of the next longest pieces (eight places at most); where none fits, the contour
// starts there without one. The overcut cuts the contour's first stretch again; the lead-out leaves the last point the
// way the lead-in came. Every closed figure gets the point where its cut now starts (the pierce point, or its
// start where it has no lead) as its one joint, for the cutting order.
// `contours` holds, for every figure, its plan records in cutting order (",B" where reversed) as the stages
// before this one leave them, and nothing for an open chain; `figures` their shapes, for the nesting and
// the clearance.
LayerLeads placeLeads(LayerContours contours, std::vector<Figure>& figures, const LeadRules& rules);

// The closed chains' records in cutting order as the chaining made them, and each circle as two half arcs
// cut clockwise from its top point and back to it; nothing for an open chain. The closed chains' records
// are moved out of `pool`, which keeps its open chains' for the plan.
LayerContours closedContours(std::vector<std::string>& pool, const std::vector<Chain>& chains,
                             const std::vector<std::string>& circles, const std::vector<Figure>& figures);

// Appends the figures in `order` as appendFigures does, a contour with its placed records instead of the
// chaining's (through `assembled`, List5, by count), followed by one travel mark. The placed records are
// moved into the plan: `leads` keeps none of them.
void appendWithLeads(const std::vector<std::string>& pool, const std::vector<Chain>& chains,
                     const std::vector<std::string>& circles, const std::vector<Figure>& figures,
                     const std::vector<FigureStart>& order, LayerLeads& leads, WorkingList& assembled,
                     WorkingList& plan);

} // namespace dxfcut
