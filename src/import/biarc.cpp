// Curves turned into arcs and lines within a chord tolerance, marching along each with arcs and biarcs.
#include "biarc.h"

#include "angles.h"
#include "arcpiece.h"
#include "bulge.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <span>
#include <utility>
#include <variant>

namespace dxfcut {
namespace {

constexpr int kSamples = 24; // points of the curve a span's fit is measured at, besides its ends
// Of a smooth span: a step this small is far under any tolerance, and is taken as its chord.
constexpr double kSmallestStep = 1e-12;
// More pieces than a working list holds records: fitting stops, and the curve writes none.
constexpr std::size_t kMostPieces = 32768;
constexpr double kStraight = 0.01; // of the tolerance: a span this close to its chord is a LINE
constexpr double kInfinite = std::numeric_limits<double>::infinity();
// The search for a step's longest arc: an arc whose deviation reaches this part of the tolerance is long
// enough, as is the longest that fits once the shortest that does not is within this factor of it, or after
// this many more trials. The cube rule aims at this part of the tolerance, and grows or shrinks a trial's
// step within these factors.
constexpr double kNearEnough = 0.6;
constexpr double kCloseEnough = 1.15;
constexpr int kMostRounds = 8;
constexpr double kAim = 0.85;
constexpr double kLeastGrowth = 1.1;
constexpr double kMostGrowth = 4;
constexpr double kLeastShrink = 0.9;
constexpr double kMostShrink = 0.2;
// The first trial of the next step, from the length of this one.
constexpr double kNextLeast = 0.5;
constexpr double kNextMost = 2;
// A measure stops this many tolerances off.
constexpr double kFarOff = 1.5;
// A biarc is tried over this many times an arc's step, where it saves a piece.
constexpr double kBiarcReach = 2.5;

// The curve at evenly spaced parameters of [first, last], its ends as the fit has them, each point worked out
// only when it is first asked for: a fit that fails is mostly told so by its first few points.
class Samples {
public:
    Samples(const PlaneCurve& curve, double first, double last, Point from, Point to)
        : m_curve(&curve), m_first(first), m_last(last)
    {
        m_points[0] = from;
        m_points[kSamples] = to;
        m_known[0] = m_known[kSamples] = true;
        m_finite = std::isfinite(from.x) && std::isfinite(from.y) && std::isfinite(to.x) && std::isfinite(to.y);
    }

