// Whether a lead keeps clear of a layer's contours: every piece of every figure, found through a grid.
#include "leadclearance.h"

#include <algorithm>
#include <cmath>

namespace dxfcut {
namespace {

// However far out a drawing reaches, its longest side spans at most this many cells.
constexpr double kMostCellsPerSide = 256;

// Every point a touch is measured from or to: a line's between its ends, an arc's on its circle or at one
// of its written ends, whatever its angles say.
Bounds reachOf(const Segment& piece)
{
    if (const ArcRecord* arc = std::get_if<ArcRecord>(&piece)) {
        Bounds reach = Circle{arc->centre, std::fabs(arc->radius)}.bounds();
        reach.include(arc->atStartAngle);
        reach.include(arc->atEndAngle);
        return reach;
    }
    const Line& line = std::get<Line>(piece);
    Bounds reach = Bounds::around(line.start);
    reach.include(line.end);
    return reach;
}

bool apart(const Bounds& a, const Bounds& b, double gap)
{
    return a.low.x > b.high.x + gap || b.low.x > a.high.x + gap || a.low.y > b.high.y + gap || b.low.y > a.high.y + gap;
}

// Past the rounding of every point and distance a touch test works out on a drawing of this reach, by far.
constexpr double kClearSlack = 1e-5;
constexpr double kPlainReach = 1e7;

bool plain(Point point)
{
    return std::fabs(point.x) < kPlainReach && std::fabs(point.y) < kPlainReach;
}

double crossOf(Point a, Point b)
{
    return a.x * b.y - a.y * b.x;
}

Point minus(Point a, Point b)
{
    return {a.x - b.x, a.y - b.y};
}

double squaredLength(Point vector)
{
    return vector.x * vector.x + vector.y * vector.y;
}

// Squares are compared where distances would be: the slack dwarfs the difference in their rounding.
double squaredDistanceToLead(Point point, Point from, Point to)
{
    const Point along = minus(to, from);
    const double squared = squaredLength(along);
    const double t = squared > 0
                         ? std::clamp(((point.x - from.x) * along.x + (point.y - from.y) * along.y) / squared, 0.0, 1.0)
                         : 0.0;
    return squaredLength(minus(point, {from.x + t * along.x, from.y + t * along.y}));
}

// Whether every point of a straight lead lies farther than a touch (and the slack) from the piece, leaving
// out those within four touches of where the lead meets its own contour. Then no place the touch test
// would look at touches, wherever it looks; false where that is not shown, and the touch test decides.
// A straight lead off a line keeps apart from its carrier by a distance that grows along it; one off a
// circle stays inside or outside the circle, which it does where both its ends do and its nearest
// point to the centre does.
bool shownClear(const Line& lead, const Segment& piece, bool own, Point start, double tolerance)
{
    Point from = lead.start;
    Point to = lead.end;
    if (!plain(from) || !plain(to))
        return false;
    if (own) {
        if (start == lead.end)
            std::swap(from, to);
        else if (!(start == lead.start))
            return false;
        const double skipped = 4 * tolerance - kClearSlack;
        const double length = std::sqrt(squaredLength(minus(to, from)));
        if (!(skipped > 0) || !(length > skipped))
            return false;
        const double t = skipped / length;
        from = {from.x + t * (to.x - from.x), from.y + t * (to.y - from.y)};
    }
    const double needed = tolerance + kClearSlack;
    if (const Line* line = std::get_if<Line>(&piece)) {
        if (!plain(line->start) || !plain(line->end))
            return false;
        const Point along = minus(line->end, line->start);
        const double length = std::sqrt(squaredLength(along));
        if (!(length > 0))
            return false;
        const double fromSide = crossOf(along, minus(from, line->start)) / length;
        const double toSide = crossOf(along, minus(to, line->start)) / length;
        return (fromSide > needed && toSide > needed) || (fromSide < -needed && toSide < -needed);
    }
    const ArcRecord& arc = std::get<ArcRecord>(piece);
    if (!plain(arc.centre) || !plain(arc.atStartAngle) || !plain(arc.atEndAngle) ||
        !(arc.radius > 0 && arc.radius < kPlainReach))
        return false;
    const double farthest = std::max(squaredLength(minus(from, arc.centre)), squaredLength(minus(to, arc.centre)));
    const double nearest = squaredDistanceToLead(arc.centre, from, to);
    const double within = arc.radius - needed;
    const double beyond = arc.radius + needed;
    const bool offCircle = (within > 0 && farthest < within * within) || nearest > beyond * beyond;
    const double apartEnough = needed * needed;
    return offCircle && squaredDistanceToLead(arc.atStartAngle, from, to) > apartEnough &&
           (arc.atEndAngle == arc.atStartAngle || squaredDistanceToLead(arc.atEndAngle, from, to) > apartEnough);
}

} // namespace

LeadClearance::LeadClearance(const std::vector<Figure>& figures, double reach, double tolerance)
    : m_figures(figures), m_tolerance(tolerance)
{
    if (figures.empty())
        return;
    Bounds all = figures.front().bounds;
    for (const Figure& figure : figures)
        all.include(figure.bounds);
    const double side = std::max(all.high.x - all.low.x, all.high.y - all.low.y);
    m_cell = std::max({2 * reach, side / kMostCellsPerSide, 1.0});
    m_perCell = 1 / m_cell;
    m_lowColumn = cellOf(all.low.x);
    m_lowRow = cellOf(all.low.y);
    m_columns = cellOf(all.high.x) - m_lowColumn + 1;
    m_rows = cellOf(all.high.y) - m_lowRow + 1;
    const auto cells = static_cast<std::size_t>(m_columns * m_rows);
    // The cells of every piece's box, found once; counted, then filled: every cell's pieces in one list, with
    // no list of its own.
    struct Span {
        long firstRow, lastRow, firstColumn, lastColumn;
    };
    std::size_t pieces = 0;
    for (const Figure& figure : figures)
        pieces += figure.pieceBounds.size();
    std::vector<Span> spans;
    spans.reserve(pieces);
    m_cellStart.assign(cells + 2, 0);
    for (const Figure& figure : figures) {
        for (const Bounds& box : figure.pieceBounds) {
            const Span span{cellOf(box.low.y) - m_lowRow, cellOf(box.high.y) - m_lowRow,
                            cellOf(box.low.x) - m_lowColumn, cellOf(box.high.x) - m_lowColumn};
            spans.push_back(span);
            for (long row = span.firstRow; row <= span.lastRow; ++row) {
                for (long column = span.firstColumn; column <= span.lastColumn; ++column)
                    ++m_cellStart[static_cast<std::size_t>(row * m_columns + column) + 2];
            }
        }
    }
    for (std::size_t cell = 2; cell < cells + 2; ++cell)
        m_cellStart[cell] += m_cellStart[cell - 1];
    m_pieces.resize(m_cellStart[cells + 1]);
    // Counted one place up, m_cellStart[cell + 1] is where the cell's pieces start, and it moves to their end
    // (the next cell's start) as they are placed: in the end m_cellStart[cell] is where they start.
    std::size_t at = 0;
    for (std::size_t figure = 0; figure < figures.size(); ++figure) {
        for (std::size_t piece = 0; piece < figures[figure].pieceBounds.size(); ++piece, ++at) {
            const Span& span = spans[at];
            for (long row = span.firstRow; row <= span.lastRow; ++row) {
                for (long column = span.firstColumn; column <= span.lastColumn; ++column) {
                    std::size_t& end = m_cellStart[static_cast<std::size_t>(row * m_columns + column) + 1];
                    m_pieces[end++] = {static_cast<int>(figure), static_cast<int>(piece)};
                }
            }
        }
    }
    m_cellStart.pop_back();
    m_firstPiece.reserve(figures.size());
    std::size_t first = 0;
    for (const Figure& figure : figures) {
        m_firstPiece.push_back(first);
        first += figure.pieceBounds.size();
    }
    m_seen.assign(pieces, -1);
}

long LeadClearance::cellOf(double value) const
{
    // Any cell numbering that never decreases along an axis finds every piece near a lead, as long as the
    // grid and its queries number alike: a product stands for the quotient, and the floor is taken by hand.
    const double scaled = value * m_perCell;
    // Within the grid's reach (which no NaN is), the one test does for all three below.
    if (scaled > -1e9 && scaled < 1e9) {
        const auto truncated = static_cast<long>(scaled);
        return scaled < static_cast<double>(truncated) ? truncated - 1 : truncated;
    }
    if (std::isnan(scaled))
        return static_cast<long>(std::clamp(std::floor(value / m_cell), -1e9, 1e9));
    if (!(scaled > -1e9))
        return -1000000000L;
    return 1000000000L;
}

bool LeadClearance::clear(const Segment& lead, int own, Point start)
{
    ++m_query;
    const Bounds box = pieceBounds(lead);
    const double slack = 2 * m_tolerance;
    // A piece that keeps farther than a touch from every point of the lead cannot touch it; the margin past
    // the touch covers the rounding of the points worked out along them.
    // A straight lead reaches no farther than its box.
    const Bounds leadReach = std::holds_alternative<Line>(lead) ? box : reachOf(lead);
    const double farthest = std::max({std::fabs(leadReach.low.x), std::fabs(leadReach.low.y),
                                      std::fabs(leadReach.high.x), std::fabs(leadReach.high.y)});
    const double gap = slack + 1e-9 * (1 + farthest);
    // Only the cells of the grid hold pieces: those of the lead's box beyond it hold none.
    const long firstRow = std::max(cellOf(box.low.y - slack), m_lowRow);
    const long lastRow = std::min(cellOf(box.high.y + slack), m_lowRow + m_rows - 1);
    const long firstColumn = std::max(cellOf(box.low.x - slack), m_lowColumn);
    const long lastColumn = std::min(cellOf(box.high.x + slack), m_lowColumn + m_columns - 1);
    for (long row = firstRow; row <= lastRow; ++row) {
        for (long column = firstColumn; column <= lastColumn; ++column) {
            const auto cell = static_cast<std::size_t>((row - m_lowRow) * m_columns + column - m_lowColumn);
            for (std::size_t at = m_cellStart[cell]; at < m_cellStart[cell + 1]; ++at) {
                const PieceOf& listed = m_pieces[at];
                int& seen = m_seen[m_firstPiece[static_cast<std::size_t>(listed.figure)] +
                                   static_cast<std::size_t>(listed.piece)];
                if (seen == m_query)
                    continue;
                seen = m_query;
                const Segment& piece =
                    m_figures[static_cast<std::size_t>(listed.figure)].contour[static_cast<std::size_t>(listed.piece)];
                if (apart(leadReach, reachOf(piece), gap))
                    continue;
                const bool ownPiece = listed.figure == own;
                if (const Line* line = std::get_if<Line>(&lead);
                    line && shownClear(*line, piece, ownPiece, start, m_tolerance))
                    continue;
                if (touches(lead, piece, ownPiece, start))
                    return false;
            }
        }
    }
    return true;
}

// The nearest approach of two pieces lies at an end of one of them, where their carriers meet, or where one
// passes nearest to the other's centre: the lead is looked at in exactly those places.
bool LeadClearance::touches(const Segment& lead, const Segment& piece, bool own, Point start)
{
    m_fractions.assign({0.0, 1.0});
    appendMeetings(lead, piece, m_tolerance, m_fractions);
    for (const double fraction : m_fractions) {
        const Point point = pointAlong(lead, fraction);
        if (own && distance(point, start) <= 4 * m_tolerance)
            continue; // where the lead meets its own contour
        if (distanceTo(point, piece) <= m_tolerance)
            return true;
    }
    return false;
}

} // namespace dxfcut
