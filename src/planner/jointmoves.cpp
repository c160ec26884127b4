// Shortening a cutting order by moves judged with the joints beside them chosen anew.
#include "jointmoves.h"

#include "entrychoice.h"
#include "entrygrid.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>

namespace dxfcut {
namespace {

// Figures weighed in the stretches of the moves tried: about a quarter of a second, whatever the layer.
constexpr double kWeighingBudget = 2.5e6;
constexpr int kNeighbours = 8;
constexpr std::size_t kLongestMovedRun = 3;
// A reversal longer than this is not tried: the figures it would join lie near in the order already.
constexpr std::size_t kLongestReversal = 1000;
constexpr int kSweeps = 8;
// Shorter by less than this (hundredths) is no shorter: rounding must not make moves go round in circles.
constexpr double kLeastGain = 1e-6;

// A stretch of the order with its joints free.
struct Stretch {
    Point from;
    std::vector<int> figures;
    std::optional<Point> to;
};
using Stretches = std::vector<Stretch>;

class JointMover {
public:
    JointMover(const std::vector<Figure>& figures, const std::vector<std::vector<int>>& inside, Point from,
               std::vector<FigureStart>& order);
    bool reverseRuns();
    bool moveRuns();

private:
    Point entry(std::size_t position) const;
    Point exit(std::size_t position) const;
    Point exitBefore(std::size_t position) const { return position == 0 ? m_from : exit(position - 1); }
    std::optional<Point> entryAfter(std::size_t position) const;
    std::vector<int> figuresAt(std::size_t first, std::size_t last) const;
    std::size_t positionOf(int figure) const { return m_position[static_cast<std::size_t>(figure)]; }
    double gain(const Stretches& now, const Stretches& then);
    void takeJoints(const Stretches& stretches);
    void renumber(std::size_t first, std::size_t last);

    bool holdsWithin(std::size_t first, std::size_t last) const;
    bool mayMove(std::size_t first, std::size_t last, std::ptrdiff_t gap, bool backwards) const;
    std::pair<Stretches, Stretches> reversalStretches(std::size_t first, std::size_t last) const;
    bool tryReversal(std::size_t first, std::size_t last);
    std::pair<Stretches, Stretches> moveStretches(std::size_t first, std::size_t last, std::ptrdiff_t gap,
                                                  bool backwards) const;
    void moveRun(std::size_t first, std::size_t last, std::ptrdiff_t gap, bool backwards);
    std::vector<std::ptrdiff_t> gapsNear(std::size_t first, std::size_t last) const;
    void findNeighbours();

