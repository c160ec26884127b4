// Where a closed contour starts: the middle of its longest piece or a chosen point, the contour split there.
#pragma once

#include "contourrecords.h"
#include "figures.h"

#include <optional>
#include <vector>

namespace dxfcut {

// How near a chosen start must lie to a contour to be its start (hundredths).
inline constexpr double kChosenStartReach = 1;

// Twice the signed area the records enclose as they are cut, arcs by points along them: above 0 when the
// contour runs counter-clockwise.
double turning(const std::vector<ContourRecord>& records);
double turning(const std::vector<ContourRecord>& records, NumberMemo& numbers);
// Whether the turning is above 0, for the records of `figure`; a circle's two halves, clockwise by their
// making, are known to turn clockwise without summing their points.
bool runsCounterClockwise(const std::vector<ContourRecord>& records, const Figure& figure, NumberMemo& numbers);

// A place on a contour: a fraction of the way along one of its records.
struct StartPlace {
    std::size_t record = 0;
    double fraction = 0; // 0 starts at the record's own start, without a split
};

// Where a chosen point lies on the contour: on the record it lies nearest, if that is within
// kChosenStartReach. The first of the chosen points that lies on it counts; null chooses nothing.
std::optional<StartPlace> chosenPlace(const std::vector<ContourRecord>& records, const Figure& figure,
                                      const std::vector<Point>* chosen);

// The middles of the longest lines, then of the longest arcs, the longest first (eight at most); a circle's
// top point alone. They replace what `places` held.
void startPlaces(const std::vector<ContourRecord>& records, bool circle, std::vector<StartPlace>& places);

// The contour cut from a place: the rest of the record there, the records after it, those before it, and the
// record's first part, which ends on the start's own texts.
struct StartedContour {
    std::vector<ContourRecord> records;
    PointText start;
    Point direction;                    // of the cut at its start
    std::size_t from = 0;               // the record it starts on, in the contour's own order
    std::optional<ContourRecord> split; // that record as it was, where the start splits it
};
// The contour's records are moved into the started contour, not copied: `unstarted` gives them back as they
// were, for a try at another place.
StartedContour startAt(std::vector<ContourRecord>&& records, StartPlace place);
StartedContour startAt(std::vector<ContourRecord>&& records, StartPlace place, NumberMemo& numbers);
std::vector<ContourRecord> unstarted(StartedContour&& started);

// Where the cut ends and which way it runs there.
struct CutEnd {
    PointText at;
    Point direction;
};

// The contour's first stretch once more, `length` along it (at most once round); `end` becomes where it
// ends, and is left as it is for a length of 0.
std::vector<ContourRecord> overcutRecords(const StartedContour& started, double length, CutEnd& end);
std::vector<ContourRecord> overcutRecords(const StartedContour& started, double length, CutEnd& end,
                                          NumberMemo& numbers);

} // namespace dxfcut
