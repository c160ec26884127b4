// Planning at the list limit: chaining 32,767 segments in several shapes, a whole pass, many layers, and
// how the chaining and the layered planning grow.
#include "benchports.h"
#include "chaining.h"
#include "cuttingorder.h"
#include "figures.h"
#include "filesystem.h"
#include "layergroups.h"
#include "lit.h"
#include "messagebox.h"
#include "numbertext.h"
#include "op.h"
#include "planbylayer.h"
#include "planningprocess.h"
#include "segmentindex.h"
#include "sharedstate.h"
#include "textfiles.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <sstream>

namespace dxfcut {
namespace {

using bench::DiscardingFileSystem;
using bench::medianSeconds;
using bench::SilentMessageBox;

constexpr int kSegments = WorkingList::kMaxLines;

std::string lineRecord(double x1, double y1, double x2, double y2)
{
    return "LINE " + numberText(x1) + "," + numberText(y1) + "," + numberText(x2) + "," + numberText(y2);
}

// A zigzag of kSegments lines, each starting where the one before ends.
std::vector<std::string> longChain()
{
    std::vector<std::string> pool;
    for (int index = 0; index < kSegments; ++index)
        pool.push_back(lineRecord(100.0 * index, (index % 2) * 50.0, 100.0 * (index + 1), ((index + 1) % 2) * 50.0));
    return pool;
}

std::vector<std::string> longChainReversed()
{
    std::vector<std::string> pool = longChain();
    std::reverse(pool.begin(), pool.end());
    return pool;
}

// The same chain in random order, every other segment drawn the other way round.
std::vector<std::string> longChainShuffled()
{
    std::vector<std::string> pool;
    std::mt19937 random(7);
    for (int index = 0; index < kSegments; ++index) {
        const double x1 = 100.0 * index, y1 = (index % 2) * 50.0, x2 = 100.0 * (index + 1),
                     y2 = ((index + 1) % 2) * 50.0;
        pool.push_back(random() % 2 ? lineRecord(x1, y1, x2, y2) : lineRecord(x2, y2, x1, y1));
    }
    std::shuffle(pool.begin(), pool.end(), random);
    return pool;
}

// Squares of side 10 on a grid of 100, drawn side by side: 8,191 closed chains of four.
std::vector<std::string> gridOfSquares()
{
    std::vector<std::string> pool;
    for (int square = 0; static_cast<int>(pool.size()) + 4 <= kSegments; ++square) {
        const double x = 10000.0 * (square % 91), y = 10000.0 * (square / 91);
        pool.push_back(lineRecord(x, y, x + 1000, y));
        pool.push_back(lineRecord(x + 1000, y, x + 1000, y + 1000));
        pool.push_back(lineRecord(x + 1000, y + 1000, x, y + 1000));
        pool.push_back(lineRecord(x, y + 1000, x, y));
    }
    while (static_cast<int>(pool.size()) < kSegments)
        pool.push_back(lineRecord(-5000, -5000, -4000, -5000));
    return pool;
}

// Every segment leaves the origin: one crowded point.
std::vector<std::string> star()
{
    std::vector<std::string> pool;
    for (int index = 0; index < kSegments; ++index)
        pool.push_back(lineRecord(0, 0, 1000.0 + index, 1000.0 - index));
    return pool;
}

// The same zero-length segment over and over.
std::vector<std::string> pileOfCopies()
{
    return std::vector<std::string>(kSegments, lineRecord(500, 500, 500, 500));
}

void chainPool(benchmark::State& state, std::vector<std::string> (*makePool)())
{
    const std::vector<std::string> pool = makePool();
    std::size_t chains = 0;
    for (auto _ : state) {
        chains = chainSegments(pool).size();
        benchmark::DoNotOptimize(chains);
    }
    state.counters["chains"] = static_cast<double>(chains);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kSegments);
}

BENCHMARK_CAPTURE(chainPool, long_chain_in_order, longChain)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(chainPool, long_chain_reversed, longChainReversed)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(chainPool, long_chain_shuffled, longChainShuffled)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(chainPool, grid_of_squares, gridOfSquares)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(chainPool, star, star)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(chainPool, pile_of_copies, pileOfCopies)->Unit(benchmark::kMillisecond);

// A whole pass on the longest chain whose program still fits: 16,000 segments, 32,006 program lines.
void wholePass(benchmark::State& state)
{
    std::vector<std::string> group = longChain();
    group.resize(16000);
    std::shuffle(group.begin(), group.end(), std::mt19937(11));
    DiscardingFileSystem files;
    for (auto _ : state) {
        SharedState shared;
        for (const std::string& record : group)
            shared.List1.append(record);
        DumpWriter dumps(files, "");
        benchmark::DoNotOptimize(LIT(shared, dumps).chains);
    }
}
BENCHMARK(wholePass)->Unit(benchmark::kMillisecond);

// A pass that orders its figures: 2,000 squares, shortest travel and inside first, 26,001 program lines.
void passInCuttingOrder(benchmark::State& state)
{
    std::vector<std::string> group = gridOfSquares();
    group.resize(8000);
    DiscardingFileSystem files;
    for (auto _ : state) {
        SharedState shared;
        shared.Options.shortestTravel = true;
        shared.Options.insideFirst = true;
        for (const std::string& record : group)
            shared.List1.append(record);
        DumpWriter dumps(files, "");
        benchmark::DoNotOptimize(LIT(shared, dumps).chains);
    }
}
BENCHMARK(passInCuttingOrder)->Unit(benchmark::kMillisecond);

// 2,000 concentric rings, each two half circles about the origin: every ring lies inside all the larger ones.
std::vector<std::string> concentricRings()
{
    std::vector<std::string> group;
    for (int ring = 1; ring <= 2000; ++ring) {
        const std::string r = numberText(100.0 * ring), left = numberText(-100.0 * ring);
        group.push_back("ARC 0,0," + r + ",0,180," + left + ",0," + r + ",0");
        group.push_back("ARC 0,0," + r + ",180,360," + r + ",0," + left + ",0");
    }
    return group;
}

double planRings(const std::vector<std::string>& group, bool insideFirst, DiscardingFileSystem& files)
{
    SharedState shared;
    shared.Options.insideFirst = insideFirst;
    for (const std::string& record : group)
        shared.List1.append(record);
    DumpWriter dumps(files, "");
    return LIT(shared, dumps).chains;
}

// The rings planned inside first; "ratio" is the time of one such pass over that of the same pass with
// every option off, which should stay under 3.
void ringsInsideFirst(benchmark::State& state)
{
    const std::vector<std::string> group = concentricRings();
    DiscardingFileSystem files;
    using Clock = std::chrono::steady_clock;
    const auto timed = [&](bool insideFirst, int passes) {
        const Clock::time_point start = Clock::now();
        for (int pass = 0; pass < passes; ++pass)
            benchmark::DoNotOptimize(planRings(group, insideFirst, files));
        return std::chrono::duration<double>(Clock::now() - start).count() / passes;
    };
    const double plain = timed(false, 20);
    double ordered = 0;
    for (auto _ : state)
        ordered = timed(true, 1);
    state.counters["ratio"] = ordered / plain;
    state.counters["plain_ms"] = plain * 1000;
}
BENCHMARK(ringsInsideFirst)->Unit(benchmark::kMillisecond)->Iterations(20);

// A tour the benchmark works out on its own, slowly and thoroughly. The nearest start each time; then, until
// nothing shortens it, every reversal of every run and every run of one to three figures moved, either way
// round, next to any of the nearest figures of its own; each move judged with the joints of the figures
// next to the travels it changes chosen anew (the shortest path through one joint of each), and made with
// those joints. After every sweep, the best joint of every figure for the order as it stands, exactly.
class ReferenceTour {
public:
    ReferenceTour(const std::vector<Figure>& figures) : m_figures(figures) {}

