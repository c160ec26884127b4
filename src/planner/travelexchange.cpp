// Shortening a cutting order by exchanging pairs of travels: runs of the order are cut the other way.
#include "travelexchange.h"

#include "entrychoice.h"
#include "entrygrid.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>

namespace dxfcut {
namespace {

// A run longer than this is never reversed as a whole: nearby figures sit close in the order anyway.
constexpr std::size_t kLongestRun = 1000;
// About a second of work; the nearest-start order is already good, this only polishes it.
constexpr double kMoveBudget = 1e7;
constexpr int kRounds = 4;
// Moving runs of up to this many figures elsewhere, each next to one of its nearest figures.
constexpr std::size_t kLongestMovedRun = 3;
constexpr int kNeighbours = 8;
// A small layer, where every move is cheap: each figure's neighbours are many, and the rounds go on while
// they shorten the travel (the budgets still bound them).
constexpr std::size_t kSmallLayer = 200;
constexpr int kSmallLayerNeighbours = 32;
constexpr int kSmallLayerRounds = 32;
// Figures passed over by the moves made, and moves tried, together: about as much again as the reversals.
constexpr double kShiftBudget = 2e6;
// Shorter by less than this (hundredths) is no shorter: rounding must not make moves go round in circles.
constexpr double kLeastGain = 1e-6;

// The length of a travel as the moves compare them: the plain root of the squares, which is several times
// quicker than the careful one and as good for telling a shorter order from a longer.
double apart(Point a, Point b)
{
    const double dx = a.x - b.x, dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

class Exchanger {
public:
    Exchanger(const std::vector<Figure>& figures, const std::vector<std::vector<int>>& inside, Point from,
              std::vector<FigureStart>& order);
    bool reverseRuns();
    bool moveJoints();
    bool moveRuns();
    void moveJointsAround(std::size_t position);

private:
    // Where a run may go: between the placements at `gap` and `gap + 1`; -1 is before the first.
    struct Insertion {
        std::ptrdiff_t gap = 0;
        bool reversed = false;
        int joint = -1; // a lone closed chain's new start, -1 to keep it
        double gain = 0;
    };
    void findNeighbours();
    double removalGain(std::size_t first, std::size_t last) const;
    void tryGap(std::size_t first, std::size_t last, std::ptrdiff_t gap, Insertion& best) const;
    bool mayMove(std::size_t first, std::size_t last, std::ptrdiff_t gap, bool reversed) const;
    void shift(std::size_t first, std::size_t last, const Insertion& to);
    Point entry(std::size_t position) const;
    Point exit(std::size_t position) const;
    Point before(std::size_t position) const { return position == 0 ? m_from : exit(position - 1); }
    bool insideRun(std::size_t first, std::size_t last) const;
    void reverse(std::size_t first, std::size_t last);
    bool moveJoint(std::size_t position);

    const std::vector<Figure>& m_figures;
    const std::vector<std::vector<int>>& m_inside;
    Point m_from;
    std::vector<FigureStart>& m_order;
    std::vector<std::size_t> m_position;     // of each figure in the order
    std::vector<std::vector<int>> m_holders; // for each figure, those it lies inside
    std::vector<std::vector<int>> m_neighbours;
    double m_budget = kMoveBudget;
    double m_shiftBudget = kShiftBudget;
    int m_neighbourCount = kNeighbours;
};

Exchanger::Exchanger(const std::vector<Figure>& figures, const std::vector<std::vector<int>>& inside, Point from,
                     std::vector<FigureStart>& order)
    : m_figures(figures), m_inside(inside), m_from(from), m_order(order), m_position(figures.size()),
      m_neighbourCount(figures.size() <= kSmallLayer ? kSmallLayerNeighbours : kNeighbours)
{
    for (std::size_t position = 0; position < order.size(); ++position)
        m_position[static_cast<std::size_t>(order[position].figure)] = position;
    if (!inside.empty()) {
        m_holders.resize(figures.size());
        for (std::size_t outer = 0; outer < inside.size(); ++outer) {
            for (const int inner : inside[outer])
                m_holders[static_cast<std::size_t>(inner)].push_back(static_cast<int>(outer));
        }
    }
}

Point Exchanger::entry(std::size_t position) const
{
    const FigureStart& placed = m_order[position];
    return entryPoint(m_figures[static_cast<std::size_t>(placed.figure)], placed.joint);
}

Point Exchanger::exit(std::size_t position) const
{
    const FigureStart& placed = m_order[position];
    return exitPoint(m_figures[static_cast<std::size_t>(placed.figure)], placed.joint);
}

// The figure at `last` holds one that comes at `first` or later: reversing the run would cut it after.
bool Exchanger::insideRun(std::size_t first, std::size_t last) const
{
    if (m_inside.empty())
        return false;
    const auto& held = m_inside[static_cast<std::size_t>(m_order[last].figure)];
    return std::any_of(held.begin(), held.end(),
                       [&](int figure) { return m_position[static_cast<std::size_t>(figure)] >= first; });
}

void Exchanger::reverse(std::size_t first, std::size_t last)
{
    std::reverse(m_order.begin() + static_cast<std::ptrdiff_t>(first),
                 m_order.begin() + static_cast<std::ptrdiff_t>(last) + 1);
    for (std::size_t position = first; position <= last; ++position) {
        FigureStart& placed = m_order[position];
        if (m_figures[static_cast<std::size_t>(placed.figure)].kind == FigureKind::OpenChain)
            placed.joint = 1 - placed.joint;
        m_position[static_cast<std::size_t>(placed.figure)] = position;
    }
}

// One sweep over every run of up to kLongestRun figures; true when some run was reversed.
bool Exchanger::reverseRuns()
{
    bool shortened = false;
    const std::size_t count = m_order.size();
    for (std::size_t first = 0; first < count && m_budget > 0; ++first) {
        const Point into = before(first);
        const std::size_t lastCandidate = std::min(count - 1, first + kLongestRun);
        for (std::size_t last = first; last <= lastCandidate; ++last) {
            if (insideRun(first, last))
                break; // so is every longer run from `first`
            const std::optional<Point> after = last + 1 < count ? std::optional<Point>(entry(last + 1)) : std::nullopt;
            const double now = apart(into, entry(first)) + (after ? apart(exit(last), *after) : 0);
            const double reversed = apart(into, exit(last)) + (after ? apart(entry(first), *after) : 0);
            if (reversed < now - kLeastGain) {
                reverse(first, last);
                moveJointsAround(first);
                moveJointsAround(last);
                shortened = true;
            }
        }
        m_budget -= static_cast<double>(lastCandidate - first + 1);
    }
    return shortened;
}

// A closed chain at `position` starts at the joint nearest to the travels that reach and leave it.
bool Exchanger::moveJoint(std::size_t position)
{
    if (position >= m_order.size())
        return false;
    FigureStart& placed = m_order[position];
    const Figure& figure = m_figures[static_cast<std::size_t>(placed.figure)];
    if (figure.kind != FigureKind::ClosedChain)
        return false;
    const Point into = before(position);
    const std::optional<Point> after =
        position + 1 < m_order.size() ? std::optional<Point>(entry(position + 1)) : std::nullopt;
    const auto cost = [&](Point joint) { return apart(into, joint) + (after ? apart(joint, *after) : 0); };
    double best = cost(figure.joints[static_cast<std::size_t>(placed.joint)]);
    bool shortened = false;
    for (std::size_t joint = 0; joint < figure.joints.size(); ++joint) {
        const double candidate = cost(figure.joints[joint]);
        if (candidate < best - kLeastGain) {
            best = candidate;
            placed.joint = static_cast<int>(joint);
            shortened = true;
        }
    }
    m_shiftBudget -= static_cast<double>(figure.joints.size());
    return shortened;
}

// The figures on both sides of a travel that a move changed take their best joints again.
void Exchanger::moveJointsAround(std::size_t position)
{
    for (std::size_t near = position == 0 ? 0 : position - 1; near <= position + 1; ++near)
        moveJoint(near);
}

bool Exchanger::moveJoints()
{
    bool shortened = false;
    for (std::size_t position = 0; position < m_order.size(); ++position)
        shortened = moveJoint(position) || shortened;
    return shortened;
}

// For every figure, the figures with the joints nearest to its first joint.
void Exchanger::findNeighbours()
{
    m_neighbours = nearestNeighbours(m_figures, m_from, m_neighbourCount);
    m_shiftBudget -= static_cast<decltype(m_shiftBudget)>(m_figures.size()) * m_neighbourCount;
}

// What taking the run out saves: its two travels, less the one that then joins its neighbours.
double Exchanger::removalGain(std::size_t first, std::size_t last) const
{
    const Point into = before(first);
    if (last + 1 >= m_order.size())
        return apart(into, entry(first));
    return apart(into, entry(first)) + apart(exit(last), entry(last + 1)) - apart(into, entry(last + 1));
}

void Exchanger::tryGap(std::size_t first, std::size_t last, std::ptrdiff_t gap, Insertion& best) const
{
    const std::ptrdiff_t from = static_cast<std::ptrdiff_t>(first), to = static_cast<std::ptrdiff_t>(last);
    if (gap < -1 || gap >= static_cast<std::ptrdiff_t>(m_order.size()) || (gap >= from - 1 && gap <= to))
        return;
    const Point gapStart = gap < 0 ? m_from : exit(static_cast<std::size_t>(gap));
    const std::size_t after = static_cast<std::size_t>(gap + 1);
    const std::optional<Point> gapEnd = after < m_order.size() ? std::optional<Point>(entry(after)) : std::nullopt;
    const double bridged = gapEnd ? apart(gapStart, *gapEnd) : 0;
    const auto cost = [&](Point in, Point out) {
        return apart(gapStart, in) + (gapEnd ? apart(out, *gapEnd) : 0) - bridged;
    };
    const double saved = removalGain(first, last);
    const auto consider = [&](bool reversed, int joint, double added) {
        if (saved - added > best.gain + kLeastGain && mayMove(first, last, gap, reversed))
            best = {gap, reversed, joint, saved - added};
    };
    consider(false, -1, cost(entry(first), exit(last)));
    consider(true, -1, cost(exit(last), entry(first)));
    const Figure& lone = m_figures[static_cast<std::size_t>(m_order[first].figure)];
    if (first == last && lone.kind == FigureKind::ClosedChain) {
        for (std::size_t joint = 0; joint < lone.joints.size(); ++joint)
            consider(false, static_cast<int>(joint), cost(lone.joints[joint], lone.joints[joint]));
    }
}

// Whether the inside rule still holds with the run moved: a run moved later must not pass a figure that
// holds one of it, a run moved earlier not one that it holds, and a run cut backwards must hold none of
// its own figures.
bool Exchanger::mayMove(std::size_t first, std::size_t last, std::ptrdiff_t gap, bool reversed) const
{
    if (m_holders.empty())
        return true;
    const bool later = gap > static_cast<std::ptrdiff_t>(last);
    for (std::size_t position = first; position <= last; ++position) {
        const std::size_t figure = static_cast<std::size_t>(m_order[position].figure);
        for (const int holder : m_holders[figure]) {
            const std::ptrdiff_t at = static_cast<std::ptrdiff_t>(m_position[static_cast<std::size_t>(holder)]);
            if ((later && at > static_cast<std::ptrdiff_t>(last) && at <= gap) ||
                (reversed && at <= static_cast<std::ptrdiff_t>(last)))
                return false;
        }
        if (later)
            continue;
        for (const int inner : m_inside[figure]) {
            if (static_cast<std::ptrdiff_t>(m_position[static_cast<std::size_t>(inner)]) > gap &&
                m_position[static_cast<std::size_t>(inner)] < first)
                return false;
        }
    }
    return true;
}

void Exchanger::shift(std::size_t first, std::size_t last, const Insertion& to)
{
    std::vector<FigureStart> run(m_order.begin() + static_cast<std::ptrdiff_t>(first),
                                 m_order.begin() + static_cast<std::ptrdiff_t>(last) + 1);
    if (to.reversed) {
        std::reverse(run.begin(), run.end());
        for (FigureStart& placed : run) {
            if (m_figures[static_cast<std::size_t>(placed.figure)].kind == FigureKind::OpenChain)
                placed.joint = 1 - placed.joint;
        }
    }
    if (to.joint >= 0)
        run.front().joint = to.joint;
    m_order.erase(m_order.begin() + static_cast<std::ptrdiff_t>(first),
                  m_order.begin() + static_cast<std::ptrdiff_t>(last) + 1);
    const std::ptrdiff_t length = static_cast<std::ptrdiff_t>(run.size());
    const std::ptrdiff_t at = to.gap > static_cast<std::ptrdiff_t>(last) ? to.gap + 1 - length : to.gap + 1;
    m_order.insert(m_order.begin() + at, run.begin(), run.end());
    const std::size_t low = std::min(first, static_cast<std::size_t>(at));
    const std::size_t high = std::max(last, static_cast<std::size_t>(at + length - 1));
    for (std::size_t position = low; position <= high; ++position)
        m_position[static_cast<std::size_t>(m_order[position].figure)] = position;
    m_shiftBudget -= static_cast<double>(high - low + 1);
    moveJointsAround(static_cast<std::size_t>(at));
    moveJointsAround(static_cast<std::size_t>(at + length - 1));
    moveJointsAround(at > static_cast<std::ptrdiff_t>(first) ? first : std::min(last + 1, m_order.size() - 1));
}

// One sweep: every run of one to kLongestMovedRun figures goes, forwards or backwards, next to one of the
// nearest figures of its ends where that shortens the total travel most; true when some run moved.
bool Exchanger::moveRuns()
{
    if (m_neighbours.empty())
        findNeighbours();
    bool shortened = false;
    for (std::size_t first = 0; first < m_order.size() && m_shiftBudget > 0; ++first) {
        for (std::size_t length = 1; length <= kLongestMovedRun && first + length <= m_order.size(); ++length) {
            const std::size_t last = first + length - 1;
            Insertion best;
            for (const std::size_t end : {first, last}) {
                for (const int near : m_neighbours[static_cast<std::size_t>(m_order[end].figure)]) {
                    const std::ptrdiff_t at = static_cast<std::ptrdiff_t>(m_position[static_cast<std::size_t>(near)]);
                    tryGap(first, last, at - 1, best);
                    tryGap(first, last, at, best);
                }
            }
            m_shiftBudget -= 4 * m_neighbourCount;
            if (best.gain > 0) {
                shift(first, last, best);
                shortened = true;
                break;
            }
        }
    }
    return shortened;
}

} // namespace

void exchangeTravels(const std::vector<Figure>& figures, const std::vector<std::vector<int>>& inside, Point from,
                     std::vector<FigureStart>& order)
{
    Exchanger exchanger(figures, inside, from, order);
    const int rounds = figures.size() <= kSmallLayer ? kSmallLayerRounds : kRounds;
    for (int round = 0; round < rounds; ++round) {
        while (exchanger.reverseRuns()) {
        }
        const bool moved = exchanger.moveRuns();
        const bool rejoined = exchanger.moveJoints();
        if (!chooseEntries(figures, from, order) && !rejoined && !moved)
            break;
    }
}

} // namespace dxfcut