    Point operator[](std::size_t index)
    {
        if (!m_known[index]) {
            m_points[index] = m_curve->pointAt(m_first + (m_last - m_first) * static_cast<double>(index) / kSamples);
            m_known[index] = true;
            m_finite = m_finite && std::isfinite(m_points[index].x) && std::isfinite(m_points[index].y);
        }
        return m_points[index];
    }
    Point front() const { return m_points[0]; }
    Point back() const { return m_points[kSamples]; }
    // False once a point that is not finite has been worked out.
    bool finite() const { return m_finite; }

private:
    const PlaneCurve* m_curve;
    double m_first;
    double m_last;
    std::array<Point, kSamples + 1> m_points{};
    std::array<bool, kSamples + 1> m_known{};
    bool m_finite = true;
};

// The samples in an order that spreads them over the span from the start: the middle, the quarters, the
// eighths, then the rest.
constexpr std::array<std::size_t, kSamples + 1> kSpreadOrder = {0, 24, 12, 6,  18, 3,  9,  15, 21, 1,  2,  4, 5,
                                                                7, 8,  10, 11, 13, 14, 16, 17, 19, 20, 22, 23};

// The ends, the middle, the quarters and the eighths: enough to tell how far an arc through the ends and the
// middle is off a smooth curve, whose deviation from it changes little between them.
constexpr std::size_t kCoarseSamples = 9;

// Where the spread order leaves the ends behind, which every fit starts and ends on exactly, and then the
// middle, which an arc through it passes through.
constexpr std::size_t kPastEnds = 2;
constexpr std::size_t kPastMiddle = 3;

// How far the samples of the curve lie from the nearest of the pieces; once past `enough`, no further; the
// samples from `first` to before `last` of the spread order only.
double curveOffPieces(std::span<const ArcPiece> pieces, Samples& samples, double enough = kInfinite,
                      std::size_t first = 0, std::size_t last = kSpreadOrder.size())
{
    double largest = 0;
    for (std::size_t order = first; order < last; ++order) {
        const Point sample = samples[kSpreadOrder[order]];
        double nearest = kInfinite;
        for (const ArcPiece& piece : pieces)
            nearest = std::min(nearest, distanceTo(piece, sample));
        largest = std::max(largest, nearest);
        if (!(largest <= enough))
            break;
    }
    return samples.finite() ? largest : kInfinite;
}

// The other way: the middle of a piece must lie on the curve too, or it could swing wide between the samples.
// Its distance to the nearest chord of the samples, looked for from the middle of the span outwards; once one
// lies within `within`, the search stops with that one, which a caller that keeps the larger of the two
// cannot tell from the nearest.
double pieceOffCurve(const ArcPiece& piece, Samples& samples, double within = 0)
{
    const Point middle = middleOf(piece);
    double nearest = kInfinite;
    for (std::size_t offset = 0; offset < kSamples && !(nearest <= within); ++offset) {
        // The chords kSamples / 2, then the ones either side of it in turn, to the first and the last.
        const std::size_t index = offset % 2 == 0 ? kSamples / 2 + offset / 2 + 1 : kSamples / 2 - offset / 2;
        nearest = std::min(nearest, distanceToSegment(middle, samples[index - 1], samples[index]));
    }
    return samples.finite() ? nearest : kInfinite;
}

// The largest distance between the pieces and the curve's samples, from the `first` of the spread order on,
// and at least `known`; a fit that leaves `enough` is told so as soon as that is certain, with some distance
// above `enough`.
double deviation(std::span<const ArcPiece> pieces, Samples& samples, double enough = kInfinite, std::size_t first = 0,
                 double known = 0)
{
    double largest = known;
    if (largest <= enough)
        largest = std::max(largest, curveOffPieces(pieces, samples, enough, first));
    for (const ArcPiece& piece : pieces)
        if (largest <= enough)
            largest = std::max(largest, pieceOffCurve(piece, samples, largest));
    return std::isfinite(largest) ? largest : kInfinite;
}

class Fitter {
public:
    Fitter(const PlaneCurve& curve, double tolerance) : m_curve(curve), m_tolerance(tolerance) {}

    std::vector<ArcPiece> fit()
    {
        const std::vector<double> bounds = m_curve.smoothSpans();
        Point from = m_curve.startPoint();
        for (std::size_t index = 1; index < bounds.size(); ++index) {
            const bool lastSpan = index + 1 == bounds.size();
            const Point to = lastSpan ? m_curve.endPoint() : m_curve.pointAt(bounds[index]);
            fitSmoothSpan(bounds[index - 1], bounds[index], from, to);
            from = to;
        }
        if (!m_failed)
            mergeShortPieces();
        return m_pieces;
    }

    // Not finite when a point of the curve was not, or the pieces ran past what a list holds.
    double largestDeviation() const { return m_failed ? kInfinite : m_largestDeviation; }

private:
    Point tangentAt(double parameter, bool fromBelow, Point fallback) const
    {
        const Point derivative = m_curve.derivativeAt(parameter, fromBelow);
        return unitDirection(usableDirection(derivative) ? derivative : fallback);
    }

    // The pieces of one step of the march: one arc or line, or the two arcs of a biarc.
    struct Trial {
        bool fits = false;
        double found = kInfinite; // the deviation measured, or a lower bound of it where it was too large
        double end = 0;
        Point stop;
        std::array<ArcPiece, 2> pieces{};
        std::size_t count = 0;
        bool smallest = false;          // taken whatever it measures
        std::optional<Samples> samples; // of an arc measured at the coarse samples only
    };

    void accept(const Trial& trial, double first)
    {
        for (std::size_t index = 0; index < trial.count; ++index) {
            ArcPiece piece = trial.pieces[index];
            piece.first = first;
            piece.last = trial.end;
            m_pieces.push_back(piece);
        }
        m_largestDeviation = std::max(m_largestDeviation, trial.found);
    }