    double length()
    {
        nearestFirst();
        findNeighbours();
        for (bool shortened = true; shortened;) {
            const double before = travelLength(m_figures, m_order, {});
            reverseRuns();
            moveRuns();
            bestJoints();
            shortened = travelLength(m_figures, m_order, {}) < before - 1e-6;
        }
        return travelLength(m_figures, m_order, {});
    }

private:
    static constexpr std::size_t kNeighbours = 16;

    // Figures cut in turn, each at any of its joints, from `from` and on to `to`, if there is a `to`.
    struct Window {
        Point from;
        std::vector<int> figures;
        std::optional<Point> to;
    };

    const Figure& figure(int index) const { return m_figures[static_cast<std::size_t>(index)]; }
    Point entry(const FigureStart& placed) const { return entryPoint(figure(placed.figure), placed.joint); }
    Point exit(const FigureStart& placed) const { return exitPoint(figure(placed.figure), placed.joint); }
    Point exitBefore(std::size_t position) const { return position == 0 ? Point{} : exit(m_order[position - 1]); }
    std::optional<Point> entryAfter(std::size_t position) const
    {
        return position + 1 < m_order.size() ? std::optional<Point>(entry(m_order[position + 1])) : std::nullopt;
    }
    std::vector<int> figuresAt(std::size_t first, std::size_t last) const
    {
        std::vector<int> figures;
        for (std::size_t position = first; position <= last && position < m_order.size(); ++position)
            figures.push_back(m_order[position].figure);
        return figures;
    }

