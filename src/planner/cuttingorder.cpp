// The order in which a layer's figures are cut: inside first, shortest travel, or as built.
#include "cuttingorder.h"

#include "entrygrid.h"
#include "jointmoves.h"
#include "nesting.h"
#include "travelexchange.h"

#include <cmath>
#include <functional>
#include <queue>
#include <utility>

namespace dxfcut {
namespace {

// For every figure, how many figures inside it are still to be cut, and which figures hold it.
struct Precedence {
    std::vector<int> waitingInside;
    std::vector<std::vector<int>> holders;

    explicit Precedence(const std::vector<std::vector<int>>& inside)
        : waitingInside(inside.size(), 0), holders(inside.size())
    {
        for (std::size_t outer = 0; outer < inside.size(); ++outer) {
            waitingInside[outer] = static_cast<int>(inside[outer].size());
            for (int inner : inside[outer])
                holders[static_cast<std::size_t>(inner)].push_back(static_cast<int>(outer));
        }
    }
    bool ready(int figure) const { return waitingInside[static_cast<std::size_t>(figure)] == 0; }
    template <typename Released>
    void cut(int figure, Released&& released)
    {
        for (int holder : holders[static_cast<std::size_t>(figure)]) {
            if (--waitingInside[static_cast<std::size_t>(holder)] == 0)
                released(holder);
        }
    }
};

// The given order wherever the inside rule allows: the earliest figure whose insides are all cut.
std::vector<FigureStart> keptOrder(const std::vector<std::vector<int>>& inside)
{
    Precedence precedence(inside);
    std::priority_queue<int, std::vector<int>, std::greater<int>> ready;
    for (std::size_t figure = 0; figure < inside.size(); ++figure) {
        if (precedence.ready(static_cast<int>(figure)))
            ready.push(static_cast<int>(figure));
    }
    std::vector<FigureStart> order;
    order.reserve(inside.size());
    while (!ready.empty()) {
        const int figure = ready.top();
        ready.pop();
        order.push_back({figure, 0});
        precedence.cut(figure, [&ready](int holder) { ready.push(holder); });
    }
    return order;
}

std::vector<FigureStart> nearestStarts(const std::vector<Figure>& figures, const std::vector<std::vector<int>>& inside,
                                       Point from)
{
    Precedence precedence(inside);
    EntryGrid grid(figures, from);
    std::vector<FigureStart> order;
    order.reserve(figures.size());
    Point at = from;
    while (order.size() < figures.size()) {
        const NearestEntry next = grid.nearest(at, [&precedence](int figure) { return precedence.ready(figure); });
        if (next.figure < 0)
            break; // cannot happen: the inside relation has no cycles, so some figure is always ready
        order.push_back({next.figure, next.joint});
        grid.retire(next.figure);
        precedence.cut(next.figure, [](int) {});
        at = exitPoint(figures[static_cast<std::size_t>(next.figure)], next.joint);
    }
    return order;
}

} // namespace

Point entryPoint(const Figure& figure, int joint)
{
    return figure.joints[static_cast<std::size_t>(joint)];
}

Point exitPoint(const Figure& figure, int joint)
{
    // An open chain ends at its other end; a closed chain and a circle end where they started.
    if (figure.kind == FigureKind::OpenChain)
        return figure.joints[static_cast<std::size_t>(1 - joint)];
    return figure.joints[static_cast<std::size_t>(joint)];
}

std::vector<FigureStart> cuttingOrder(const std::vector<Figure>& figures, Point from, OrderRules rules)
{
    return orderFigures(figures, from, rules).order;
}

OrderedFigures orderFigures(const std::vector<Figure>& figures, Point from, OrderRules rules)
{
    const std::vector<std::vector<int>> inside = !rules.insideFirst ? std::vector<std::vector<int>>(figures.size())
                                                 : rules.inside     ? *rules.inside
                                                                    : figuresInside(figures, rules.tolerance);
    if (!rules.shortestTravel)
        return {keptOrder(inside), 0};
    std::vector<FigureStart> order = nearestStarts(figures, inside, from);
    const std::vector<std::vector<int>> held = rules.insideFirst ? inside : std::vector<std::vector<int>>{};
    exchangeTravels(figures, held, from, order);
    moveWithJoints(figures, held, from, order);
    const double saved = travelLength(figures, keptOrder(inside), from) - travelLength(figures, order, from);
    return {std::move(order), saved};
}

double travelLength(const std::vector<Figure>& figures, const std::vector<FigureStart>& order, Point from)
{
    double length = 0;
    Point at = from;
    for (const FigureStart& placed : order) {
        const Figure& figure = figures[static_cast<std::size_t>(placed.figure)];
        const Point entry = entryPoint(figure, placed.joint);
        length += distance(entry, at);
        at = exitPoint(figure, placed.joint);
    }
    return length;
}

} // namespace dxfcut
