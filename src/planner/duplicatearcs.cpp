// Arcs of a layer that lie on one another on one circle, each cut only where no arc taken before it cuts.
#include "duplicatearcs.h"

#include "circlegrid.h"
#include "extrusion.h"
#include "numbertext.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dxfcut {
namespace {

constexpr double kPi = std::numbers::pi;

std::string arcBody(Point centre, double radius, const Stretch& piece)
{
    const StretchEnd& start = piece.low;
    const StretchEnd& end = piece.high;
    return "ARC " + numberText(centre.x) + "," + numberText(centre.y) + "," + numberText(radius) + "," +
           numberText(wholeTurnAngle(start.angle)) + "," + numberText(wholeTurnAngle(end.angle)) + "," +
           numberText(end.point.x) + "," + numberText(end.point.y) + "," + numberText(start.point.x) + "," +
           numberText(start.point.y);
}

} // namespace

// The arcs kept so far, by centre and radius. Along an arc, stretches are counted in degrees from its
// start angle, counter-clockwise; an arc that runs over 0 degrees covers from its start round to its end.
class ArcOverlaps::Index {
public:
    explicit Index(double tolerance) : m_tolerance(tolerance), m_grid(tolerance) {}

    DuplicateOutcome take(const ArcRecord& arc, const std::string& body)
    {
        const double sweep = std::min(arc.sweep(), 360.0);
        if (!(sweep > 0) || !(arc.radius > 0))
            return {{body}, {}, 0, true};
        const Stretch own{{0, arc.atStartAngle, arc.startAngle}, {sweep, arc.atEndAngle, arc.endAngle}};
        const double start = wholeTurnAngle(arc.startAngle);
        const double least = m_tolerance / arc.radius * 180 / kPi;
        const std::vector<Stretch> pieces = uncovered(own, coversOf(arc, start), least);
        for (const Stretch& piece : pieces)
            keep(arc, start, piece);
        if (keptWhole(own, pieces))
            return {{body}, {}, 0, true};
        DuplicateOutcome outcome;
        for (const Stretch& piece : pieces)
            outcome.bodies.push_back(arcBody(arc.centre, arc.radius, piece));
        for (const Stretch& lost : lostBetween(own, pieces)) {
            outcome.removed.push_back(
                Arc{arc.centre, arc.radius, wholeTurnAngle(lost.low.angle), wholeTurnAngle(lost.high.angle)});
            outcome.saved += arc.radius * lost.length() * kPi / 180;
        }
        return outcome;
    }

private:
    struct Kept {
        Point centre;
        double radius = 0;
        double start = 0; // degrees in [0, 360)
        Stretch span;     // from 0 to its sweep
    };

    void keep(const ArcRecord& arc, double start, const Stretch& piece)
    {
        const double pieceStart = wholeTurnAngle(start + piece.low.at);
        Stretch span = piece;
        span.high.at = piece.length();
        span.low.at = 0;
        m_grid.add(arc.centre, arc.radius, static_cast<int>(m_kept.size()));
        m_kept.push_back({arc.centre, arc.radius, pieceStart, span});
    }

    std::vector<Stretch> coversOf(const ArcRecord& arc, double start) const
    {
        std::vector<Stretch> covers;
        m_grid.near(arc.centre, arc.radius, [&](int item) {
            const Kept& kept = m_kept[static_cast<std::size_t>(item)];
            if (!m_grid.same(arc.centre, arc.radius, kept.centre, kept.radius))
                return;
            // Where the kept arc starts, seen from this one's start; it also covers the turn before.
            const double from = wholeTurnAngle(kept.start - start);
            for (const double turn : {0.0, -360.0}) {
                Stretch cover = kept.span;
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

ArcOverlaps::ArcOverlaps(double tolerance) : m_index(std::make_unique<Index>(tolerance)) {}

ArcOverlaps::~ArcOverlaps() = default;

DuplicateOutcome ArcOverlaps::take(const ArcRecord& arc, const std::string& body)
{
    return m_index->take(arc, body);
}

} // namespace dxfcut
