// Copies and overlaps among a layer's lines, arcs and circles, found before the chaining so each is cut once.
#include "duplicates.h"

#include "extrusion.h"
#include "numbertext.h"
#include "planrecord.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <numeric>
#include <optional>
#include <unordered_map>

namespace dxfcut {
namespace {

constexpr double kPi = std::numbers::pi;

// One end of a stretch of a record: where it lies along the record (hundredths along a line, degrees from
// an arc's start), the point as written, and for an arc its angle as written.
struct Bound {
    double at = 0;
    Point point;
    double angle = 0;
};

struct Span {
    Bound low;
    Bound high;
    double length() const { return high.at - low.at; }
};

// The stretches of `own` that no cover reaches. A cover that shares no more than `least` with `own` is no
// cover, and a stretch of no more than `least` is left out: both are within the tolerance.
std::vector<Span> uncovered(const Span& own, std::vector<Span> covers, double least)
{
    std::erase_if(covers, [&](const Span& cover) {
        return std::min(cover.high.at, own.high.at) - std::max(cover.low.at, own.low.at) <= least;
    });
    if (covers.empty())
        return {own};
    std::sort(covers.begin(), covers.end(), [](const Span& a, const Span& b) { return a.low.at < b.low.at; });
    std::vector<Span> pieces;
    Bound cursor = own.low;
    for (const Span& cover : covers) {
        if (cover.low.at - cursor.at > least)
            pieces.push_back({cursor, cover.low});
        if (cover.high.at > cursor.at)
            cursor = cover.high;
    }
    if (own.high.at - cursor.at > least)
        pieces.push_back({cursor, own.high});
    return pieces;
}

// What `own` loses between the pieces it keeps.
std::vector<Span> lostBetween(const Span& own, const std::vector<Span>& pieces)
{
    std::vector<Span> lost;
    Bound from = own.low;
    for (const Span& piece : pieces) {
        if (piece.low.at > from.at)
            lost.push_back({from, piece.low});
        from = piece.high;
    }
    if (own.high.at > from.at)
        lost.push_back({from, own.high});
    return lost;
}

bool keptWhole(const Span& own, const std::vector<Span>& pieces)
{
    return pieces.size() == 1 && pieces[0].low.at == own.low.at && pieces[0].high.at == own.high.at;
}

double foldedAngle(double degrees)
{
    const double folded = wholeTurnAngle(degrees);
    return folded >= 360 ? 0 : folded;
}

// A key of a grid cell: whole numbers as doubles, so that coordinates of any size have a cell.
struct CellKey {
    double a = 0;
    double b = 0;
    double c = 0;
    bool operator==(const CellKey&) const = default;
};
struct CellKeyHash {
    std::size_t operator()(const CellKey& key) const
    {
        const std::hash<double> hash;
        return hash(key.a) ^ (hash(key.b) * 31) ^ (hash(key.c) * 961);
    }
};

// What the removal of one record yields.
struct Outcome {
    std::vector<std::string> bodies; // as they replace the record
    std::vector<RemovedPiece> removed;
    double saved = 0;
    bool whole = false; // the record is kept as it is
};

} // namespace

namespace {

std::string lineBody(Point start, Point end)
{
    return "LINE " + numberText(start.x) + "," + numberText(start.y) + "," + numberText(end.x) + "," +
           numberText(end.y);
}

// The direction of a line as an angle in [0, pi): a line and its reverse have the same one.
double directionAngle(Point from, Point to)
{
    double angle = std::atan2(to.y - from.y, to.x - from.x);
    if (angle < 0)
        angle += kPi;
    return angle >= kPi ? 0 : angle;
}

double angleApart(double a, double b)
{
    const double apart = std::fabs(a - b);
    return std::min(apart, kPi - apart);
}

double cross(Point u, Point v)
{
    return u.x * v.y - u.y * v.x;
}

double dot(Point u, Point v)
{
    return u.x * v.x + u.y * v.y;
}

Point minus(Point a, Point b)
{
    return {a.x - b.x, a.y - b.y};
}

// The lines kept so far, by direction and then by offset from the origin, so that a line finds the few
// that could lie on it. Directions fall into cells at least kSameDirection wide (the cell of pi wraps
// round to that of 0), so two lines of nearly one direction lie in the same or neighbouring cells; in a
// cell the offset is measured along the normal of the cell's middle direction, which moves a line's
// offset by at most its length times the cell's width. Lines of one offset (a row of collinear lines, as a
// grid of parts has) are kept in the order of where they start along the cell's direction, so that a line
// meets only those of its row that reach it.
class LineOverlaps {
public:
    explicit LineOverlaps(double tolerance)
        : m_tolerance(tolerance), m_cells(static_cast<int>(std::floor(kPi / kSameDirection))),
          m_cellWidth(kPi / m_cells)
    {
    }