    // The least travel through the window, and the joints that give it.
    double least(const Window& window, std::vector<int>* joints = nullptr) const
    {
        if (window.figures.empty())
            return window.to ? distance(window.from, *window.to) : 0;
        std::vector<std::vector<double>> cost(window.figures.size());
        std::vector<std::vector<int>> came(window.figures.size());
        for (std::size_t step = 0; step < window.figures.size(); ++step) {
            const Figure& here = figure(window.figures[step]);
            cost[step].assign(here.joints.size(), 0);
            came[step].assign(here.joints.size(), 0);
            for (std::size_t joint = 0; joint < here.joints.size(); ++joint) {
                const Point in = entryPoint(here, static_cast<int>(joint));
                if (step == 0) {
                    cost[0][joint] = distance(window.from, in);
                    continue;
                }
                const Figure& before = figure(window.figures[step - 1]);
                double best = -1;
                for (std::size_t from = 0; from < before.joints.size(); ++from) {
                    const double through =
                        cost[step - 1][from] + distance(exitPoint(before, static_cast<int>(from)), in);
                    if (best < 0 || through < best) {
                        best = through;
                        came[step][joint] = static_cast<int>(from);
                    }
                }
                cost[step][joint] = best;
            }
        }
        const Figure& last = figure(window.figures.back());
        double best = -1;
        int joint = 0;
        for (std::size_t at = 0; at < last.joints.size(); ++at) {
            const double total =
                cost.back()[at] + (window.to ? distance(exitPoint(last, static_cast<int>(at)), *window.to) : 0);
            if (best < 0 || total < best) {
                best = total;
                joint = static_cast<int>(at);
            }
        }
        if (joints) {
            joints->assign(window.figures.size(), 0);
            for (std::size_t step = window.figures.size(); step-- > 0;) {
                (*joints)[step] = joint;
                joint = came[step][static_cast<std::size_t>(joint)];
            }
        }
        return best;
    }

    // What a move saves: the windows it changes as they are, less the same windows after it.
    double gain(const std::vector<Window>& now, const std::vector<Window>& then) const
    {
        double saved = 0;
        for (const Window& window : now)
            saved += least(window);
        for (const Window& window : then)
            saved -= least(window);
        return saved;
    }

    // After a move: the new windows' figures take the joints that their shortest paths chose.
    void takeJoints(const std::vector<Window>& windows)
    {
        std::vector<std::size_t> position(m_figures.size());
        for (std::size_t at = 0; at < m_order.size(); ++at)
            position[static_cast<std::size_t>(m_order[at].figure)] = at;
        for (const Window& window : windows) {
            std::vector<int> joints;
            least(window, &joints);
            for (std::size_t step = 0; step < window.figures.size(); ++step)
                m_order[position[static_cast<std::size_t>(window.figures[step])]].joint = joints[step];
        }
    }

    void nearestFirst()
    {
        std::vector<bool> cut(m_figures.size(), false);
        Point at{};
        for (std::size_t step = 0; step < m_figures.size(); ++step) {
            FigureStart best{-1, 0};
            double nearest = 0;
            for (std::size_t index = 0; index < m_figures.size(); ++index) {
                for (std::size_t joint = 0; !cut[index] && joint < m_figures[index].joints.size(); ++joint) {
                    const double apart = distance(at, m_figures[index].joints[joint]);
                    if (best.figure < 0 || apart < nearest) {
                        best = {static_cast<int>(index), static_cast<int>(joint)};
                        nearest = apart;
                    }
                }
            }
            cut[static_cast<std::size_t>(best.figure)] = true;
            m_order.push_back(best);
            at = exit(best);
        }
    }