    // Marches along the span: each step the longest one arc (or line) that stays within the tolerance, found
    // by a few trials, or a biarc where that reaches more than twice as far.
    void fitSmoothSpan(double first, double last, Point from, Point to)
    {
        double at = first;
        double step = last - first;
        Point start = from;
        while (at < last && !m_failed) {
            if (m_pieces.size() >= kMostPieces) {
                m_failed = true;
                return;
            }
            Trial trial = longestArc(first, last, at, start, to, step);
            if (m_failed)
                return;
            const double reach = trial.end - at;
            if (trial.end < last) {
                Trial two = biarcOver(first, last, at, start, to, at + kBiarcReach * reach);
                if (m_failed)
                    return;
                if (two.fits)
                    trial = two;
            }
            accept(trial, at);
            // The next step starts from this one's length, aimed nearer the tolerance by the cube rule.
            step = (trial.end - at) * growth(trial.found, kNextLeast, kNextMost);
            at = trial.end;
            start = trial.stop;
        }
    }

    // The deviation of an arc grows about as the cube of its length: the factor of the length that would
    // just reach the aimed part of the tolerance, within [least, most].
    double growth(double found, double least, double most) const
    {
        if (!(found > 0))
            return most;
        return std::clamp(std::cbrt(kAim * m_tolerance / found), least, most);
    }

    // The end of a step of `length` from `at`: the span's end where what would be left is small.
    static double endOf(double at, double length, double last, bool roundUp)
    {
        const double end = at + length;
        if (!(end < last) || (roundUp && last - end < length / 4))
            return last;
        return end;
    }

    // Trials of one arc from `at` with the step grown or shrunk by the cube rule from what each measured,
    // until one fits and is near the tolerance, or the longest that fits lies close under the shortest that
    // does not.
    Trial longestArc(double first, double last, double at, Point start, Point to, double step)
    {
        Trial good;
        double goodLength = 0;
        double badLength = kInfinite;
        double length = step;
        for (int round = 0;; ++round) {
            const double end = endOf(at, length, last, last - at < badLength);
            const bool smallest = (end - at) <= (last - first) * kSmallestStep;
            Trial trial = arcOver(at, end, start, end == last ? to : m_curve.pointAt(end), smallest);
            if (m_failed)
                return trial;
            bool done = false;
            if (trial.fits) {
                good = std::move(trial);
                goodLength = end - at;
                done = end == last || good.found >= kNearEnough * m_tolerance || round >= kMostRounds;
                length = goodLength * growth(good.found, kLeastGrowth, kMostGrowth);
            } else {
                badLength = std::min(badLength, end - at);
                done = good.fits && (badLength <= goodLength * kCloseEnough || round >= kMostRounds);
                length = (end - at) * growth(trial.found, kMostShrink, kLeastShrink);
            }
            if (done) {
                // The coarse samples found it within the tolerance: every sample must.
                if (confirmed(good))
                    return good;
                if (m_failed)
                    return good;
                badLength = goodLength;
                length = goodLength * growth(good.found, kMostShrink, kLeastShrink);
                good = Trial{};
                goodLength = 0;
            }
            // Between the longest that fitted and the shortest that did not, or halfway when the rule leaves.
            if (good.fits && !(length > goodLength && length < badLength))
                length = (goodLength + badLength) / 2;
        }
    }

    // The arc of a trial measured at every sample, the coarse ones already known.
    bool confirmed(Trial& trial)
    {
        if (trial.smallest || !trial.samples)
            return true;
        const double found =
            deviation({trial.pieces.data(), 1}, *trial.samples, m_tolerance, kCoarseSamples, trial.found);
        if (failedOn(*trial.samples))
            return false;
        trial.found = found;
        trial.fits = found <= m_tolerance;
        return trial.fits;
    }