    Outcome take(const Line& line, const std::string& body)
    {
        const double length = line.length();
        if (!(length > m_tolerance)) // no length, or no more than the touch: left as it is
            return {{body}, {}, 0, true};
        const Span own{{0, line.start, 0}, {length, line.end, 0}};
        const std::vector<Span> pieces = uncovered(own, coversOf(line, length), m_tolerance);
        for (const Span& piece : pieces)
            keep({piece.low.point, piece.high.point});
        if (keptWhole(own, pieces))
            return {{body}, {}, 0, true};
        Outcome outcome;
        for (const Span& piece : pieces)
            outcome.bodies.push_back(lineBody(piece.low.point, piece.high.point));
        for (const Span& lost : lostBetween(own, pieces)) {
            outcome.removed.push_back(Line{lost.low.point, lost.high.point});
            outcome.saved += lost.length();
        }
        return outcome;
    }

private:
    struct Kept {
        Line line;
        Point direction; // unit
        double angle = 0;
    };
    struct Row {
        std::multimap<double, int> byStart; // where each starts along the cell's direction
        double longest = 0;
    };
    struct Cell {
        std::map<double, Row> rows; // by offset, in steps of the row width
        double longest = 0;
    };
    struct Place {
        double offset = 0;
        double from = 0; // along the cell's direction
        double to = 0;
    };

    int cellOf(double angle) const { return std::min(m_cells - 1, static_cast<int>(std::floor(angle / m_cellWidth))); }

    Place placeIn(int cell, const Line& line) const
    {
        const double middle = (cell + 0.5) * m_cellWidth;
        const Point normal{-std::sin(middle), std::cos(middle)};
        const Point direction{normal.y, -normal.x};
        const double start = dot(direction, line.start);
        const double end = dot(direction, line.end);
        return {dot(normal, line.start), std::min(start, end), std::max(start, end)};
    }

    double rowOf(double offset) const { return std::floor(offset / m_rowWidth); }

    void keep(const Line& line)
    {
        const double length = line.length();
        if (!(length > 0))
            return;
        const Point direction{(line.end.x - line.start.x) / length, (line.end.y - line.start.y) / length};
        const double angle = directionAngle(line.start, line.end);
        const int index = static_cast<int>(m_kept.size());
        m_kept.push_back({line, direction, angle});
        Cell& cell = m_byDirection[cellOf(angle)];
        const Place place = placeIn(cellOf(angle), line);
        Row& row = cell.rows[rowOf(place.offset)];
        row.byStart.emplace(place.from, index);
        row.longest = std::max(row.longest, length);
        cell.longest = std::max(cell.longest, length);
    }

    // Every kept line on which `line` lies, as the stretch it covers along `line`.
    std::vector<Span> coversOf(const Line& line, double length) const
    {
        const Point direction{(line.end.x - line.start.x) / length, (line.end.y - line.start.y) / length};
        const double angle = directionAngle(line.start, line.end);
        const int centre = cellOf(angle);
        std::vector<Span> covers;
        for (const int step : {-1, 0, 1}) {
            const int cellIndex = (centre + step + m_cells) % m_cells;
            const auto found = m_byDirection.find(cellIndex);
            if (found == m_byDirection.end())
                continue;
            const Cell& cell = found->second;
            const Place place = placeIn(cellIndex, line);
            const double reach = 2 * m_tolerance + (cell.longest + length) * m_cellWidth;
            const auto lastRow = cell.rows.upper_bound(rowOf(place.offset + reach));
            for (auto row = cell.rows.lower_bound(rowOf(place.offset - reach)); row != lastRow; ++row)
                addCovers(line, angle, direction, place, row->second, covers);
        }
        return covers;
    }

    // Those of the row that start no further before `line` than the row's longest and not after it.
    void addCovers(const Line& line, double angle, Point direction, const Place& place, const Row& row,
                   std::vector<Span>& covers) const
    {
        const double slack = 2 * m_tolerance;
        const auto last = row.byStart.upper_bound(place.to + slack);
        for (auto it = row.byStart.lower_bound(place.from - row.longest - slack); it != last; ++it) {
            const Kept& kept = m_kept[static_cast<std::size_t>(it->second)];
            if (liesOn(line, angle, kept))
                covers.push_back(along(line.start, direction, kept.line));
        }
    }

    bool liesOn(const Line& line, double angle, const Kept& kept) const
    {
        return angleApart(angle, kept.angle) < kSameDirection &&
               std::fabs(cross(kept.direction, minus(line.start, kept.line.start))) < m_tolerance &&
               std::fabs(cross(kept.direction, minus(line.end, kept.line.start))) < m_tolerance;
    }

