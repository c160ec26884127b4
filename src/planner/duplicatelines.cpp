// Lines of a layer that lie on one another, each cut only where no line taken before it cuts.
#include "duplicatelines.h"

#include "numbertext.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <unordered_map>

namespace dxfcut {
namespace {

constexpr double kPi = std::numbers::pi;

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

} // namespace

// The lines kept so far, by direction and then by offset from the origin, so that a line finds the few
// that could lie on it. Directions fall into cells at least kSameDirection wide (the cell of pi wraps
// round to that of 0), so two lines of nearly one direction lie in the same or neighbouring cells; in a
// cell the offset is measured along the normal of the cell's middle direction, which moves a line's
// offset by at most its length times the cell's width. Lines of one offset (a row of collinear lines, as a
// grid of parts has) are kept in the order of where they start along the cell's direction, so that a line
// meets only those of its row that reach it.
class LineOverlaps::Index {
public:
    explicit Index(double tolerance)
        : m_tolerance(tolerance), m_cells(static_cast<int>(std::floor(kPi / kSameDirection))),
          m_cellWidth(kPi / m_cells)
    {
    }

    DuplicateOutcome take(const Line& line, const std::string& body)
    {
        const double length = line.length();
        if (!(length > m_tolerance)) // no length, or no more than the touch: left as it is
            return {{body}, {}, 0, true};
        const Stretch own{{0, line.start, 0}, {length, line.end, 0}};
        const std::vector<Stretch> pieces = uncovered(own, coversOf(line, length), m_tolerance);
        for (const Stretch& piece : pieces)
            keep({piece.low.point, piece.high.point});
        if (keptWhole(own, pieces))
            return {{body}, {}, 0, true};
        DuplicateOutcome outcome;
        for (const Stretch& piece : pieces)
            outcome.bodies.push_back(lineBody(piece.low.point, piece.high.point));
        for (const Stretch& lost : lostBetween(own, pieces)) {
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
    std::vector<Stretch> coversOf(const Line& line, double length) const
    {
        const Point direction{(line.end.x - line.start.x) / length, (line.end.y - line.start.y) / length};
        const double angle = directionAngle(line.start, line.end);
        const int centre = cellOf(angle);
        std::vector<Stretch> covers;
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
                   std::vector<Stretch>& covers) const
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

    static Stretch along(Point origin, Point direction, const Line& kept)
    {
        const StretchEnd start{dot(direction, minus(kept.start, origin)), kept.start, 0};
        const StretchEnd end{dot(direction, minus(kept.end, origin)), kept.end, 0};
        return start.at <= end.at ? Stretch{start, end} : Stretch{end, start};
    }

    double m_tolerance;
    int m_cells;
    double m_cellWidth;
    double m_rowWidth = 1; // hundredths of offset
    std::vector<Kept> m_kept;
    std::unordered_map<int, Cell> m_byDirection;
};

LineOverlaps::LineOverlaps(double tolerance) : m_index(std::make_unique<Index>(tolerance)) {}

LineOverlaps::~LineOverlaps() = default;

DuplicateOutcome LineOverlaps::take(const Line& line, const std::string& body)
{
    return m_index->take(line, body);
}

} // namespace dxfcut
