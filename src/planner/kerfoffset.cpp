// Kerf compensation: every closed chain and circle moved off the part by half the width the tool removes.
#include "kerfoffset.h"

#include "contour.h"
#include "numbermemo.h"
#include "numbertext.h"
#include "offsetcurve.h"

#include <cmath>
#include <cstring>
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

// A record's text formed in place, its kind word and then its fields, each number written through the
// layer's memo: the text needs no string until it is whole.
class RecordText {
public:
    explicit RecordText(std::string_view kind)
    {
        put(kind);
        m_text[m_length++] = ' ';
    }
    void put(std::string_view field)
    {
        std::memcpy(m_text + m_length, field.data(), field.size());
        m_length += field.size();
    }
    void comma() { m_text[m_length++] = ','; }
    // The number's text, and the value that text reads as.
    double number(double value, NumberMemo& memo)
    {
        const WrittenNumber written = memo.write(value, m_text + m_length);
        m_length += written.length;
        return written.value;
    }
    std::string text() const { return std::string(m_text, m_length); }

private:
    // "ARC ", nine number texts and their commas; the last one written with room to spare.
    char m_text[4 + 9 * (kNumberTextRoom + 1)];
    std::size_t m_length = 0;
};

// A point and its text in a record, formed once: the records that meet there write the same text, so
// each starts exactly where the one before it ends, as the chaining reads them. `read` is the point as
// that text gives it.
struct WrittenPoint {
    Point point;
    Point read;
    char text[2 * kNumberTextRoom + 1];
    std::size_t length = 0;

    std::string_view view() const { return {text, length}; }
};

void writePoint(Point point, NumberMemo& memo, WrittenPoint& written)
{
    written.point = point;
    const WrittenNumber x = memo.write(point.x, written.text);
    written.text[x.length] = ',';
    const WrittenNumber y = memo.write(point.y, written.text + x.length + 1);
    written.length = x.length + 1 + y.length;
    written.read = {x.value, y.value};
}

double degreesOf(Point centre, Point point, AngleMemo& angles)
{
    return angles.atan2(point.y - centre.y, point.x - centre.x) * 180 / std::numbers::pi;
}

// The record and the cut its text reads as.
void lineRecord(const WrittenPoint& from, const WrittenPoint& to, CutContour& contour)
{
    RecordText text("LINE");
    text.put(from.view());
    text.comma();
    text.put(to.view());
    contour.records.push_back({text.text(), false});
    contour.cuts.push_back(LineCut{Line{from.read, to.read}, false});
}

// An arc is written clockwise from E to S; one cut counter-clockwise is written from S to E and reversed.
void arcRecord(const OffsetPiece& piece, const WrittenPoint& from, const WrittenPoint& to, NumberMemo& memo,
               AngleMemo& angles, CutContour& contour)
{
    const bool clockwise = piece.sweep < 0;
    const WrittenPoint& atStart = clockwise ? to : from; // S, at the arc's start angle
    const WrittenPoint& atEnd = clockwise ? from : to;   // E
    const double sweep = std::fabs(piece.sweep) * 180 / std::numbers::pi;
    const double startAngle = degreesOf(piece.centre, atStart.point, angles);
    char startText[kNumberTextRoom];
    char endText[kNumberTextRoom];
    const WrittenNumber start = memo.write(startAngle, startText);
    const WrittenNumber end = memo.write(startAngle + sweep, endText);
    if (!(sweep >= kLeastArcDegrees && end.value > start.value)) {
        lineRecord(from, to, contour);
        return;
    }
    RecordText text("ARC");
    ArcRecord arc;
    arc.centre.x = text.number(piece.centre.x, memo);
    text.comma();
    arc.centre.y = text.number(piece.centre.y, memo);
    text.comma();
    arc.radius = text.number(piece.radius, memo);
    text.comma();
    text.put({startText, start.length});
    text.comma();
    text.put({endText, end.length});
    text.comma();
    text.put(atEnd.view());
    text.comma();
    text.put(atStart.view());
    arc.startAngle = start.value;
    arc.endAngle = end.value;
    arc.atEndAngle = atEnd.read;
    arc.atStartAngle = atStart.read;
    contour.records.push_back({text.text(), !clockwise});
    contour.cuts.push_back(ArcCut{arc, !clockwise});
}

