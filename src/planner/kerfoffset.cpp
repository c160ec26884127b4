// Kerf compensation: every closed chain and circle moved off the part by half the width the tool removes.
#include "kerfoffset.h"

#include "contour.h"
#include "numbertext.h"
#include "offsetcurve.h"

#include <cmath>
#include <iterator>
#include <numbers>
#include <optional>
#include <string_view>

namespace dxfcut {
namespace {

// An arc of less sweep than this (degrees) is written as its chord: its angles could not tell it from a
// full turn once written.
constexpr double kLeastArcDegrees = 1e-6;

bool isOutline(const CutContour& contour)
{
    return contour.depth % 2 == 0;
}

// Texts of one or two numbers, formed in place: a record's fields need no string of their own.
class NumberTexts {
public:
    explicit NumberTexts(double value) { m_length = writeNumberText(value, m_text); }
    explicit NumberTexts(Point point)
    {
        m_length = writeNumberText(point.x, m_text);
        m_text[m_length++] = ',';
        m_length += writeNumberText(point.y, m_text + m_length);
    }
    std::string_view view() const { return {m_text, m_length}; }

private:
    char m_text[2 * kNumberTextRoom + 1];
    std::size_t m_length = 0;
};

// A point and its text in a record, formed once: the records that meet there write the same text, so
// each starts exactly where the one before it ends, as the chaining reads them.
struct WrittenPoint {
    Point point;
    NumberTexts text;
};

WrittenPoint written(Point point)
{
    return {point, NumberTexts(point)};
}

double degreesOf(Point centre, Point point)
{
    return std::atan2(point.y - centre.y, point.x - centre.x) * 180 / std::numbers::pi;
}

// A record's text from its kind word and its fields, in one string of the length it needs.
std::string recordText(std::string_view kind, std::initializer_list<std::string_view> fields)
{
    std::size_t length = kind.size();
    for (const std::string_view field : fields)
        length += field.size() + 1;
    std::string text;
    text.reserve(length);
    text.append(kind);
    char separator = ' ';
    for (const std::string_view field : fields) {
        text.push_back(separator);
        text.append(field);
        separator = ',';
    }
    return text;
}

PlacedRecord lineRecord(const WrittenPoint& from, const WrittenPoint& to)
{
    return {recordText("LINE", {from.text.view(), to.text.view()}), false};
}

// An arc is written clockwise from E to S; one cut counter-clockwise is written from S to E and reversed.
PlacedRecord arcRecord(const OffsetPiece& piece, const WrittenPoint& from, const WrittenPoint& to)
{
    const bool clockwise = piece.sweep < 0;
    const WrittenPoint& atStart = clockwise ? to : from; // S, at the arc's start angle
    const WrittenPoint& atEnd = clockwise ? from : to;   // E
    const double sweep = std::fabs(piece.sweep) * 180 / std::numbers::pi;
    const double startAngle = degreesOf(piece.centre, atStart.point);
    const NumberTexts startText(startAngle);
    const NumberTexts endText(startAngle + sweep);
    if (!(sweep >= kLeastArcDegrees && textToNumber(endText.view()) > textToNumber(startText.view())))
        return lineRecord(from, to);
    return {recordText("ARC", {NumberTexts(piece.centre).view(), NumberTexts(piece.radius).view(), startText.view(),
                               endText.view(), atEnd.text.view(), atStart.text.view()}),
            !clockwise};
}

// The loop's records, each corner written once for the two records that meet there; a piece that shrinks
// to one point as written is left out.
std::vector<PlacedRecord> loopRecords(const OffsetLoop& loop)
{
    std::vector<WrittenPoint> corners;
    corners.reserve(loop.size());
    for (const OffsetPiece& piece : loop)
        corners.push_back(written(piece.from));
    std::vector<PlacedRecord> records;
    records.reserve(loop.size());
    for (std::size_t k = 0; k < loop.size(); ++k) {
        const WrittenPoint& from = corners[k];
        const WrittenPoint& to = corners[(k + 1) % loop.size()];
        if (from.text.view() == to.text.view())
            continue;
        records.push_back(loop[k].arc ? arcRecord(loop[k], from, to) : lineRecord(from, to));
    }
    return records;
}

Point boxMiddle(const std::vector<Cut>& cuts)
{
    std::optional<Bounds> box;
    for (const Cut& cut : cuts) {
        Bounds piece;
        if (const CircleCut* circle = std::get_if<CircleCut>(&cut))
            piece = circle->circle.bounds();
        else if (const ArcCut* arc = std::get_if<ArcCut>(&cut))
            piece = pieceBounds(arc->arc);
        else
            piece = pieceBounds(std::get<LineCut>(cut).line);
        if (box)
            box->include(piece);
        else
            box = piece;
    }
    return box ? Point{(box->low.x + box->high.x) / 2, (box->low.y + box->high.y) / 2} : Point{};
}

// A circle keeps its centre; its radius grows for an outline and shrinks for a hole.
std::optional<CutContour> offsetCircle(const CutContour& circle, double halfKerf)
{
    const Circle drawn = readCircle(circle.records.front().text);
    const double radius = isOutline(circle) ? drawn.radius + halfKerf : drawn.radius - halfKerf;
    if (!(radius > 0))
        return std::nullopt;
    const NumberTexts radiusText(radius);
    if (textToNumber(radiusText.view()) <= 0)
        return std::nullopt;
    CutContour offset{circle.kind, circle.depth, {}, circle.turn, circle.cuts};
    offset.records.push_back({recordText("CIRCLE", {NumberTexts(drawn.centre).view(), radiusText.view()}), false});
    return offset;
}

// The offset loops to keep: an outline's outer loop, every part of a hole; each runs the way the chain
// does, and a loop that runs the other way is a pocket the offset closed off.
std::vector<OffsetLoop> keptLoops(const std::vector<OffsetLoop>& loops, bool outline, double orientation,
                                  double halfKerf)
{
    std::vector<OffsetLoop> kept;
    double largest = 0;
    for (const OffsetLoop& loop : loops) {
        const double area = twiceSignedArea(loop);
        if (!(area * orientation > 1e-6 * halfKerf * halfKerf))
            continue;
        if (!outline) {
            kept.push_back(loop);
        } else if (std::fabs(area) > largest) {
            largest = std::fabs(area);
            kept = {loop};
        }
    }
    return kept;
}

// A closed chain that encloses nothing, as a line drawn there and back, has no side to keep.
bool enclosesNothing(const std::vector<Cut>& cuts, double orientation)
{
    double length = 0;
    for (const Cut& cut : cuts)
        length += cutLength(cut);
    return !(std::fabs(orientation) > 1e-9 * length * length);
}

std::vector<CutContour> offsetChain(const CutContour& chain, const std::vector<Cut>& cuts, double orientation,
                                    double halfKerf)
{
    // Counter-clockwise, the part of an outline lies to the left of the cut and a hole's waste to its left.
    const bool counterClockwise = orientation > 0;
    const bool leftward = counterClockwise != isOutline(chain);
    const std::optional<std::vector<OffsetLoop>> loops =
        offsetLoops(cuts, halfKerf, leftward ? OffsetSide::Left : OffsetSide::Right);
    std::vector<CutContour> offsets;
    if (!loops)
        return offsets;
    for (const OffsetLoop& loop : keptLoops(*loops, isOutline(chain), orientation, halfKerf)) {
        CutContour offset{chain.kind, chain.depth, loopRecords(loop), counterClockwise ? 1 : -1, {}};
        if (offset.records.size() >= 2)
            offsets.push_back(std::move(offset));
    }
    return offsets;
}

} // namespace

void KerfFigures::add(const KerfFigures& other)
{
    offset += other.offset;
    openChains += other.openChains;
    vanished.insert(vanished.end(), other.vanished.begin(), other.vanished.end());
    drawn.insert(drawn.end(), other.drawn.begin(), other.drawn.end());
}

std::vector<CutContour> offsetForKerf(std::vector<CutContour> contours, double halfKerf, KerfFigures& figures)
{
    std::vector<CutContour> result;
    result.reserve(contours.size());
    for (CutContour& contour : contours) {
        if (contour.kind == FigureKind::OpenChain) {
            ++figures.openChains;
            result.push_back(std::move(contour));
            continue;
        }
        std::vector<CutContour> offsets;
        if (contour.kind == FigureKind::Circle) {
            if (std::optional<CutContour> circle = offsetCircle(contour, halfKerf))
                offsets.push_back(std::move(*circle));
        } else {
            const std::vector<Cut> cuts = cutsOf(contour);
            const double orientation = twiceSignedArea(piecesOf(cuts));
            if (enclosesNothing(cuts, orientation)) {
                ++figures.openChains;
                result.push_back(std::move(contour));
                continue;
            }
            offsets = offsetChain(contour, cuts, orientation, halfKerf);
        }
        if (offsets.empty())
            figures.vanished.push_back({contour.kind, boxMiddle(cutsOf(contour))});
        else
            ++figures.offset;
        // What was drawn goes to the preview, which draws it under the cut.
        figures.drawn.push_back(std::string(kTravelMark));
        for (PlacedRecord& record : contour.records)
            figures.drawn.push_back(record.reversed ? reversedRecord(record.text) : std::move(record.text));
        result.insert(result.end(), std::make_move_iterator(offsets.begin()), std::make_move_iterator(offsets.end()));
    }
    return result;
}

} // namespace dxfcut
