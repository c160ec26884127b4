// Where each figure of a cutting order is entered: the joints that make the order's whole travel shortest.
#include "entrychoice.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace dxfcut {
namespace {

// Joints offered to a figure with more than this many: its own, and the nearest to each side's travel.
constexpr std::size_t kMostCandidates = 24;
// Shorter by less than this (hundredths) is no shorter.
constexpr double kLeastGain = 1e-6;

double apart(Point a, Point b)
{
    const double dx = a.x - b.x, dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

// The `count` joints of `figure` nearest to `to`, lowest joint first on a tie, added to `candidates`.
void addNearest(const Figure& figure, Point to, std::size_t count, std::vector<int>& candidates)
{
    std::vector<std::pair<double, int>> byDistance;
    byDistance.reserve(figure.joints.size());
    for (std::size_t joint = 0; joint < figure.joints.size(); ++joint)
        byDistance.push_back({apart(figure.joints[joint], to), static_cast<int>(joint)});
    const std::size_t kept = std::min(count, byDistance.size());
    std::partial_sort(byDistance.begin(), byDistance.begin() + static_cast<std::ptrdiff_t>(kept), byDistance.end());
    for (std::size_t k = 0; k < kept; ++k)
        candidates.push_back(byDistance[k].second);
}

// The joints a placement may take: all of them, or for a figure of many its own and those nearest to the
// exit before it and to the entry after it as the order stands.
std::vector<int> candidatesOf(const std::vector<Figure>& figures, Point from, const std::vector<FigureStart>& order,
                              std::size_t position)
{
    const FigureStart& placed = order[position];
    const Figure& figure = figures[static_cast<std::size_t>(placed.figure)];
    std::vector<int> candidates;
    if (figure.joints.size() <= kMostCandidates) {
        for (std::size_t joint = 0; joint < figure.joints.size(); ++joint)
            candidates.push_back(static_cast<int>(joint));
        return candidates;
    }
    candidates.push_back(placed.joint);
    const FigureStart* before = position == 0 ? nullptr : &order[position - 1];
    const Point into = before ? exitPoint(figures[static_cast<std::size_t>(before->figure)], before->joint) : from;
    addNearest(figure, into, kMostCandidates / 2, candidates);
    if (position + 1 < order.size()) {
        const FigureStart& next = order[position + 1];
        addNearest(figure, entryPoint(figures[static_cast<std::size_t>(next.figure)], next.joint), kMostCandidates / 2,
                   candidates);
    }
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    return candidates;
}

// The joints a figure of a stretch may take: all of them, or for one of many those nearest to its ends.
std::vector<int> stretchCandidates(const Figure& figure, Point from, const std::optional<Point>& to)
{
    std::vector<int> candidates;
    if (figure.joints.size() <= kMostCandidates) {
        for (std::size_t joint = 0; joint < figure.joints.size(); ++joint)
            candidates.push_back(static_cast<int>(joint));
        return candidates;
    }
    addNearest(figure, from, kMostCandidates / 2, candidates);
    addNearest(figure, to ? *to : from, kMostCandidates / 2, candidates);
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    return candidates;
}

} // namespace

double leastTravelThrough(const std::vector<Figure>& figures, Point from, const std::vector<int>& run,
                          const std::optional<Point>& to, std::vector<int>* joints)
{
    if (run.empty())
        return to ? apart(from, *to) : 0;
    // Short stretches are the common case: their table lives on the stack, longer ones on the heap.
    constexpr std::size_t kShortStretch = 16;
    struct Step {
        int count = 0;
        int joint[kMostCandidates];
        double least[kMostCandidates];
        int came[kMostCandidates];
    };
    Step local[kShortStretch];
    std::vector<Step> spilled(run.size() > kShortStretch ? run.size() : 0);
    Step* steps = spilled.empty() ? local : spilled.data();
    for (std::size_t at = 0; at < run.size(); ++at) {
        const Figure& figure = figures[static_cast<std::size_t>(run[at])];
        Step& step = steps[at];
        if (figure.joints.size() <= kMostCandidates) {
            step.count = static_cast<int>(figure.joints.size());
            for (int joint = 0; joint < step.count; ++joint)
                step.joint[joint] = joint;
        } else {
            const std::vector<int> chosen = stretchCandidates(figure, from, to);
            step.count = static_cast<int>(std::min(chosen.size(), kMostCandidates));
            std::copy(chosen.begin(), chosen.begin() + step.count, step.joint);
        }
        for (int choice = 0; choice < step.count; ++choice) {
            const Point in = entryPoint(figure, step.joint[choice]);
            if (at == 0) {
                step.least[choice] = apart(from, in);
                step.came[choice] = 0;
                continue;
            }
            const Step& earlierStep = steps[at - 1];
            const Figure& previous = figures[static_cast<std::size_t>(run[at - 1])];
            for (int earlier = 0; earlier < earlierStep.count; ++earlier) {
                const double through =
                    earlierStep.least[earlier] + apart(exitPoint(previous, earlierStep.joint[earlier]), in);
                if (earlier == 0 || through < step.least[choice]) {
                    step.least[choice] = through;
                    step.came[choice] = earlier;
                }
            }
        }
    }
    const Step& lastStep = steps[run.size() - 1];
    const Figure& last = figures[static_cast<std::size_t>(run.back())];
    double best = 0;
    int choice = 0;
    for (int at = 0; at < lastStep.count; ++at) {
        const double total = lastStep.least[at] + (to ? apart(exitPoint(last, lastStep.joint[at]), *to) : 0);
        if (at == 0 || total < best) {
            best = total;
            choice = at;
        }
    }
    if (joints) {
        joints->assign(run.size(), 0);
        for (std::size_t at = run.size(); at-- > 0;) {
            (*joints)[at] = steps[at].joint[choice];
            choice = steps[at].came[choice];
        }
    }
    return best;
}

bool chooseEntries(const std::vector<Figure>& figures, Point from, std::vector<FigureStart>& order)
{
    if (order.empty())
        return false;
    const double before = travelLength(figures, order, from);
    // For each placement and each of its candidate joints: the least travel up to it, and the joint before.
    std::vector<std::vector<int>> candidates(order.size());
    std::vector<std::vector<double>> least(order.size());
    std::vector<std::vector<int>> came(order.size());
    for (std::size_t position = 0; position < order.size(); ++position) {
        candidates[position] = candidatesOf(figures, from, order, position);
        const Figure& figure = figures[static_cast<std::size_t>(order[position].figure)];
        least[position].assign(candidates[position].size(), 0);
        came[position].assign(candidates[position].size(), 0);
        for (std::size_t choice = 0; choice < candidates[position].size(); ++choice) {
            const Point in = entryPoint(figure, candidates[position][choice]);
            if (position == 0) {
                least[0][choice] = apart(from, in);
                continue;
            }
            const Figure& previous = figures[static_cast<std::size_t>(order[position - 1].figure)];
            double best = 0;
            for (std::size_t earlier = 0; earlier < candidates[position - 1].size(); ++earlier) {
                const double through =
                    least[position - 1][earlier] + apart(exitPoint(previous, candidates[position - 1][earlier]), in);
                if (earlier == 0 || through < best) {
                    best = through;
                    came[position][choice] = static_cast<int>(earlier);
                }
            }
            least[position][choice] = best;
        }
    }
    std::vector<FigureStart> chosen = order;
    std::size_t choice =
        static_cast<std::size_t>(std::min_element(least.back().begin(), least.back().end()) - least.back().begin());
    for (std::size_t position = order.size(); position-- > 0;) {
        chosen[position].joint = candidates[position][choice];
        choice = static_cast<std::size_t>(came[position][choice]);
    }
    // The path's sum and the order's travel add the same lengths in another way: keep the order unless the
    // path is truly shorter.
    if (travelLength(figures, chosen, from) >= before - kLeastGain)
        return false;
    order = std::move(chosen);
    return true;
}

} // namespace dxfcut
