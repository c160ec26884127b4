// The DXF reader: group-code/value pairs of the ENTITIES section become entity records.
#pragma once

#include "workinglist.h"

#include <istream>
#include <map>
#include <string>

namespace dxfcut {

// What one read found: records written, entities passed over, and the first failure with its place.
struct ReadReport {
    std::map<std::string, int> read;       // records written, by kind: LINE, ARC, CIRCLE
    std::map<std::string, int> passedOver; // entities of every other kind, by kind
    std::map<std::string, int> incomplete; // LINE, ARC or CIRCLE lacking a required value, by kind
    bool failed = false;
    bool listFull = false;  // the drawing holds more than 32,767 records (failed is true too)
    long failureLine = 0;   // 1-based line of the drawing where the read failed
    std::string failure;    // what failed and where, for the summary; empty when the read worked
};

// Reads every complete LINE, CIRCLE and ARC of the drawing's ENTITIES section into `records`, in file
// order, as entity record texts; coordinates and radii are multiplied by the scales.
ReadReport readDrawing(std::istream& drawing, double xScale, double yScale, WorkingList& records);

} // namespace dxfcut