    // The gap between the boxes of two figures' joints: 0 where they overlap.
    static double gapBetween(const Bounds& a, const Bounds& b)
    {
        const double dx = std::max({0.0, a.low.x - b.high.x, b.low.x - a.high.x});
        const double dy = std::max({0.0, a.low.y - b.high.y, b.low.y - a.high.y});
        return std::hypot(dx, dy);
    }

    // For every figure, the kNeighbours figures whose joints' box lies nearest to that of its own.
    void findNeighbours()
    {
        std::vector<Bounds> boxes;
        for (const Figure& each : m_figures) {
            Bounds box = Bounds::around(each.joints.front());
            for (const Point& joint : each.joints)
                box.include(joint);
            boxes.push_back(box);
        }
        m_neighbours.assign(m_figures.size(), {});
        for (std::size_t index = 0; index < m_figures.size(); ++index) {
            std::vector<std::pair<double, int>> apart;
            for (std::size_t other = 0; other < m_figures.size(); ++other) {
                if (other != index)
                    apart.push_back({gapBetween(boxes[index], boxes[other]), static_cast<int>(other)});
            }
            const std::size_t kept = std::min(kNeighbours, apart.size());
            std::partial_sort(apart.begin(), apart.begin() + static_cast<std::ptrdiff_t>(kept), apart.end());
            for (std::size_t k = 0; k < kept; ++k)
                m_neighbours[index].push_back(apart[k].second);
        }
    }

    void reverse(std::size_t first, std::size_t last)
    {
        std::reverse(m_order.begin() + static_cast<std::ptrdiff_t>(first),
                     m_order.begin() + static_cast<std::ptrdiff_t>(last) + 1);
        for (std::size_t k = first; k <= last; ++k) {
            if (figure(m_order[k].figure).kind == FigureKind::OpenChain)
                m_order[k].joint = 1 - m_order[k].joint;
        }
    }

    // The windows about a reversal of first..last, before it and after it.
    std::pair<std::vector<Window>, std::vector<Window>> reversalWindows(std::size_t first, std::size_t last) const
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
        for (const int index : figuresAt(last + 1, high))
            tailThen.push_back(index);
        const Point innerHead = entry(m_order[first + 2]), innerTail = exit(m_order[last - 2]);
        return {{{from, figuresAt(low, first + 1), innerHead}, {innerTail, figuresAt(last - 1, high), to}},
                {{from, headThen, innerTail}, {innerHead, tailThen, to}}};
    }

    void reverseRuns()
    {
        for (std::size_t first = 0; first < m_order.size(); ++first) {
            for (std::size_t last = first; last < m_order.size(); ++last) {
                const auto [now, then] = reversalWindows(first, last);
                if (gain(now, then) > 1e-6) {
                    reverse(first, last);
                    takeJoints(then);
                }
            }
        }
    }

