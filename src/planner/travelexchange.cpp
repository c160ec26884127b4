// Shortening a cutting order by exchanging pairs of travels: runs of the order are cut the other way.
#include "travelexchange.h"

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
// Shorter by less than this (hundredths) is no shorter: rounding must not make moves go round in circles.
constexpr double kLeastGain = 1e-6;

class Exchanger {
public:
    Exchanger(const std::vector<Figure>& figures, const std::vector<std::vector<int>>& inside, Point from,
              std::vector<FigureStart>& order);
    bool reverseRuns();
    bool moveJoints();

private:
    Point entry(std::size_t position) const;
    Point exit(std::size_t position) const;
    Point before(std::size_t position) const { return position == 0 ? m_from : exit(position - 1); }
    bool insideRun(std::size_t first, std::size_t last) const;
    void reverse(std::size_t first, std::size_t last);

    const std::vector<Figure>& m_figures;
    const std::vector<std::vector<int>>& m_inside;
    Point m_from;
    std::vector<FigureStart>& m_order;
    std::vector<std::size_t> m_position; // of each figure in the order
    double m_budget = kMoveBudget;
};

Exchanger::Exchanger(const std::vector<Figure>& figures, const std::vector<std::vector<int>>& inside, Point from,
                     std::vector<FigureStart>& order)
    : m_figures(figures), m_inside(inside), m_from(from), m_order(order), m_position(figures.size())
{
    for (std::size_t position = 0; position < order.size(); ++position)
        m_position[static_cast<std::size_t>(order[position].figure)] = position;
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
            const double now = distance(into, entry(first)) + (after ? distance(exit(last), *after) : 0);
            const double reversed = distance(into, exit(last)) + (after ? distance(entry(first), *after) : 0);
            if (reversed < now - kLeastGain) {
                reverse(first, last);
                shortened = true;
            }
        }
        m_budget -= static_cast<double>(lastCandidate - first + 1);
    }
    return shortened;
}

// Each closed chain starts at the joint nearest to the travels that reach and leave it.
bool Exchanger::moveJoints()
{
    bool shortened = false;
    for (std::size_t position = 0; position < m_order.size(); ++position) {
        FigureStart& placed = m_order[position];
        const Figure& figure = m_figures[static_cast<std::size_t>(placed.figure)];
        if (figure.kind != FigureKind::ClosedChain)
            continue;
        const Point into = before(position);
        const std::optional<Point> after =
            position + 1 < m_order.size() ? std::optional<Point>(entry(position + 1)) : std::nullopt;
        const auto cost = [&](Point joint) { return distance(into, joint) + (after ? distance(joint, *after) : 0); };
        double best = cost(figure.joints[static_cast<std::size_t>(placed.joint)]);
        for (std::size_t joint = 0; joint < figure.joints.size(); ++joint) {
            const double candidate = cost(figure.joints[joint]);
            if (candidate < best - kLeastGain) {
                best = candidate;
                placed.joint = static_cast<int>(joint);
                shortened = true;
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
    for (int round = 0; round < kRounds; ++round) {
        while (exchanger.reverseRuns()) {
        }
        if (!exchanger.moveJoints())
            break;
    }
}

} // namespace dxfcut