    // One piece over [first, last]: a LINE where the curve keeps to its chord, else the arc through the
    // piece's ends and middle. The smallest step takes the chord whatever it is, so that the march always ends.
    Trial arcOver(double first, double last, Point from, Point to, bool smallest)
    {
        Trial trial;
        trial.end = last;
        trial.stop = to;
        trial.count = 1;
        Samples samples(m_curve, first, last, from, to);
        if (failedOn(samples))
            return trial;
        const ArcPiece chord = straightPiece(from, to);
        // A span that comes back to where it started is no chord, however close its ends.
        const bool closeEnds = distance(from, to) <= m_tolerance;
        const double offChord =
            deviation({&chord, 1}, samples, closeEnds || smallest ? kInfinite : kStraight * m_tolerance, kPastEnds);
        const bool closesOnItself = closeEnds && offChord > m_tolerance;
        if (failedOn(samples))
            return trial;
        trial.smallest = smallest;
        if (smallest || (offChord <= kStraight * m_tolerance && !closesOnItself)) {
            trial.fits = true;
            trial.found = offChord;
            trial.pieces[0] = chord;
            return trial;
        }
        if (closesOnItself)
            return trial;
        trial.pieces[0] = arcThrough(from, samples[kSamples / 2], to);
        // Far past the tolerance the measure stops: a lower bound there still shrinks the next step enough.
        trial.found =
            curveOffPieces({trial.pieces.data(), 1}, samples, kFarOff * m_tolerance, kPastMiddle, kCoarseSamples);
        trial.fits = !failedOn(samples) && trial.found <= m_tolerance;
        trial.samples = samples;
        return trial;
    }

    // A point of the curve that is not finite ends the fit: the curve writes nothing.
    bool failedOn(const Samples& samples)
    {
        m_failed = m_failed || !samples.finite();
        return m_failed;
    }

    // The biarc tangent to the curve at both ends of [at, end] (the span's end where the step would pass it).
    Trial biarcOver(double first, double last, double at, Point from, Point to, double end)
    {
        Trial trial;
        trial.end = endOf(at, end - at, last, true);
        trial.stop = trial.end == last ? to : m_curve.pointAt(trial.end);
        trial.count = 2;
        Samples samples(m_curve, at, trial.end, from, trial.stop);
        if (failedOn(samples) || (trial.end - at) <= (last - first) * kSmallestStep)
            return trial;
        const Point stop = trial.stop;
        if (!usableDirection(difference(samples[1], from)) || !usableDirection(difference(stop, samples[kSamples - 1])))
            return trial;
        const Point startTangent = tangentAt(at, false, difference(samples[1], from));
        const Point endTangent = tangentAt(trial.end, true, difference(stop, samples[kSamples - 1]));
        const auto arcs = biarc(from, startTangent, stop, endTangent);
        if (failedOn(samples) || !arcs)
            return trial;
        trial.pieces = {arcs->first, reversed(arcs->second)};
        if (pieceLength(trial.pieces[0]) < m_tolerance || pieceLength(trial.pieces[1]) < m_tolerance)
            return trial;
        trial.found = deviation(trial.pieces, samples, m_tolerance, kPastEnds);
        trial.fits = !failedOn(samples) && trial.found <= m_tolerance;
        return trial;
    }

    void mergeShortPieces()
    {
        std::size_t index = 0;
        while (m_pieces.size() > 1 && index < m_pieces.size()) {
            if (pieceLength(m_pieces[index]) >= m_tolerance) {
                ++index;
                continue;
            }
            // Merged with its shorter neighbour, which moves the curve the least.
            std::size_t first = index;
            if (index + 1 == m_pieces.size() ||
                (index > 0 && pieceLength(m_pieces[index - 1]) < pieceLength(m_pieces[index + 1])))
                first = index - 1;
            const ArcPiece& a = m_pieces[first];
            const ArcPiece& b = m_pieces[first + 1];
            // Through the middle of the longer one, which the short one barely moves.
            ArcPiece merged = arcThrough(a.from, middleOf(pieceLength(a) >= pieceLength(b) ? a : b), b.to);
            merged.first = a.first;
            merged.last = b.last;
            Samples samples(m_curve, merged.first, merged.last, m_curve.pointAt(merged.first),
                            m_curve.pointAt(merged.last));
            m_pieces[first] = merged;
            m_pieces.erase(m_pieces.begin() + static_cast<std::ptrdiff_t>(first) + 1);
            m_largestDeviation = std::max(m_largestDeviation, mergedDeviation(first, samples));
            index = first;
        }
    }