    // The windows about a run of first..last taken out and put in after `gap` (-1: before everything).
    std::pair<std::vector<Window>, std::vector<Window>> moveWindows(std::size_t first, std::size_t last,
                                                                    std::ptrdiff_t gap, bool backwards) const
    {
        std::vector<int> run = figuresAt(first, last);
        if (backwards)
            std::reverse(run.begin(), run.end());
        const std::ptrdiff_t from = static_cast<std::ptrdiff_t>(first), to = static_cast<std::ptrdiff_t>(last);
        if (gap <= from - 4 || gap >= to + 3) {
            const std::size_t low = first == 0 ? 0 : first - 1, high = std::min(m_order.size() - 1, last + 1);
            std::vector<int> closed = first == 0 ? std::vector<int>{} : figuresAt(low, first - 1);
            for (const int index : figuresAt(last + 1, high))
                closed.push_back(index);
            const Window removedNow{exitBefore(low), figuresAt(low, high), entryAfter(high)};
            const Window removedThen{exitBefore(low), closed, entryAfter(high)};
            const std::size_t start = static_cast<std::size_t>(std::max<std::ptrdiff_t>(gap, 0));
            const std::size_t after = static_cast<std::size_t>(gap + 1);
            std::vector<int> around = gap < 0 ? std::vector<int>{} : std::vector<int>{m_order[start].figure};
            const std::size_t split = around.size();
            if (after < m_order.size())
                around.push_back(m_order[after].figure);
            std::vector<int> filled = around;
            filled.insert(filled.begin() + static_cast<std::ptrdiff_t>(split), run.begin(), run.end());
            const std::size_t end = after < m_order.size() ? after : start;
            const Window gapNow{exitBefore(start), around, entryAfter(end)};
            const Window gapThen{exitBefore(start), filled, entryAfter(end)};
            return {{removedNow, gapNow}, {removedThen, gapThen}};
        }
        const std::size_t low = static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, std::min(gap, from - 1)));
        const std::size_t high = std::min(m_order.size() - 1, static_cast<std::size_t>(std::max(gap + 1, to + 1)));
        const std::vector<int> now = figuresAt(low, high);
        std::vector<int> then;
        if (gap < static_cast<std::ptrdiff_t>(low))
            then = run;
        for (std::size_t position = low; position <= high; ++position) {
            if (position < first || position > last)
                then.push_back(m_order[position].figure);
            if (static_cast<std::ptrdiff_t>(position) == gap)
                then.insert(then.end(), run.begin(), run.end());
        }
        return {{{exitBefore(low), now, entryAfter(high)}}, {{exitBefore(low), then, entryAfter(high)}}};
    }

    void moveRun(std::size_t first, std::size_t last, std::ptrdiff_t gap, bool backwards,
                 const std::vector<Window>& then)
    {
        std::vector<FigureStart> run(m_order.begin() + static_cast<std::ptrdiff_t>(first),
                                     m_order.begin() + static_cast<std::ptrdiff_t>(last) + 1);
        if (backwards)
            std::reverse(run.begin(), run.end());
        m_order.erase(m_order.begin() + static_cast<std::ptrdiff_t>(first),
                      m_order.begin() + static_cast<std::ptrdiff_t>(last) + 1);
        const std::ptrdiff_t length = static_cast<std::ptrdiff_t>(run.size());
        const std::ptrdiff_t at = gap > static_cast<std::ptrdiff_t>(last) ? gap + 1 - length : gap + 1;
        m_order.insert(m_order.begin() + at, run.begin(), run.end());
        takeJoints(then);
    }

    void moveRuns()
    {
        std::vector<std::size_t> position(m_figures.size());
        for (std::size_t length = 1; length <= 3; ++length) {
            for (std::size_t first = 0; first + length <= m_order.size(); ++first) {
                for (std::size_t at = 0; at < m_order.size(); ++at)
                    position[static_cast<std::size_t>(m_order[at].figure)] = at;
                const std::size_t last = first + length - 1;
                std::vector<std::ptrdiff_t> gaps;
                for (std::size_t member = first; member <= last; ++member) {
                    for (const int near : m_neighbours[static_cast<std::size_t>(m_order[member].figure)]) {
                        const std::ptrdiff_t at = static_cast<std::ptrdiff_t>(position[static_cast<std::size_t>(near)]);
                        gaps.push_back(at - 1);
                        gaps.push_back(at);
                    }
                }
                double best = 1e-6;
                std::ptrdiff_t bestGap = 0;
                bool bestBackwards = false;
                for (const std::ptrdiff_t gap : gaps) {
                    if (gap >= static_cast<std::ptrdiff_t>(first) - 1 && gap <= static_cast<std::ptrdiff_t>(last))
                        continue;
                    for (const bool backwards : {false, true}) {
                        const auto [now, then] = moveWindows(first, last, gap, backwards);
                        const double saved = gain(now, then);
                        if (saved > best) {
                            best = saved;
                            bestGap = gap;
                            bestBackwards = backwards;
                        }
                    }
                }
                if (best > 1e-6)
                    moveRun(first, last, bestGap, bestBackwards,
                            moveWindows(first, last, bestGap, bestBackwards).second);
            }
        }
    }

    // For the order as it stands, the joint of every figure that makes the whole travel shortest.
    void bestJoints()
    {
        if (m_order.empty())
            return;
        takeJoints({{Point{}, figuresAt(0, m_order.size() - 1), std::nullopt}});
    }

    const std::vector<Figure>& m_figures;
    std::vector<FigureStart> m_order;
    std::vector<std::vector<int>> m_neighbours;
};

