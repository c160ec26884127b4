// Where a closed contour starts: the middle of its longest piece or a chosen point, the contour split there.
#pragma once

#include "contourrecords.h"
#include "figures.h"

#include <optional>
#include <span>
#include <vector>

namespace dxfcut {

// How near a chosen start must lie to a contour to be its start (hundredths).
inline constexpr double kChosenStartReach = 1;

// Twice the signed area the records enclose as they are cut, arcs by points along them: above 0 when the
// contour runs counter-clockwise.
double turning(std::span<const ContourRecord> records);
double turning(std::span<const ContourRecord> records, NumberMemo& numbers);
// Whether the turning is above 0, for the records of `figure`; a circle's two halves, clockwise by their
// making, are known to turn clockwise without summing their points.
bool runsCounterClockwise(std::span<const ContourRecord> records, const Figure& figure, NumberMemo& numbers);

// A place on a contour: a fraction of the way along one of its records.
struct StartPlace {
    std::size_t record = 0;
    double fraction = 0; // 0 starts at the record's own start, without a split
};

// Where a chosen point lies on the contour: on the record it lies nearest, if that is within
// kChosenStartReach. The first of the chosen points that lies on it counts; null chooses nothing.
std::optional<StartPlace> chosenPlace(std::span<const ContourRecord> records, const Figure& figure,
                                      const std::vector<Point>* chosen);

// The middles of the longest lines, then of the longest arcs, the longest first (eight at most); a circle's
// top point alone. They replace what `places` held.
void startPlaces(std::span<const ContourRecord> records, bool circle, std::vector<StartPlace>& places);

// Where a contour's cut starts, its records left where they lie: the cut runs from the second part of the
// split record (or from the record at `from`, unsplit), through the records after it and those before it,
// to the split record's first part. A place that finds no room for a lead moves nothing back.
struct ContourStart {
    PointText start;
    Point direction;                  // of the cut at its start
    std::size_t from = 0;             // the record it starts on, in the contour's own order
    std::optional<SplitRecord> split; // the parts of that record, where the start splits it
};
ContourStart startOn(std::span<const ContourRecord> records, StartPlace place, NumberMemo& numbers);

// How many records the started contour cuts, and the one cut `k`-th (from 0).
inline std::size_t cutCount(std::span<const ContourRecord> records, const ContourStart& started)
{
    return records.size() + (started.split ? 1 : 0);
}
inline const ContourRecord& cutRecord(std::span<const ContourRecord> records, const ContourStart& started,
                                      std::size_t k)
{
    if (started.split) {
        if (k == 0)
            return started.split->after;
        if (k == records.size())
            return started.split->before;
    }
    const std::size_t at = started.from + k;
    return records[at < records.size() ? at : at - records.size()];
}
inline ContourRecord& cutRecord(std::span<ContourRecord> records, ContourStart& started, std::size_t k)
{
    return const_cast<ContourRecord&>(cutRecord(std::span<const ContourRecord>(records), started, k));
}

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
// The same for a contour started where its records lie.
std::vector<ContourRecord> overcutRecords(std::span<const ContourRecord> records, const ContourStart& started,
                                          double length, CutEnd& end, NumberMemo& numbers);

} // namespace dxfcut