    static Span along(Point origin, Point direction, const Line& kept)
    {
        const Bound start{dot(direction, minus(kept.start, origin)), kept.start, 0};
        const Bound end{dot(direction, minus(kept.end, origin)), kept.end, 0};
        return start.at <= end.at ? Span{start, end} : Span{end, start};
    }

    double m_tolerance;
    int m_cells;
    double m_cellWidth;
    double m_rowWidth = 1; // hundredths of offset
    std::vector<Kept> m_kept;
    std::unordered_map<int, Cell> m_byDirection;
};

// Centres and radii in cells twice the tolerance wide: a circle within the tolerance of another lies in
// the same or a neighbouring cell on each of the three.
class CircleGrid {
public:
    explicit CircleGrid(double tolerance) : m_tolerance(tolerance), m_cellSize(2 * tolerance) {}

    void add(Point centre, double radius, int item) { m_cells[keyOf(centre, radius)].push_back(item); }

    // Calls `visit` with every item added whose centre and radius lie within the tolerance of these.
    template <typename Visit>
    void near(Point centre, double radius, Visit&& visit) const
    {
        const CellKey middle = keyOf(centre, radius);
        for (const double da : {-1.0, 0.0, 1.0})
            for (const double db : {-1.0, 0.0, 1.0})
                for (const double dc : {-1.0, 0.0, 1.0}) {
                    const auto found = m_cells.find({middle.a + da, middle.b + db, middle.c + dc});
                    if (found != m_cells.end())
                        for (const int item : found->second)
                            visit(item);
                }
    }

    bool same(Point a, double radiusA, Point b, double radiusB) const
    {
        return std::fabs(a.x - b.x) < m_tolerance && std::fabs(a.y - b.y) < m_tolerance &&
               std::fabs(radiusA - radiusB) < m_tolerance;
    }

private:
    CellKey keyOf(Point centre, double radius) const
    {
        return {std::floor(centre.x / m_cellSize), std::floor(centre.y / m_cellSize), std::floor(radius / m_cellSize)};
    }

    double m_tolerance;
    double m_cellSize;
    std::unordered_map<CellKey, std::vector<int>, CellKeyHash> m_cells;
};

std::string arcBody(Point centre, double radius, const Span& piece)
{
    const Bound& start = piece.low;
    const Bound& end = piece.high;
    return "ARC " + numberText(centre.x) + "," + numberText(centre.y) + "," + numberText(radius) + "," +
           numberText(foldedAngle(start.angle)) + "," + numberText(foldedAngle(end.angle)) + "," +
           numberText(end.point.x) + "," + numberText(end.point.y) + "," + numberText(start.point.x) + "," +
           numberText(start.point.y);
}

// The arcs kept so far, by centre and radius. Along an arc, stretches are counted in degrees from its
// start angle, counter-clockwise; an arc that runs over 0 degrees covers from its start round to its end.
class ArcOverlaps {
public:
    explicit ArcOverlaps(double tolerance) : m_tolerance(tolerance), m_grid(tolerance) {}

    Outcome take(const ArcRecord& arc, const std::string& body)
    {
        const double sweep = std::min(arc.sweep(), 360.0);
        if (!(sweep > 0) || !(arc.radius > 0))
            return {{body}, {}, 0, true};
        const Span own{{0, arc.atStartAngle, arc.startAngle}, {sweep, arc.atEndAngle, arc.endAngle}};
        const double start = foldedAngle(arc.startAngle);
        const double least = m_tolerance / arc.radius * 180 / kPi;
        const std::vector<Span> pieces = uncovered(own, coversOf(arc, start), least);
        for (const Span& piece : pieces)
            keep(arc, start, piece);
        if (keptWhole(own, pieces))
            return {{body}, {}, 0, true};
        Outcome outcome;
        for (const Span& piece : pieces)
            outcome.bodies.push_back(arcBody(arc.centre, arc.radius, piece));
        for (const Span& lost : lostBetween(own, pieces)) {
            outcome.removed.push_back(
                Arc{arc.centre, arc.radius, foldedAngle(lost.low.angle), foldedAngle(lost.high.angle)});
            outcome.saved += arc.radius * lost.length() * kPi / 180;
        }
        return outcome;
    }

private:
    struct Kept {
        Point centre;
        double radius = 0;
        double start = 0; // degrees in [0, 360)
        Span span;        // from 0 to its sweep
    };

    void keep(const ArcRecord& arc, double start, const Span& piece)
    {
        const double pieceStart = foldedAngle(start + piece.low.at);
        Span span = piece;
        span.high.at = piece.length();
        span.low.at = 0;
        m_grid.add(arc.centre, arc.radius, static_cast<int>(m_kept.size()));
        m_kept.push_back({arc.centre, arc.radius, pieceStart, span});
    }