// Squares of side 10 on a grid, drawn in random order, each from a random corner.
std::vector<std::string> shuffledSquares(int count, unsigned seed)
{
    std::mt19937 random(seed);
    const int side = static_cast<int>(std::ceil(std::sqrt(count)));
    std::vector<std::vector<std::string>> squares;
    for (int square = 0; square < count; ++square) {
        const double x = 3000.0 * (square % side), y = 3000.0 * (square / side);
        const Point corners[] = {{x, y}, {x + 1000, y}, {x + 1000, y + 1000}, {x, y + 1000}};
        const int from = static_cast<int>(random() % 4);
        std::vector<std::string> edges;
        for (int k = 0; k < 4; ++k) {
            const Point a = corners[(from + k) % 4], b = corners[(from + k + 1) % 4];
            edges.push_back(lineRecord(a.x, a.y, b.x, b.y));
        }
        squares.push_back(edges);
    }
    std::shuffle(squares.begin(), squares.end(), random);
    std::vector<std::string> records;
    for (const auto& edges : squares)
        records.insert(records.end(), edges.begin(), edges.end());
    return records;
}

// Lone lines, squares and circles at random over a field that grows with their number.
std::vector<std::string> randomJob(int count, unsigned seed)
{
    std::mt19937 random(seed);
    const double field = 3000.0 * std::sqrt(count);
    std::uniform_real_distribution<double> at(0, field), size(100, 1500);
    std::vector<std::string> records;
    for (int figure = 0; figure < count; ++figure) {
        const double x = std::round(at(random)), y = std::round(at(random)), s = std::round(size(random));
        switch (figure % 3) {
        case 0: records.push_back(lineRecord(x, y, x + s, y + s / 2)); break;
        case 1: records.push_back("CIRCLE " + numberText(x) + "," + numberText(y) + "," + numberText(s / 2)); break;
        default:
            for (const auto& [a, b] : {std::pair<Point, Point>{{x, y}, {x + s, y}},
                                       {{x + s, y}, {x + s, y + s}},
                                       {{x + s, y + s}, {x, y + s}},
                                       {{x, y + s}, {x, y}}})
                records.push_back(lineRecord(a.x, a.y, b.x, b.y));
        }
    }
    return records;
}

std::vector<Figure> figuresOf(const std::vector<std::string>& records)
{
    std::vector<std::string> pool, circles;
    for (const std::string& record : records)
        (record.rfind("CIRCLE", 0) == 0 ? circles : pool).push_back(record);
    const std::vector<PoolSegment> segments = readPool(pool);
    return layerFigures(segments, chainPool(segments), circles, kTouchTolerance);
}

// The shortest-travel order of a layer, timed; "ratio" is its travel over the benchmark's own tour's.
void shortestTravel(benchmark::State& state, std::vector<std::string> (*make)(int, unsigned), bool compare)
{
    const std::vector<Figure> figures = figuresOf(make(static_cast<int>(state.range(0)), 5));
    std::vector<FigureStart> order;
    for (auto _ : state) {
        order = cuttingOrder(figures, {}, OrderRules{true, false});
        benchmark::DoNotOptimize(order.data());
    }
    state.counters["figures"] = static_cast<double>(figures.size());
    if (compare)
        state.counters["ratio"] = travelLength(figures, order, {}) / ReferenceTour(figures).length();
}
BENCHMARK_CAPTURE(shortestTravel, shuffled_squares, shuffledSquares, true)
    ->Arg(100)
    ->Arg(400)
    ->Arg(1600)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(shortestTravel, random_job, randomJob, true)
    ->Arg(300)
    ->Arg(900)
    ->Arg(1800)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
