// A closed contour's records as they are cut, split where a cut starts or ends part way along one of them.
#include "contourrecords.h"

#include "numbertext.h"
#include "recordfields.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

namespace dxfcut {
namespace {

constexpr std::size_t kArcFields = 9;
constexpr std::size_t kLineFields = 4;

double radians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

// The angle a fraction of the way along an arc cut: clockwise from a51 when forward, counter-clockwise
// from a50 when reversed.
double angleAlong(const ArcCut& cut, double fraction)
{
    const ArcRecord& arc = cut.arc;
    const double sweep = arc.sweep();
    return cut.reversed ? arc.startAngle + fraction * sweep : arc.sweptEndAngle() - fraction * sweep;
}

SplitRecord splitLine(const ContourRecord& record, const LineCut& cut, double fraction, NumberMemo& numbers)
{
    const auto fields = recordFields<kLineFields>(record.text);
    const PointText at = PointText::of(pointAlongCut(cut, fraction), numbers);
    // Each part keeps the record's direction: the first point of the record stays first.
    std::string toSplit = joinedRecord("LINE", {fields[0], fields[1], at.x, at.y}, cut.reversed);
    std::string fromSplit = joinedRecord("LINE", {at.x, at.y, fields[2], fields[3]}, cut.reversed);
    if (!plainRecordFields<kLineFields>(record.text, true)) {
        if (cut.reversed)
            return {ContourRecord::read(std::move(fromSplit)), ContourRecord::read(std::move(toSplit)), at};
        return {ContourRecord::read(std::move(toSplit)), ContourRecord::read(std::move(fromSplit)), at};
    }
    ContourRecord first{std::move(toSplit), LineCut{{cut.line.start, at.at}, cut.reversed}};
    ContourRecord second{std::move(fromSplit), LineCut{{at.at, cut.line.end}, cut.reversed}};
    if (cut.reversed)
        return {std::move(second), std::move(first), at};
    return {std::move(first), std::move(second), at};
}

SplitRecord splitArc(const ContourRecord& record, const ArcCut& cut, double fraction, NumberMemo& numbers)
{
    const auto f = recordFields<kArcFields>(record.text);
    const MemoText angle = numbers.text(angleAlong(cut, fraction));
    const ArcRecord& arc = cut.arc;
    const NumberMemo::Turn turn = numbers.turn(angle.value);
    const PointText at =
        PointText::of({arc.centre.x + arc.radius * turn.cosine, arc.centre.y + arc.radius * turn.sine}, numbers);
    // The half from a50 to the split, and the half from the split to a51, each with its written ends.
    std::string low = joinedRecord("ARC", {f[0], f[1], f[2], f[3], angle.view(), at.x, at.y, f[7], f[8]}, cut.reversed);
    std::string high =
        joinedRecord("ARC", {f[0], f[1], f[2], angle.view(), f[4], f[5], f[6], at.x, at.y}, cut.reversed);
    if (!plainRecordFields<kArcFields>(record.text, false)) {
        if (cut.reversed)
            return {ContourRecord::read(std::move(low)), ContourRecord::read(std::move(high)), at};
        return {ContourRecord::read(std::move(high)), ContourRecord::read(std::move(low)), at};
    }
    ArcRecord lowArc = arc;
    lowArc.endAngle = angle.value;
    lowArc.atEndAngle = at.at;
    ArcRecord highArc = arc;
    highArc.startAngle = angle.value;
    highArc.atStartAngle = at.at;
    ContourRecord lowPart{std::move(low), ArcCut{lowArc, cut.reversed}};
    ContourRecord highPart{std::move(high), ArcCut{highArc, cut.reversed}};
    if (cut.reversed)
        return {std::move(lowPart), std::move(highPart), at};
    return {std::move(highPart), std::move(lowPart), at};
}

// "ARC cx,cy,r,a50,a51,x,fromY,x,toY" of a circle's half, from its centre and radius as the circle's record
// writes them and its angles with the commas about them.
std::string halfArcText(std::string_view centreAndRadius, std::string_view angles, std::string_view x,
                        std::string_view fromY, std::string_view toY)
{
    constexpr std::string_view kind = "ARC ";
    std::string text(
        kind.size() + centreAndRadius.size() + angles.size() + 2 * x.size() + fromY.size() + toY.size() + 3, ' ');
    char* at = putField(text.data(), kind);
    at = putField(at, centreAndRadius);
    at = putField(at, angles);
    at = putField(at, x);
    *at++ = ',';
    at = putField(at, fromY);
    *at++ = ',';
    at = putField(at, x);
    *at++ = ',';
    putField(at, toY);
    return text;
}

// The half arc as its record reads back, without reading it: every field is one of the circle's own
// texts (read as the circle was read), an angle, or a written number read back as `atEnd` and `atStart`.
ContourRecord halfArc(std::string text, const Circle& circle, double startAngle, double endAngle, double atEnd,
                      double atStart)
{
    ArcRecord arc;
    arc.centre = circle.centre;
    arc.radius = circle.radius;
    arc.startAngle = startAngle;
    arc.endAngle = endAngle;
    arc.atEndAngle = {circle.centre.x, atEnd};
    arc.atStartAngle = {circle.centre.x, atStart};
    const Cut cut = segmentCut(arc, false);
    return {std::move(text), cut};
}

} // namespace

PointText PointText::of(Point point)
{
    PointText text{numberText(point.x), numberText(point.y), {}};
    text.at = {textToNumber(text.x), textToNumber(text.y)};
    return text;
}

PointText PointText::of(Point point, NumberMemo& numbers)
{
    const MemoText x = numbers.text(point.x);
    const MemoText y = numbers.text(point.y);
    return {x.string(), y.string(), {x.value, y.value}};
}

ContourRecord ContourRecord::read(std::string text)
{
    const Cut cut = segmentCut(readSegment(text), isReversed(text));
    return {std::move(text), cut};
}

std::vector<ContourRecord> chainRecords(const std::vector<std::string>& pool, const Chain& chain,
                                        const std::vector<Segment>& segments)
{
    std::vector<ContourRecord> records;
    records.reserve(chain.size() + 1); // room for the part a start splits off
    appendChainRecords(pool, chain, segments, records);
    return records;
}

void appendChainRecords(const std::vector<std::string>& pool, const Chain& chain, const std::vector<Segment>& segments,
                        std::vector<ContourRecord>& records)
{
    for (std::size_t k = 0; k < chain.size(); ++k) {
        const ChainLink& link = chain[k];
        const std::string& record = pool[static_cast<std::size_t>(link.record)];
        // A pool record that ends in a mark of its own reads as reversed whatever the link says: only its
        // text tells how it is cut.
        if (k >= segments.size() || isReversed(record))
            records.push_back(ContourRecord::read(link.reversed ? reversedRecord(record) : record));
        else
            records.push_back(
                {link.reversed ? reversedRecord(record) : record, segmentCut(segments[k], link.reversed)});
    }
}

std::vector<ContourRecord> circleRecords(const std::string& circle)
{
    NumberMemo numbers;
    return circleRecords(circle, readCircle(circle), numbers);
}

std::vector<ContourRecord> circleRecords(std::string_view circle, const Circle& read, NumberMemo& numbers)
{
    std::vector<ContourRecord> halves;
    halves.reserve(2);
    appendCircleRecords(circle, read, numbers, halves);
    return halves;
}

void takeChainRecords(std::vector<std::string>& pool, const Chain& chain, const std::vector<Segment>& segments,
                      std::vector<ContourRecord>& records)
{
    for (std::size_t k = 0; k < chain.size(); ++k) {
        const ChainLink& link = chain[k];
        std::string& record = pool[static_cast<std::size_t>(link.record)];
        // A pool record that ends in a mark of its own reads as reversed whatever the link says: only its
        // text tells how it is cut.
        const bool markOfItsOwn = isReversed(record);
        std::string text = std::move(record);
        if (link.reversed)
            text += ",B";
        if (k >= segments.size() || markOfItsOwn)
            records.push_back(ContourRecord::read(std::move(text)));
        else
            records.push_back({std::move(text), segmentCut(segments[k], link.reversed)});
    }
}

void appendCircleRecords(std::string_view circle, const Circle& read, NumberMemo& numbers,
                         std::vector<ContourRecord>& records)
{
    const auto f = recordFields<3>(circle);
    const MemoText top = numbers.text(read.centre.y + read.radius);
    const MemoText bottom = numbers.text(read.centre.y - read.radius);
    // Clockwise from the top down the right side to the bottom, then up the left side to the top again. The
    // circle's three fields mostly stand one after another in its record, commas between: copied as they
    // stand. A record short of fields has them empty.
    std::string shortOfFields;
    std::string_view centreAndRadius;
    const bool together =
        !f[0].empty() && f[1].data() == f[0].data() + f[0].size() + 1 && f[2].data() == f[1].data() + f[1].size() + 1;
    if (together) {
        centreAndRadius = {f[0].data(), f[0].size() + f[1].size() + f[2].size() + 2};
    } else {
        shortOfFields = std::string(f[0]) + "," + std::string(f[1]) + "," + std::string(f[2]);
        centreAndRadius = shortOfFields;
    }
    std::string down = halfArcText(centreAndRadius, ",-90,90,", f[0], top.view(), bottom.view());
    std::string up = halfArcText(centreAndRadius, ",90,270,", f[0], bottom.view(), top.view());
    // A centre field that holds a comma (a record of more fields than a circle's) splits into two fields
    // of the arc: only the arc's own text tells what it reads as then. Otherwise each of the arc's fields
    // reads as the circle's field it copies.
    if (f[0].find(',') != std::string_view::npos) {
        records.push_back(ContourRecord::read(std::move(down)));
        records.push_back(ContourRecord::read(std::move(up)));
        return;
    }
    records.push_back(halfArc(std::move(down), read, -90, 90, top.value, bottom.value));
    records.push_back(halfArc(std::move(up), read, 90, 270, bottom.value, top.value));
}

PointText startText(const ContourRecord& record)
{
    if (const ArcCut* arc = std::get_if<ArcCut>(&record.cut)) {
        // Forward from a51 at fields 5 and 6, reversed from a50 at fields 7 and 8.
        const auto f = fieldPairFromRight(record.text, arc->reversed ? 0 : 2);
        return PointText{std::string(f[0]), std::string(f[1]), arc->start()};
    }
    const LineCut& line = std::get<LineCut>(record.cut);
    if (line.reversed) {
        const auto f = fieldPairFromRight(record.text, 0);
        return PointText{std::string(f[0]), std::string(f[1]), line.start()};
    }
    const auto f = recordFields<kLineFields>(record.text);
    return PointText{std::string(f[0]), std::string(f[1]), line.start()};
}

PointText endText(const ContourRecord& record)
{
    if (const ArcCut* arc = std::get_if<ArcCut>(&record.cut)) {
        const auto f = fieldPairFromRight(record.text, arc->reversed ? 2 : 0);
        return PointText{std::string(f[0]), std::string(f[1]), arc->end()};
    }
    const LineCut& line = std::get<LineCut>(record.cut);
    if (!line.reversed) {
        const auto f = fieldPairFromRight(record.text, 0);
        return PointText{std::string(f[0]), std::string(f[1]), line.end()};
    }
    const auto f = recordFields<kLineFields>(record.text);
    return PointText{std::string(f[0]), std::string(f[1]), line.end()};
}

SplitRecord splitRecord(const ContourRecord& record, double fraction)
{
    NumberMemo numbers;
    return splitRecord(record, fraction, numbers);
}

SplitRecord splitRecord(const ContourRecord& record, double fraction, NumberMemo& numbers)
{
    if (const ArcCut* arc = std::get_if<ArcCut>(&record.cut))
        return splitArc(record, *arc, fraction, numbers);
    return splitLine(record, std::get<LineCut>(record.cut), fraction, numbers);
}

Point pointAlongCut(const Cut& cut, double fraction)
{
    if (const ArcCut* arc = std::get_if<ArcCut>(&cut)) {
        const double angle = radians(angleAlong(*arc, fraction));
        return {arc->arc.centre.x + arc->arc.radius * std::cos(angle),
                arc->arc.centre.y + arc->arc.radius * std::sin(angle)};
    }
    const Point start = cutStart(cut);
    const Point end = cutEnd(cut);
    return {start.x + fraction * (end.x - start.x), start.y + fraction * (end.y - start.y)};
}

Point pointAlongCut(const Cut& cut, double fraction, NumberMemo& numbers)
{
    if (const ArcCut* arc = std::get_if<ArcCut>(&cut)) {
        const NumberMemo::Turn turn = numbers.turn(angleAlong(*arc, fraction));
        return {arc->arc.centre.x + arc->arc.radius * turn.cosine, arc->arc.centre.y + arc->arc.radius * turn.sine};
    }
    return pointAlongCut(cut, fraction);
}

double fractionAlongCut(const Cut& cut, Point point)
{
    if (const ArcCut* arc = std::get_if<ArcCut>(&cut)) {
        const double sweep = arc->arc.sweep();
        if (!(sweep > 0))
            return 0;
        const double degrees =
            std::atan2(point.y - arc->arc.centre.y, point.x - arc->arc.centre.x) * 180 / std::numbers::pi;
        double fromLow = std::fmod(degrees - arc->arc.startAngle, 360.0);
        if (fromLow < 0)
            fromLow += 360;
        // Past the arc's end: to whichever end lies nearer round the circle.
        if (fromLow > sweep)
            fromLow = fromLow - sweep < 360 - fromLow ? sweep : 0;
        const double fraction = fromLow / sweep;
        return arc->reversed ? fraction : 1 - fraction;
    }
    const Point start = cutStart(cut);
    const Point end = cutEnd(cut);
    const double squared = (end.x - start.x) * (end.x - start.x) + (end.y - start.y) * (end.y - start.y);
    if (!(squared > 0))
        return 0;
    const double along = ((point.x - start.x) * (end.x - start.x) + (point.y - start.y) * (end.y - start.y)) / squared;
    return std::clamp(along, 0.0, 1.0);
}

Point directionAlongCut(const Cut& cut, double fraction)
{
    if (const ArcCut* arc = std::get_if<ArcCut>(&cut)) {
        const double angle = radians(angleAlong(*arc, fraction));
        const double sine = std::sin(angle);
        const double cosine = std::cos(angle);
        // Clockwise forward, counter-clockwise reversed.
        return arc->reversed ? Point{-sine, cosine} : Point{sine, -cosine};
    }
    const Point start = cutStart(cut);
    const Point end = cutEnd(cut);
    const double length = distance(start, end);
    if (!(length > 0))
        return {1, 0};
    return {(end.x - start.x) / length, (end.y - start.y) / length};
}

Point directionAlongCut(const Cut& cut, double fraction, NumberMemo& numbers)
{
    if (const ArcCut* arc = std::get_if<ArcCut>(&cut)) {
        const NumberMemo::Turn turn = numbers.turn(angleAlong(*arc, fraction));
        return arc->reversed ? Point{-turn.sine, turn.cosine} : Point{turn.sine, -turn.cosine};
    }
    return directionAlongCut(cut, fraction);
}

std::string lineText(const PointText& from, const PointText& to)
{
    // Sized once and written in place, as joinedRecord writes it, with the kind and the commas known.
    constexpr std::string_view kind = "LINE ";
    std::string text(kind.size() + from.x.size() + from.y.size() + to.x.size() + to.y.size() + 3, ' ');
    char* at = putField(text.data(), kind);
    at = putField(at, from.x);
    *at++ = ',';
    at = putField(at, from.y);
    *at++ = ',';
    at = putField(at, to.x);
    *at++ = ',';
    putField(at, to.y);
    return text;
}

ContourRecord lineRecord(const PointText& from, const PointText& to)
{
    // Each number of the text reads as the point's own: the texts are theirs, written as read.
    return {lineText(from, to), LineCut{{from.at, to.at}, false}};
}

} // namespace dxfcut