// The loop's records and their cuts, each corner written once for the two records that meet there; a
// piece that shrinks to one point as written is left out.
void loopRecords(const OffsetLoop& loop, NumberMemo& memo, AngleMemo& angles, std::vector<WrittenPoint>& corners,
                 CutContour& contour)
{
    corners.resize(loop.size());
    for (std::size_t k = 0; k < loop.size(); ++k)
        writePoint(loop[k].from, memo, corners[k]);
    contour.records.reserve(loop.size());
    contour.cuts.reserve(loop.size());
    for (std::size_t k = 0; k < loop.size(); ++k) {
        const WrittenPoint& from = corners[k];
        const WrittenPoint& to = corners[(k + 1) % loop.size()];
        if (from.view() == to.view())
            continue;
        if (loop[k].arc)
            arcRecord(loop[k], from, to, memo, angles, contour);
        else
            lineRecord(from, to, contour);
    }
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

Circle drawnCircle(const CutContour& circle)
{
    if (circle.cuts.size() == 1)
        return std::get<CircleCut>(circle.cuts.front()).circle;
    return readCircle(circle.records.front().text);
}

// A circle keeps its centre; its radius grows for an outline and shrinks for a hole. False when nothing
// is left of it.
bool offsetCircle(const CutContour& circle, double halfKerf, NumberMemo& memo, ContourSlots& result)
{
    const Circle drawn = drawnCircle(circle);
    const double radius = isOutline(circle) ? drawn.radius + halfKerf : drawn.radius - halfKerf;
    if (!(radius > 0))
        return false;
    char radiusText[kNumberTextRoom];
    const WrittenNumber written = memo.write(radius, radiusText);
    if (written.value <= 0)
        return false;
    RecordText text("CIRCLE");
    Circle offset;
    offset.centre.x = text.number(drawn.centre.x, memo);
    text.comma();
    offset.centre.y = text.number(drawn.centre.y, memo);
    text.comma();
    text.put({radiusText, written.length});
    offset.radius = written.value;
    CutContour& contour = result.add(circle.kind, circle.depth, circle.turn);
    contour.records.push_back({text.text(), false});
    contour.cuts.push_back(CircleCut{offset});
    return true;
}

// A closed chain that encloses nothing, as a line drawn there and back, has no side to keep.
bool enclosesNothing(const std::vector<Cut>& cuts, double orientation)
{
    double length = 0;
    for (const Cut& cut : cuts)
        length += cutLength(cut);
    return !(std::fabs(orientation) > 1e-9 * length * length);
}

void addLoop(const CutContour& chain, const OffsetLoop& loop, int turn, NumberMemo& memo, AngleMemo& angles,
             std::vector<WrittenPoint>& corners, ContourSlots& result)
{
    CutContour& offset = result.add(chain.kind, chain.depth, turn);
    loopRecords(loop, memo, angles, corners, offset);
    if (offset.records.size() < 2)
        result.dropLast();
}

// The lists the offset of a chain is formed in, kept from one chain to the next.
struct OffsetLists {
    OffsetMemory memory;
    std::vector<OffsetLoop> loops;
    std::vector<WrittenPoint> corners;
};

// The offset loops kept, as contours: an outline's outer loop, every part of a hole; each runs the way the
// chain does, and a loop that runs the other way is a pocket the offset closed off. False when none is.
bool offsetChain(const CutContour& chain, const std::vector<Cut>& cuts, double orientation, double halfKerf,
                 OffsetLists& lists, NumberMemo& memo, ContourSlots& result)
{
    // Counter-clockwise, the part of an outline lies to the left of the cut and a hole's waste to its left.
    const bool counterClockwise = orientation > 0;
    const bool outline = isOutline(chain);
    const bool leftward = counterClockwise != outline;
    if (!offsetLoops(cuts, halfKerf, leftward ? OffsetSide::Left : OffsetSide::Right, lists.memory, lists.loops))
        return false;
    std::vector<WrittenPoint>& corners = lists.corners;
    const std::size_t before = result.size();
    const int turn = counterClockwise ? 1 : -1;
    const OffsetLoop* outer = nullptr;
    double largest = 0;
    for (const OffsetLoop& loop : lists.loops) {
        const double area = twiceSignedArea(loop);
        if (!(area * orientation > 1e-6 * halfKerf * halfKerf))
            continue;
        if (!outline) {
            addLoop(chain, loop, turn, memo, lists.memory.angles, corners, result);
        } else if (std::fabs(area) > largest) {
            largest = std::fabs(area);
            outer = &loop;
        }
    }
    if (outer)
        addLoop(chain, *outer, turn, memo, lists.memory.angles, corners, result);
    return result.size() > before;
}

} // namespace

void KerfFigures::add(const KerfFigures& other)
{
    offset += other.offset;
    openChains += other.openChains;
    vanished.insert(vanished.end(), other.vanished.begin(), other.vanished.end());
    drawn.insert(drawn.end(), other.drawn.begin(), other.drawn.end());
}

struct KerfOffset::Writer {
    NumberMemo memo;
    OffsetLists lists;
};

KerfOffset::KerfOffset(double halfKerf, KerfFigures& figures)
    : m_halfKerf(halfKerf), m_figures(figures), m_writer(std::make_unique<Writer>())
{
}

KerfOffset::~KerfOffset() = default;

void KerfOffset::offset(CutContour& contour, ContourSlots& result)
{
    if (contour.kind == FigureKind::OpenChain) {
        ++m_figures.openChains;
        result.add(std::move(contour));
        return;
    }
    bool offset = false;
    if (contour.kind == FigureKind::Circle) {
        offset = offsetCircle(contour, m_halfKerf, m_writer->memo, result);
    } else {
        // The cuts the contour holds, or those its records read as.
        const bool held = contour.cuts.size() == contour.records.size();
        if (!held)
            m_read = cutsOf(contour);
        const std::vector<Cut>& cuts = held ? contour.cuts : m_read;
        const double orientation = twiceSignedArea(cuts);
        if (enclosesNothing(cuts, orientation)) {
            ++m_figures.openChains;
            result.add(std::move(contour));
            return;
        }
        offset = offsetChain(contour, cuts, orientation, m_halfKerf, m_writer->lists, m_writer->memo, result);
    }
    if (offset)
        ++m_figures.offset;
    else
        m_figures.vanished.push_back({contour.kind, boxMiddle(cutsOf(contour))});
    // What was drawn goes to the preview, which draws it under the cut.
    m_figures.drawn.push_back(std::string(kTravelMark));
    for (PlacedRecord& record : contour.records)
        m_figures.drawn.push_back(record.reversed ? reversedRecord(record.text) : std::move(record.text));
}

} // namespace dxfcut