    // The pieces of a biarc share their span's parameters: the curve over the merged piece's span is measured
    // against every piece that shares some of it.
    double mergedDeviation(std::size_t merged, Samples& samples) const
    {
        const ArcPiece& piece = m_pieces[merged];
        std::vector<ArcPiece> sharing;
        for (const ArcPiece& other : m_pieces)
            if (other.last > piece.first && other.first < piece.last)
                sharing.push_back(other);
        const double off = curveOffPieces(sharing, samples);
        const double found = std::max(off, pieceOffCurve(piece, samples, off));
        return std::isfinite(found) ? found : kInfinite;
    }

    const PlaneCurve& m_curve;
    double m_tolerance;
    std::vector<ArcPiece> m_pieces;
    double m_largestDeviation = 0;
    bool m_failed = false;
};

// Within rounding of the point the next piece starts from, far inside the 0.01 at which the chaining joins.
bool lands(Point computed, Point joint)
{
    const double allowed = 1e-9 * (1 + std::max(std::fabs(joint.x), std::fabs(joint.y)));
    return std::fabs(computed.x - joint.x) <= allowed && std::fabs(computed.y - joint.y) <= allowed;
}

// An ARC runs counter-clockwise from its start angle, so a clockwise piece is written from its far end. Its
// record computes its end points from the centre and the angles: an arc whose computed ends would not land on
// the joints (a huge radius) is the LINE between them.
Shape shapeOf(const ArcPiece& piece)
{
    if (piece.straight)
        return lineShape(piece.from, piece.to);
    const bool counterClockwise = piece.sweep > 0;
    const Point first = counterClockwise ? piece.from : piece.to;
    const Point second = counterClockwise ? piece.to : piece.from;
    const Arc arc{piece.centre, piece.radius, directionDegrees(first.x - piece.centre.x, first.y - piece.centre.y),
                  directionDegrees(second.x - piece.centre.x, second.y - piece.centre.y)};
    if (!lands(PointAtAngle(arc.centre.x, arc.centre.y, arc.radius, arc.startAngle), first) ||
        !lands(PointAtAngle(arc.centre.x, arc.centre.y, arc.radius, arc.endAngle), second))
        return lineShape(piece.from, piece.to);
    Shape shape;
    shape.geometry = arc;
    return shape;
}

} // namespace

CurveFit fitArcs(const PlaneCurve& curve, double tolerance)
{
    Fitter fitter(curve, tolerance);
    CurveFit result;
    for (const ArcPiece& piece : fitter.fit()) {
        // A curve that closes on itself within the tolerance leaves nothing to cut.
        if (piece.straight && piece.from == piece.to)
            continue;
        result.shapes.push_back(shapeOf(piece));
        ++(std::holds_alternative<Line>(result.shapes.back().geometry) ? result.lines : result.arcs);
    }
    result.largestDeviation = fitter.largestDeviation();
    return result;
}

int uniformArcCount(const PlaneCurve& curve, double tolerance, int most)
{
    const std::vector<double> bounds = curve.smoothSpans();
    const double first = bounds.front();
    const double last = bounds.back();
    for (int count = 1; count <= most; ++count) {
        bool within = true;
        for (int index = 0; index < count && within; ++index) {
            const double from = first + (last - first) * index / count;
            const double to = first + (last - first) * (index + 1) / count;
            const Point start = index == 0 ? curve.startPoint() : curve.pointAt(from);
            const Point end = index + 1 == count ? curve.endPoint() : curve.pointAt(to);
            const ArcPiece piece = arcThrough(start, curve.pointAt(from + (to - from) / 2), end);
            Samples samples(curve, from, to, start, end);
            within = deviation({&piece, 1}, samples, tolerance) <= tolerance;
        }
        if (within)
            return count;
    }
    return 0;
}

} // namespace dxfcut