// The time bound: a layer of 15,000 figures, which should plan in under a second.
BENCHMARK_CAPTURE(shortestTravel, large_job, randomJob, false)
    ->Arg(15000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// Real drawings of other programs that hold polylines or placed blocks, read with both read.
const char* const kDrawingsWithPolylinesOrBlocks[] = {
    "bjdxf--Ceco.NET-Architecture-Tm-53.dxf",
    "bjdxf--floorplan.dxf",
    "bjdxf--issue42.dxf",
    "bjdxf--squareandcircle.dxf",
    "crkbd--case_crkbd.dxf",
    "crkbd--plates_mini_top-bottom.dxf",
    "ezdxf--forms.dxf",
    "ezdxf--transform_hatch_pattern.dxf",
    "netdxf--sample.dxf",
    "oscad--far-out-shape.dxf",
    "pd2g--2916.1P.dxf",
    "pd2g--8999.08P.dxf",
    "plasma--1.dxf",
    "plasma--132_R14.dxf",
    "plasma--2010-06-13_test.dxf",
    "plasma--AFluegel_Rippen_b2_0201.dxf",
    "plasma--DEMO.dxf",
    "plasma--Drawing2.dxf",
    "plasma--Lueftergitter_R14.dxf",
    "plasma--UAP_212718.dxf",
    "plasma--fc_mounting.dxf",
    "plasma--fc_mounting_R12.dxf",
    "plasma--problem_with_arc_and_problem_with_G41-G42_auto_switch.dxf",
    "plasma--problem_with_arc_in_block.dxf",
    "prusa--MK3v8b.dxf",
    "voron--250_Deck_Panel.dxf",
    "voron--VORON_Design_-_2.4Build_Plate_250mm.dxf",
};

// The figures of every layer of a drawing as the read button takes it, polylines and blocks read.
std::vector<std::vector<Figure>> drawingLayers(const std::string& name)
{
    DiscardingFileSystem files;
    std::ifstream in(std::string(DXFCUT_CORPUS_DIR) + "/" + name, std::ios::binary);
    files.drawing.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    SilentMessageBox messages;
    SharedState shared;
    shared.XScale = 100;
    shared.YScale = 100;
    shared.DrawingFileName = name;
    shared.Options.polylines = true;
    shared.Options.blocks = true;
    DumpWriter dumps(files, "");
    OP(shared, files, messages, dumps);
    std::vector<std::vector<Figure>> layers;
    for (const LayerGroup& group : groupByLayer(shared.List1.lines()))
        layers.push_back(figuresOf(group.bodies));
    return layers;
}

// The shortest-travel order of every layer of a real drawing, each from the origin, timed; "ratio" is the
// travel of all its layers over that of the benchmark's own tours.
void shortestTravelDrawing(benchmark::State& state)
{
    const char* name = kDrawingsWithPolylinesOrBlocks[state.range(0)];
    const std::vector<std::vector<Figure>> layers = drawingLayers(name);
    std::vector<std::vector<FigureStart>> orders(layers.size());
    for (auto _ : state) {
        for (std::size_t layer = 0; layer < layers.size(); ++layer)
            orders[layer] = cuttingOrder(layers[layer], {}, OrderRules{true, false});
        benchmark::DoNotOptimize(orders.data());
    }
    double ours = 0, reference = 0, figures = 0;
    for (std::size_t layer = 0; layer < layers.size(); ++layer) {
        ours += travelLength(layers[layer], orders[layer], {});
        reference += ReferenceTour(layers[layer]).length();
        figures += static_cast<double>(layers[layer].size());
    }
    state.SetLabel(name);
    state.counters["figures"] = figures;
    state.counters["ratio"] = reference > 0 ? ours / reference : 1;
}
BENCHMARK(shortestTravelDrawing)
    ->DenseRange(0, std::size(kDrawingsWithPolylinesOrBlocks) - 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// `count` lone lines side by side, each on a layer of its own or all on layer 0.
std::string loneLines(int count, bool layerEach)
{
    std::string drawing = "0\nSECTION\n2\nENTITIES\n";
    for (int index = 0; index < count; ++index)
        drawing += "0\nLINE\n8\n" + std::to_string(layerEach ? index : 0) + "\n10\n" + std::to_string(3 * index) +
                   "\n20\n0\n11\n" + std::to_string(3 * index + 1) + "\n21\n0\n";
    return drawing + "0\nENDSEC\n0\nEOF\n";
}

SharedState drawingState()
{
    SharedState shared;
    shared.XScale = 100;
    shared.YScale = 100;
    shared.DrawingFileName = "drawing.dxf";
    return shared;
}

int planDrawing(DiscardingFileSystem& files)
{
    SharedState shared = drawingState();
    SilentMessageBox messages;
    return PlanByLayer(shared, files, messages, "").chains;
}

int readDrawing(DiscardingFileSystem& files)
{
    SharedState shared = drawingState();
    SilentMessageBox messages;
    DumpWriter dumps(files, "");
    OP(shared, files, messages, dumps);
    return shared.List1.count();
}

// Read and plan a drawing of lone lines, each on a layer of its own (4,000: 28,001 program lines). Its
// yardsticks, timed here too: the same lines on one layer, read and planned, and the read alone.
// "to_one_layer" and "to_read" are ratios of whole PlanByLayer runs; "plan_to_read" leaves the read out.
void manyLayers(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    DiscardingFileSystem layered, flat;
    layered.drawing = loneLines(count, true);
    flat.drawing = loneLines(count, false);
    const double oneLayer = medianSeconds(5, [&] { benchmark::DoNotOptimize(planDrawing(flat)); });
    const double read = medianSeconds(5, [&] { benchmark::DoNotOptimize(readDrawing(layered)); });
    std::vector<double> times;
    for (auto _ : state)
        times.push_back(medianSeconds(1, [&] { benchmark::DoNotOptimize(planDrawing(layered)); }));
    std::nth_element(times.begin(), times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2), times.end());
    const double layers = times[times.size() / 2];
    state.counters["to_one_layer"] = layers / oneLayer;
    state.counters["to_read"] = layers / read;
    state.counters["plan_to_read"] = (layers - read) / read;
    state.counters["plan_ms"] = layers * 1000;
}
BENCHMARK(manyLayers)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond);