    const std::vector<Figure>& m_figures;
    const std::vector<std::vector<int>>& m_inside;
    Point m_from;
    std::vector<FigureStart>& m_order;
    std::vector<std::size_t> m_position;
    std::vector<std::vector<int>> m_holders;
    std::vector<std::vector<int>> m_neighbours;
    double m_budget = kWeighingBudget;
};

JointMover::JointMover(const std::vector<Figure>& figures, const std::vector<std::vector<int>>& inside, Point from,
                       std::vector<FigureStart>& order)
    : m_figures(figures), m_inside(inside), m_from(from), m_order(order), m_position(figures.size())
{
    renumber(0, order.size() == 0 ? 0 : order.size() - 1);
    if (!inside.empty()) {
        m_holders.resize(figures.size());
        for (std::size_t outer = 0; outer < inside.size(); ++outer) {
            for (const int inner : inside[outer])
                m_holders[static_cast<std::size_t>(inner)].push_back(static_cast<int>(outer));
        }
    }
    findNeighbours();
}

Point JointMover::entry(std::size_t position) const
{
    const FigureStart& placed = m_order[position];
    return entryPoint(m_figures[static_cast<std::size_t>(placed.figure)], placed.joint);
}

Point JointMover::exit(std::size_t position) const
{
    const FigureStart& placed = m_order[position];
    return exitPoint(m_figures[static_cast<std::size_t>(placed.figure)], placed.joint);
}

std::optional<Point> JointMover::entryAfter(std::size_t position) const
{
    return position + 1 < m_order.size() ? std::optional<Point>(entry(position + 1)) : std::nullopt;
}

std::vector<int> JointMover::figuresAt(std::size_t first, std::size_t last) const
{
    std::vector<int> figures;
    for (std::size_t position = first; position <= last && position < m_order.size(); ++position)
        figures.push_back(m_order[position].figure);
    return figures;
}

void JointMover::renumber(std::size_t first, std::size_t last)
{
    for (std::size_t position = first; position <= last && position < m_order.size(); ++position)
        m_position[static_cast<std::size_t>(m_order[position].figure)] = position;
}

// What a move saves: the stretches it changes as they are, less the same stretches after it.
double JointMover::gain(const Stretches& now, const Stretches& then)
{
    double saved = 0;
    for (const Stretch& stretch : now) {
        saved += leastTravelThrough(m_figures, stretch.from, stretch.figures, stretch.to);
        m_budget -= static_cast<double>(stretch.figures.size());
    }
    for (const Stretch& stretch : then) {
        saved -= leastTravelThrough(m_figures, stretch.from, stretch.figures, stretch.to);
        m_budget -= static_cast<double>(stretch.figures.size());
    }
    return saved;
}

// After a move: the figures of the new stretches take the joints of their least travels.
void JointMover::takeJoints(const Stretches& stretches)
{
    for (const Stretch& stretch : stretches) {
        std::vector<int> joints;
        leastTravelThrough(m_figures, stretch.from, stretch.figures, stretch.to, &joints);
        for (std::size_t step = 0; step < stretch.figures.size(); ++step)
            m_order[positionOf(stretch.figures[step])].joint = joints[step];
    }
}

// Some figure of first..last holds another of them: cut backwards, the holder would come first.
bool JointMover::holdsWithin(std::size_t first, std::size_t last) const
{
    if (m_holders.empty())
        return false;
    for (std::size_t position = first; position <= last; ++position) {
        for (const int inner : m_inside[static_cast<std::size_t>(m_order[position].figure)]) {
            if (positionOf(inner) >= first && positionOf(inner) <= last)
                return true;
        }
    }
    return false;
}

// Whether the inside rule still holds with the run moved after `gap`: moved later, it must not pass a
// figure that holds one of it; moved earlier, not one that it holds; backwards, it must hold none of its own.
bool JointMover::mayMove(std::size_t first, std::size_t last, std::ptrdiff_t gap, bool backwards) const
{
    if (m_holders.empty())
        return true;
    if (backwards && holdsWithin(first, last))
        return false;
    const bool later = gap > static_cast<std::ptrdiff_t>(last);
    for (std::size_t position = first; position <= last; ++position) {
        const std::size_t figure = static_cast<std::size_t>(m_order[position].figure);
        for (const int holder : m_holders[figure]) {
            const std::ptrdiff_t at = static_cast<std::ptrdiff_t>(positionOf(holder));
            if (later && at > static_cast<std::ptrdiff_t>(last) && at <= gap)
                return false;
        }
        for (const int inner : m_inside[figure]) {
            const std::ptrdiff_t at = static_cast<std::ptrdiff_t>(positionOf(inner));
            if (!later && at > gap && at < static_cast<std::ptrdiff_t>(first))
                return false;
        }
    }
    return true;
}

// The stretches about a reversal of first..last, before it and after it: one about a short run, one about
// each end of a long one, whose inside keeps its travels.
std::pair<Stretches, Stretches> JointMover::reversalStretches(std::size_t first, std::size_t last) const
{
    const std::size_t low = first < 2 ? 0 : first - 2;
    const std::size_t high = std::min(m_order.size() - 1, last + 2);
    const Point from = exitBefore(low);
    const std::optional<Point> to = entryAfter(high);
    if (last - first <= 4) {
        std::vector<int> now = figuresAt(low, high), then = now;
        std::reverse(then.begin() + static_cast<std::ptrdiff_t>(first - low),
                     then.begin() + static_cast<std::ptrdiff_t>(last - low) + 1);
        return {{{from, now, to}}, {{from, then, to}}};
    }
    std::vector<int> headThen = first == 0 ? std::vector<int>{} : figuresAt(low, first - 1);
    headThen.push_back(m_order[last].figure);
    headThen.push_back(m_order[last - 1].figure);
    std::vector<int> tailThen = {m_order[first + 1].figure, m_order[first].figure};
    for (const int figure : figuresAt(last + 1, high))
        tailThen.push_back(figure);
    const Point innerHead = entry(first + 2), innerTail = exit(last - 2);
    return {{{from, figuresAt(low, first + 1), innerHead}, {innerTail, figuresAt(last - 1, high), to}},
            {{from, headThen, innerTail}, {innerHead, tailThen, to}}};
}

bool JointMover::tryReversal(std::size_t first, std::size_t last)
{
    if (last <= first || last - first > kLongestReversal || holdsWithin(first, last))
        return false;
    const auto [now, then] = reversalStretches(first, last);
    if (gain(now, then) <= kLeastGain)
        return false;
    std::reverse(m_order.begin() + static_cast<std::ptrdiff_t>(first),
                 m_order.begin() + static_cast<std::ptrdiff_t>(last) + 1);
    for (std::size_t position = first; position <= last; ++position) {
        FigureStart& placed = m_order[position];
        if (m_figures[static_cast<std::size_t>(placed.figure)].kind == FigureKind::OpenChain)
            placed.joint = 1 - placed.joint;
    }
    renumber(first, last);
    takeJoints(then);
    m_budget -= static_cast<double>(last - first + 1);
    return true;
}

// Every travel between two placements is tried against each travel that would join one of them to one of
// its nearest figures: the run between the two travels is cut the other way.
bool JointMover::reverseRuns()
{
    bool shortened = false;
    for (std::size_t position = 1; position < m_order.size() && m_budget > 0; ++position) {
        for (const int near : m_neighbours[static_cast<std::size_t>(m_order[position - 1].figure)]) {
            const std::size_t at = positionOf(near);
            const bool reversed =
                at >= position ? tryReversal(position, at) : at + 1 < position - 1 && tryReversal(at + 1, position - 1);
            shortened = reversed || shortened;
        }
        for (const int near : m_neighbours[static_cast<std::size_t>(m_order[position].figure)]) {
            const std::size_t at = positionOf(near);
            const bool reversed = at < position ? at + 1 < position && tryReversal(at, position - 1)
                                                : at > position + 1 && tryReversal(position, at - 1);
            shortened = reversed || shortened;
        }
    }
    return shortened;
}

// The stretches about a run of first..last taken out and put in after `gap` (-1: before everything): one
// where it leaves and one where it goes, or one about both when they lie close together.
std::pair<Stretches, Stretches> JointMover::moveStretches(std::size_t first, std::size_t last, std::ptrdiff_t gap,
                                                          bool backwards) const
{
    std::vector<int> run = figuresAt(first, last);
    if (backwards)
        std::reverse(run.begin(), run.end());
    const std::ptrdiff_t start = static_cast<std::ptrdiff_t>(first), end = static_cast<std::ptrdiff_t>(last);
    if (gap <= start - 4 || gap >= end + 3) {
        const std::size_t low = first == 0 ? 0 : first - 1, high = std::min(m_order.size() - 1, last + 1);
        std::vector<int> closed = first == 0 ? std::vector<int>{} : figuresAt(low, first - 1);
        for (const int figure : figuresAt(last + 1, high))
            closed.push_back(figure);
        const std::size_t before = static_cast<std::size_t>(std::max<std::ptrdiff_t>(gap, 0));
        const std::size_t after = static_cast<std::size_t>(gap + 1);
        std::vector<int> around = gap < 0 ? std::vector<int>{} : std::vector<int>{m_order[before].figure};
        const std::ptrdiff_t split = static_cast<std::ptrdiff_t>(around.size());
        if (after < m_order.size())
            around.push_back(m_order[after].figure);
        std::vector<int> filled = around;
        filled.insert(filled.begin() + split, run.begin(), run.end());
        const std::size_t aroundEnd = after < m_order.size() ? after : before;
        return {{{exitBefore(low), figuresAt(low, high), entryAfter(high)},
                 {exitBefore(before), around, entryAfter(aroundEnd)}},
                {{exitBefore(low), closed, entryAfter(high)}, {exitBefore(before), filled, entryAfter(aroundEnd)}}};
    }
    const std::size_t low = static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, std::min(gap, start - 1)));
    const std::size_t high = std::min(m_order.size() - 1, static_cast<std::size_t>(std::max(gap + 1, end + 1)));
    std::vector<int> then;
    if (gap < static_cast<std::ptrdiff_t>(low))
        then = run;
    for (std::size_t position = low; position <= high; ++position) {
        if (position < first || position > last)
            then.push_back(m_order[position].figure);
        if (static_cast<std::ptrdiff_t>(position) == gap)
            then.insert(then.end(), run.begin(), run.end());
    }
    return {{{exitBefore(low), figuresAt(low, high), entryAfter(high)}}, {{exitBefore(low), then, entryAfter(high)}}};
}

