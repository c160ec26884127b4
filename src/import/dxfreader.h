// The DXF reader: group-code/value pairs of the ENTITIES section become entity records.
#pragma once

#include "drawingunits.h"
#include "readoptions.h"
#include "workinglist.h"

#include <istream>
#include <map>
#include <string>

namespace dxfcut {

// What the curves of one kind became.
struct CurveCount {
    int curves = 0; // SPLINE or ELLIPSE entities that wrote records
    int arcs = 0;
    int lines = 0;
    double largestDeviation = 0; // drawing units, the largest distance found from a curve to its records

    friend bool operator==(const CurveCount&, const CurveCount&) = default;
};

// What one read found: records written, entities passed over, and the first failure with its place.
struct ReadReport {
    // Entities that wrote records, by kind: LINE, ARC, CIRCLE; with the options also LWPOLYLINE,
    // POLYLINE and INSERT (each once, whatever number of records it made).
    std::map<std::string, int> read;
    // Entities of every other kind, by kind; LINE, ARC and CIRCLE (and LWPOLYLINE, POLYLINE, INSERT) of a
    // layout's paper space or tilted out of the drawing plane under their kind and where they lie, as
    // "LINE (paper space)" or "ARC (tilted)"; with the blocks option also what an INSERT could not place,
    // under names such as "INSERT (unequal scale)" (one for each arc or circle left out).
    std::map<std::string, int> passedOver;
    std::map<std::string, int> incomplete;    // LINE, ARC or CIRCLE lacking a required value, or a polyline
                                              // with fewer than two vertices or a vertex without X or Y
    std::map<std::string, CurveCount> curves; // with the curves option: SPLINE, ELLIPSE
    bool failed = false;
    bool listFull = false; // the drawing holds more than 32,767 records (failed is true too)
    long failureLine = 0;  // 1-based line of the drawing where the read failed
    std::string failure;   // what failed and where, for the summary; empty when the read worked
    // What one drawing unit is, as the HEADER says, and whether the records were scaled from it to millimetres.
    DrawingUnit units;
    bool toMillimetres = false;
};

// The passed-over kinds counted each on its own; the kinds that come after them are counted together
// under kOtherKinds, so that a drawing that names every entity differently cannot grow the counts
// with its size. Real drawings use a few dozen kinds.
inline constexpr std::size_t kMostKindsCounted = 256;
inline const std::string kOtherKinds = "(其他種類)";

// Reads every complete LINE, CIRCLE and ARC of the drawing's ENTITIES section into `records`, in file
// order, as entity record texts, each as it lies in the drawing (an arc or circle whose extrusion runs along
// -Z is mirrored back); coordinates and radii are multiplied by the scales. With the options,
// polylines become LINE and ARC records and INSERT places its block's entities, in file order too;
// with them off (the default) the records and counts are those of the plain read. With toMillimetres,
// the scales take the factor of the HEADER's unit as well, before any record is formed.
ReadReport readDrawing(std::istream& drawing, double xScale, double yScale, WorkingList& records,
                       const ReadOptions& options = {});

} // namespace dxfcut