// The slope of log time over log segments, least squares through the points.
double logLogSlope(const std::vector<std::pair<double, double>>& sizeAndTime)
{
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const auto& [size, time] : sizeAndTime) {
        const double x = std::log(size), y = std::log(time);
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    const double n = static_cast<double>(sizeAndTime.size());
    return (n * sxy - sx * sy) / (n * sxx - sx * sx);
}

// The first `count` links of the zigzag, shuffled and every other one drawn the other way round, or
// last to first. Returned as a copy, so that each text lies in memory in pool order, as the planner's pool
// holds the texts it copies out of the group.
std::vector<std::string> chainOf(int count, bool shuffled)
{
    std::vector<std::string> pool;
    std::mt19937 random(7);
    for (int index = 0; index < count; ++index) {
        const double x1 = 100.0 * index, y1 = (index % 2) * 50.0, x2 = 100.0 * (index + 1),
                     y2 = ((index + 1) % 2) * 50.0;
        pool.push_back(shuffled && random() % 2 ? lineRecord(x2, y2, x1, y1) : lineRecord(x1, y1, x2, y2));
    }
    if (shuffled)
        std::shuffle(pool.begin(), pool.end(), random);
    else
        std::reverse(pool.begin(), pool.end());
    return {pool.begin(), pool.end()};
}

// Chaining 2,000 to 32,000 segments of a pool read beforehand, as a pass reads it once for the chaining,
// the figures and the near misses; "slope" is log time over log n, 1 for linear growth. "slope_with_read"
// times the read of the texts with it, and "slope_to_64000" carries the chaining on to 64,000 segments,
// twice the list limit, to show where it is heading.
void chainingGrowth(benchmark::State& state, bool shuffled)
{
    std::vector<std::vector<std::string>> pools;
    std::vector<std::vector<PoolSegment>> readPools;
    for (int count = 2000; count <= 64000; count *= 2) {
        pools.push_back(chainOf(count, shuffled));
        readPools.push_back(readPool(pools.back()));
    }
    std::vector<std::pair<double, double>> chaining, withRead;
    for (auto _ : state) {
        chaining.clear();
        withRead.clear();
        for (std::size_t index = 0; index < pools.size(); ++index) {
            const auto size = static_cast<double>(pools[index].size());
            const int runs = std::max(3, 5 * 32000 / static_cast<int>(pools[index].size()));
            chaining.emplace_back(
                size, medianSeconds(runs, [&] { benchmark::DoNotOptimize(chainPool(readPools[index]).size()); }));
            withRead.emplace_back(
                size, medianSeconds(runs, [&] { benchmark::DoNotOptimize(chainSegments(pools[index]).size()); }));
        }
    }
    const auto upTo32000 = [](std::vector<std::pair<double, double>> points) {
        points.pop_back();
        return points;
    };
    state.counters["slope"] = logLogSlope(upTo32000(chaining));
    state.counters["slope_with_read"] = logLogSlope(upTo32000(withRead));
    state.counters["slope_to_64000"] = logLogSlope(chaining);
    for (const auto& [size, time] : chaining)
        state.counters["us_per_segment_" + std::to_string(static_cast<int>(size))] = time / size * 1e6;
    state.counters["with_read_us_per_segment_2000"] = withRead.front().second / withRead.front().first * 1e6;
    state.counters["with_read_us_per_segment_32000"] = withRead[4].second / withRead[4].first * 1e6;
}
BENCHMARK_CAPTURE(chainingGrowth, shuffled, true)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(chainingGrowth, last_to_first, false)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace dxfcut

int main(int argc, char** argv)
{
    return dxfcut::runAsPlanningProcess(argc, argv);
}