void JointMover::moveRun(std::size_t first, std::size_t last, std::ptrdiff_t gap, bool backwards)
{
    const Stretches then = moveStretches(first, last, gap, backwards).second;
    std::vector<FigureStart> run(m_order.begin() + static_cast<std::ptrdiff_t>(first),
                                 m_order.begin() + static_cast<std::ptrdiff_t>(last) + 1);
    if (backwards)
        std::reverse(run.begin(), run.end());
    m_order.erase(m_order.begin() + static_cast<std::ptrdiff_t>(first),
                  m_order.begin() + static_cast<std::ptrdiff_t>(last) + 1);
    const std::ptrdiff_t length = static_cast<std::ptrdiff_t>(run.size());
    const std::ptrdiff_t at = gap > static_cast<std::ptrdiff_t>(last) ? gap + 1 - length : gap + 1;
    m_order.insert(m_order.begin() + at, run.begin(), run.end());
    const std::size_t low = std::min(first, static_cast<std::size_t>(at));
    const std::size_t high = std::max(last, static_cast<std::size_t>(at + length - 1));
    renumber(low, high);
    takeJoints(then);
    m_budget -= static_cast<double>(high - low + 1);
}

// The gaps beside the nearest figures of the run's own, that lie outside the run and its two travels.
std::vector<std::ptrdiff_t> JointMover::gapsNear(std::size_t first, std::size_t last) const
{
    std::vector<std::ptrdiff_t> gaps;
    for (std::size_t member = first; member <= last; ++member) {
        for (const int near : m_neighbours[static_cast<std::size_t>(m_order[member].figure)]) {
            const std::ptrdiff_t at = static_cast<std::ptrdiff_t>(positionOf(near));
            for (const std::ptrdiff_t gap : {at - 1, at}) {
                if (gap < static_cast<std::ptrdiff_t>(first) - 1 || gap > static_cast<std::ptrdiff_t>(last))
                    gaps.push_back(gap);
            }
        }
    }
    std::sort(gaps.begin(), gaps.end());
    gaps.erase(std::unique(gaps.begin(), gaps.end()), gaps.end());
    return gaps;
}

