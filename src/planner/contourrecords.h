// A closed contour's records as they are cut, split where a cut starts or ends part way along one of them.
#pragma once

#include "chaining.h"
#include "numbermemo.h"
#include "plancut.h"

#include <string>
#include <string_view>
#include <vector>

namespace dxfcut {

// A point as record text: its two numbers as written, so that every record that meets there reads the
// same numbers back.
struct PointText {
    std::string x;
    std::string y;
    Point at; // the numbers the two texts read as

    static PointText of(Point point);
    // The same, each text written once per value in `numbers`.
    static PointText of(Point point, NumberMemo& numbers);
};

// One record of a contour in cutting order: its text (with ",B" when reversed) and the cut it makes.
struct ContourRecord {
    std::string text;
    Cut cut;

    static ContourRecord read(std::string text);
};

// A closed chain's records in cutting order, from the pool; `segments` are the chain's records as the pool
// read them, in the chain's order (a figure's contour), so that no record is read again.
std::vector<ContourRecord> chainRecords(const std::vector<std::string>& pool, const Chain& chain,
                                        const std::vector<Segment>& segments);
// The same put behind `records`, and the same with the chain's records moved out of the pool, for a pool
// whose closed chains are not cut from it again.
void appendChainRecords(const std::vector<std::string>& pool, const Chain& chain, const std::vector<Segment>& segments,
                        std::vector<ContourRecord>& records);
void takeChainRecords(std::vector<std::string>& pool, const Chain& chain, const std::vector<Segment>& segments,
                      std::vector<ContourRecord>& records);

// A circle as two half arcs cut clockwise from its top point and back to it, so that a lead can join it as
// it joins any chain. The top point's texts are the circle's centre x and its centre y plus its radius.
std::vector<ContourRecord> circleRecords(const std::string& circle);
// The same from the circle as its record was read, with the texts a layer repeats formed once in `numbers`.
std::vector<ContourRecord> circleRecords(std::string_view circle, const Circle& read, NumberMemo& numbers);
void appendCircleRecords(std::string_view circle, const Circle& read, NumberMemo& numbers,
                         std::vector<ContourRecord>& records);

// Where a cut starts and where it ends, as the record's own texts give them.
PointText startText(const ContourRecord& record);
PointText endText(const ContourRecord& record);

// The two parts of a record split a fraction of the way along its cut (strictly between 0 and 1), in
// cutting order, each keeping the record's direction and its far end's texts; the split point's texts are
// formed once and end the first part and start the second.
struct SplitRecord {
    ContourRecord before;
    ContourRecord after;
    PointText at;
};
SplitRecord splitRecord(const ContourRecord& record, double fraction);
SplitRecord splitRecord(const ContourRecord& record, double fraction, NumberMemo& numbers);

// The point a fraction of the way along a line or arc cut, and the cut's direction of travel there (a unit
// vector).
Point pointAlongCut(const Cut& cut, double fraction);
// How far along the cut the point nearest to `point` lies, from 0 at its start to 1 at its end.
double fractionAlongCut(const Cut& cut, Point point);
Point directionAlongCut(const Cut& cut, double fraction);
// The same, an arc's cosines taken from `numbers`.
Point pointAlongCut(const Cut& cut, double fraction, NumberMemo& numbers);
Point directionAlongCut(const Cut& cut, double fraction, NumberMemo& numbers);

// Record texts of a line cut from `from` to `to`.
std::string lineText(const PointText& from, const PointText& to);
// The line cut from `from` to `to` with its text, as that text reads.
ContourRecord lineRecord(const PointText& from, const PointText& to);

} // namespace dxfcut
