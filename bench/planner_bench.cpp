// Planning at the list limit: chaining 32,767 segments in several shapes, a whole pass, many layers.
#include "chaining.h"
#include "filesystem.h"
#include "lit.h"
#include "messagebox.h"
#include "numbertext.h"
#include "planbylayer.h"
#include "sharedstate.h"
#include "textfiles.h"

#include <benchmark/benchmark.h>

#include <algorithm>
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

// Read and plan a drawing of 4,000 lone lines, each on a layer of its own: 28,001 program lines.
void manyLayers(benchmark::State& state)
{
    DiscardingFileSystem files;
    std::string& drawing = files.drawing;
    drawing = "0\nSECTION\n2\nENTITIES\n";
    for (int index = 0; index < 4000; ++index)
        drawing += "0\nLINE\n8\n" + std::to_string(index) + "\n10\n" + std::to_string(3 * index) + "\n20\n0\n11\n" +
                   std::to_string(3 * index + 1) + "\n21\n0\n";
    drawing += "0\nENDSEC\n0\nEOF\n";
    SilentMessageBox messages;
    for (auto _ : state) {
        SharedState shared;
        shared.XScale = 100;
        shared.YScale = 100;
        shared.DrawingFileName = "drawing.dxf";
        benchmark::DoNotOptimize(PlanByLayer(shared, files, messages, "").chains);
    }
}
BENCHMARK(manyLayers)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace dxfcut

BENCHMARK_MAIN();