    std::vector<Span> coversOf(const ArcRecord& arc, double start) const
    {
        std::vector<Span> covers;
        m_grid.near(arc.centre, arc.radius, [&](int item) {
            const Kept& kept = m_kept[static_cast<std::size_t>(item)];
            if (!m_grid.same(arc.centre, arc.radius, kept.centre, kept.radius))
                return;
            // Where the kept arc starts, seen from this one's start; it also covers the turn before.
            const double from = foldedAngle(kept.start - start);
            for (const double turn : {0.0, -360.0}) {
                Span cover = kept.span;
                cover.low.at = from + turn;
                cover.high.at = from + turn + kept.span.length();
                covers.push_back(cover);
            }
        });
        return covers;
    }

    double m_tolerance;
    CircleGrid m_grid;
    std::vector<Kept> m_kept;
};

double lengthOf(const Segment& segment)
{
    if (const Line* line = std::get_if<Line>(&segment))
        return line->length();
    const ArcRecord& arc = std::get<ArcRecord>(segment);
    return arc.radius * std::min(arc.sweep(), 360.0);
}

// A circle within the tolerance of an earlier one of the layer is left out whole.
void removeRepeatedCircles(const std::vector<std::string>& bodies, double tolerance, std::vector<Outcome>& outcomes)
{
    CircleGrid kept(tolerance);
    std::vector<Circle> circles;
    for (std::size_t index = 0; index < bodies.size(); ++index) {
        if (selectionKind(bodies[index]) != RecordKind::Circle)
            continue;
        const Circle circle = readCircle(bodies[index]);
        bool repeated = false;
        kept.near(circle.centre, circle.radius, [&](int item) {
            const Circle& other = circles[static_cast<std::size_t>(item)];
            repeated = repeated || kept.same(circle.centre, circle.radius, other.centre, other.radius);
        });
        if (repeated) {
            outcomes[index] = {{}, {circle}, circle.length(), false};
            continue;
        }
        kept.add(circle.centre, circle.radius, static_cast<int>(circles.size()));
        circles.push_back(circle);
    }
}

DuplicateRemoval gathered(const std::vector<Outcome>& outcomes)
{
    DuplicateRemoval removal;
    DuplicatesFound& found = removal.found;
    for (const Outcome& outcome : outcomes) {
        removal.bodies.insert(removal.bodies.end(), outcome.bodies.begin(), outcome.bodies.end());
        if (outcome.whole)
            continue;
        found.removed.insert(found.removed.end(), outcome.removed.begin(), outcome.removed.end());
        found.savedLength += outcome.saved;
        ++(outcome.bodies.empty() ? found.removedWhole : found.shortened);
    }
    return removal;
}

} // namespace

DuplicateRemoval removeDuplicates(const std::vector<std::string>& bodies, double tolerance)
{
    std::vector<Outcome> outcomes(bodies.size());
    std::vector<std::optional<Segment>> segments(bodies.size());
    std::vector<std::size_t> order;
    for (std::size_t index = 0; index < bodies.size(); ++index) {
        const RecordKind kind = selectionKind(bodies[index]);
        outcomes[index] = {{bodies[index]}, {}, 0, true};
        if (kind == RecordKind::Line || kind == RecordKind::Arc) {
            segments[index] = readSegment(bodies[index]);
            order.push_back(index);
        }
    }
    // The longer record keeps what two share, so that a record never loses a stretch in its middle to a
    // shorter one; of equal ones the earlier in the drawing.
    std::vector<double> lengths(bodies.size(), 0);
    for (const std::size_t index : order)
        lengths[index] = lengthOf(*segments[index]);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return lengths[a] > lengths[b]; });
    LineOverlaps lines(tolerance);
    ArcOverlaps arcs(tolerance);
    for (const std::size_t index : order) {
        if (const Line* line = std::get_if<Line>(&*segments[index]))
            outcomes[index] = lines.take(*line, bodies[index]);
        else
            outcomes[index] = arcs.take(std::get<ArcRecord>(*segments[index]), bodies[index]);
    }
    removeRepeatedCircles(bodies, tolerance, outcomes);
    return gathered(outcomes);
}

std::vector<std::string> cutOnce(const std::vector<std::string>& bodies, double tolerance, DuplicatesFound& found)
{
    DuplicateRemoval removal = removeDuplicates(bodies, tolerance);
    found.removedWhole += removal.found.removedWhole;
    found.shortened += removal.found.shortened;
    found.savedLength += removal.found.savedLength;
    found.removed.insert(found.removed.end(), removal.found.removed.begin(), removal.found.removed.end());
    return std::move(removal.bodies);
}

} // namespace dxfcut
