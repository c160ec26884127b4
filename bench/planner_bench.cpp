// Planning at the list limit: chaining 32,767 segments in several shapes, a whole pass, many layers, and
// how the chaining and the layered planning grow.
#include "chaining.h"
#include "cuttingorder.h"
#include "figures.h"
#include "filesystem.h"
#include "lit.h"
#include "messagebox.h"
#include "numbertext.h"
#include "op.h"
#include "planbylayer.h"
#include "segmentindex.h"
#include "sharedstate.h"
#include "textfiles.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <sstream>

namespace dxfcut {
namespace {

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

// Files that take every byte and keep none, so the dumps cost their formatting only.
class DiscardingFileSystem : public FileSystem {
public:
    std::string drawing;

    std::unique_ptr<OutputFile> create(const std::string&) override { return std::make_unique<Discard>(); }
    std::unique_ptr<std::istream> openRead(const std::string&) override
    {
        return std::make_unique<std::istringstream>(drawing, std::ios::binary);
    }
    bool isRegularFile(const std::string&) override { return true; }
    bool makeFolder(const std::string&) override { return true; }
    bool rename(const std::string&, const std::string&) override { return true; }
    bool remove(const std::string&) override { return true; }
    void removeLeftoverTemporaries(const std::string&) override {}
    std::unique_ptr<FolderLock> lockFolder(const std::string&) override { return std::make_unique<FolderLock>(); }

private:
    struct Discard : OutputFile {
        bool write(std::string_view) override { return true; }
        bool close() override { return true; }
    };
};

class SilentMessageBox : public MessageBox {
public:
    MessageResponse show(const std::string&, MessageButtons, const std::string&) override
    {
        return MessageResponse::Ok;
    }
};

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

// A tour the benchmark works out on its own, slowly: the nearest start each time, then, until nothing
// shortens it, every reversal of every run, every run of up to three figures moved to every gap either way
// round, and every closed chain's start moved to its best joint.
class ReferenceTour {
public:
    ReferenceTour(const std::vector<Figure>& figures) : m_figures(figures) {}

    double length()
    {
        nearestFirst();
        while (reverseRuns() || moveRuns() || moveJoints()) {
        }
        return travelLength(m_figures, m_order, {});
    }

private:
    Point entry(const FigureStart& placed) const
    {
        return entryPoint(m_figures[static_cast<std::size_t>(placed.figure)], placed.joint);
    }
    Point exit(const FigureStart& placed) const
    {
        return exitPoint(m_figures[static_cast<std::size_t>(placed.figure)], placed.joint);
    }
    FigureStart turned(FigureStart placed) const
    {
        if (m_figures[static_cast<std::size_t>(placed.figure)].kind == FigureKind::OpenChain)
            placed.joint = 1 - placed.joint;
        return placed;
    }

    void nearestFirst()
    {
        std::vector<bool> cut(m_figures.size(), false);
        Point at{};
        for (std::size_t step = 0; step < m_figures.size(); ++step) {
            FigureStart best{-1, 0};
            double nearest = 0;
            for (std::size_t figure = 0; figure < m_figures.size(); ++figure) {
                for (std::size_t joint = 0; !cut[figure] && joint < m_figures[figure].joints.size(); ++joint) {
                    const double apart = distance(at, m_figures[figure].joints[joint]);
                    if (best.figure < 0 || apart < nearest) {
                        best = {static_cast<int>(figure), static_cast<int>(joint)};
                        nearest = apart;
                    }
                }
            }
            cut[static_cast<std::size_t>(best.figure)] = true;
            m_order.push_back(best);
            at = exit(best);
        }
    }

    bool reverseRuns()
    {
        bool shortened = false;
        for (std::size_t first = 0; first < m_order.size(); ++first) {
            for (std::size_t last = first; last < m_order.size(); ++last) {
                const Point into = first == 0 ? Point{} : exit(m_order[first - 1]);
                const bool more = last + 1 < m_order.size();
                const double now = distance(into, entry(m_order[first])) +
                                   (more ? distance(exit(m_order[last]), entry(m_order[last + 1])) : 0);
                const double then = distance(into, exit(m_order[last])) +
                                    (more ? distance(entry(m_order[first]), entry(m_order[last + 1])) : 0);
                if (then < now - 1e-6) {
                    std::reverse(m_order.begin() + static_cast<std::ptrdiff_t>(first),
                                 m_order.begin() + static_cast<std::ptrdiff_t>(last) + 1);
                    for (std::size_t k = first; k <= last; ++k)
                        m_order[k] = turned(m_order[k]);
                    shortened = true;
                }
            }
        }
        return shortened;
    }