bool JointMover::moveRuns()
{
    bool shortened = false;
    for (std::size_t length = 1; length <= kLongestMovedRun; ++length) {
        for (std::size_t first = 0; first + length <= m_order.size() && m_budget > 0; ++first) {
            const std::size_t last = first + length - 1;
            double best = kLeastGain;
            std::optional<std::pair<std::ptrdiff_t, bool>> chosen;
            for (const std::ptrdiff_t gap : gapsNear(first, last)) {
                for (const bool backwards : {false, true}) {
                    if (!mayMove(first, last, gap, backwards))
                        continue;
                    const auto [now, then] = moveStretches(first, last, gap, backwards);
                    const double saved = gain(now, then);
                    if (saved > best) {
                        best = saved;
                        chosen = {gap, backwards};
                    }
                }
            }
            if (chosen) {
                moveRun(first, last, chosen->first, chosen->second);
                shortened = true;
            }
        }
    }
    return shortened;
}

// For every figure, the figures with the joints nearest to its first joint.
void JointMover::findNeighbours()
{
    m_neighbours = nearestNeighbours(m_figures, m_from, kNeighbours);
    m_budget -= static_cast<decltype(m_budget)>(m_figures.size()) * kNeighbours;
}

} // namespace

void moveWithJoints(const std::vector<Figure>& figures, const std::vector<std::vector<int>>& inside, Point from,
                    std::vector<FigureStart>& order)
{
    if (order.size() < 2)
        return;
    JointMover mover(figures, inside, from, order);
    for (int sweep = 0; sweep < kSweeps; ++sweep) {
        const bool reversed = mover.reverseRuns();
        const bool moved = mover.moveRuns();
        if (!chooseEntries(figures, from, order) && !reversed && !moved)
            break;
    }
}

} // namespace dxfcut