    // The travel from `from` into the run and out of it to `to`, if there is a `to`.
    double through(Point from, const std::vector<FigureStart>& run, const FigureStart* to) const
    {
        return distance(from, entry(run.front())) + (to ? distance(exit(run.back()), entry(*to)) : 0) -
               (to ? distance(from, entry(*to)) : 0);
    }

    bool moveRuns()
    {
        bool shortened = false;
        for (std::size_t length = 1; length <= 3; ++length) {
            for (std::size_t first = 0; first + length <= m_order.size(); ++first) {
                std::vector<FigureStart> run(m_order.begin() + static_cast<std::ptrdiff_t>(first),
                                             m_order.begin() + static_cast<std::ptrdiff_t>(first + length));
                std::vector<FigureStart> rest = m_order;
                rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(first),
                           rest.begin() + static_cast<std::ptrdiff_t>(first + length));
                std::vector<FigureStart> back(run.rbegin(), run.rend());
                for (FigureStart& placed : back)
                    placed = turned(placed);
                const auto gapStart = [&](std::size_t at) { return at == 0 ? Point{} : exit(rest[at - 1]); };
                const auto gapEnd = [&](std::size_t at) { return at < rest.size() ? &rest[at] : nullptr; };
                const double saved = through(gapStart(first), run, gapEnd(first));
                double best = 1e-6;
                std::size_t bestAt = first;
                const std::vector<FigureStart>* bestRun = nullptr;
                for (std::size_t at = 0; at <= rest.size(); ++at) {
                    for (const auto* moved : {&run, &back}) {
                        const double gain = saved - through(gapStart(at), *moved, gapEnd(at));
                        if (at != first && gain > best) {
                            best = gain;
                            bestAt = at;
                            bestRun = moved;
                        }
                    }
                }
                if (bestRun) {
                    rest.insert(rest.begin() + static_cast<std::ptrdiff_t>(bestAt), bestRun->begin(), bestRun->end());
                    m_order = rest;
                    shortened = true;
                }
            }
        }
        return shortened;
    }

    bool moveJoints()
    {
        bool shortened = false;
        for (std::size_t position = 0; position < m_order.size(); ++position) {
            FigureStart& placed = m_order[position];
            const Figure& figure = m_figures[static_cast<std::size_t>(placed.figure)];
            if (figure.kind != FigureKind::ClosedChain)
                continue;
            const Point into = position == 0 ? Point{} : exit(m_order[position - 1]);
            const FigureStart* next = position + 1 < m_order.size() ? &m_order[position + 1] : nullptr;
            const auto cost = [&](Point joint) {
                return distance(into, joint) + (next ? distance(joint, entry(*next)) : 0);
            };
            for (std::size_t joint = 0; joint < figure.joints.size(); ++joint) {
                if (cost(figure.joints[joint]) < cost(entry(placed)) - 1e-6) {
                    placed.joint = static_cast<int>(joint);
                    shortened = true;
                }
            }
        }
        return shortened;
    }

    const std::vector<Figure>& m_figures;
    std::vector<FigureStart> m_order;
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

// The median of `runs` timings of `work`, in seconds.
template <typename Work>
double medianSeconds(int runs, Work&& work)
{
    using Clock = std::chrono::steady_clock;
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        const Clock::time_point start = Clock::now();
        work();
        times.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    }
    std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
    return times[static_cast<std::size_t>(runs / 2)];
}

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
// last to first.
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
    return pool;
}

// Reading and chaining 2,000 to 32,000 segments; "slope" is log time over log n, 1 for linear growth.
void chainingGrowth(benchmark::State& state, bool shuffled)
{
    std::vector<std::vector<std::string>> pools;
    for (int count = 2000; count <= 32000; count *= 2)
        pools.push_back(chainOf(count, shuffled));
    std::vector<std::pair<double, double>> points;
    for (auto _ : state) {
        points.clear();
        for (const std::vector<std::string>& pool : pools) {
            const int runs = 5 * 32000 / static_cast<int>(pool.size());
            const double time = medianSeconds(runs, [&] { benchmark::DoNotOptimize(chainSegments(pool).size()); });
            points.emplace_back(static_cast<double>(pool.size()), time);
        }
    }
    state.counters["slope"] = logLogSlope(points);
    for (const auto& [size, time] : points)
        state.counters["us_per_segment_" + std::to_string(static_cast<int>(size))] = time / size * 1e6;
}
BENCHMARK_CAPTURE(chainingGrowth, shuffled, true)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(chainingGrowth, last_to_first, false)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace dxfcut

BENCHMARK_MAIN();
