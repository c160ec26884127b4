// How the duplicate removal grows with a layer's size, and what it costs beside the chaining of the same layer.
#include "chaining.h"
#include "duplicates.h"
#include "numbertext.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

std::string line(double x1, double y1, double x2, double y2)
{
    using dxfcut::numberText;
    return "LINE " + numberText(x1) + "," + numberText(y1) + "," + numberText(x2) + "," + numberText(y2);
}

std::string arc(double x, double y, double r, double a50, double a51)
{
    using dxfcut::numberText;
    // The end points as the record lists them; only the centre, radius and angles matter here.
    return "ARC " + numberText(x) + "," + numberText(y) + "," + numberText(r) + "," + numberText(a50) + "," +
           numberText(a51) + ",0,0,0,0";
}

// A grid of squares of hundredths, as `squares` a side: each square's four sides, its bottom side again
// reversed, its right side again over half its length, and a quarter arc at one corner drawn twice. Every
// square shares its sides with its neighbours, so long rows of collinear lines meet in the index.
std::vector<std::string> gridWithCopies(int squares)
{
    std::vector<std::string> bodies;
    for (int row = 0; row < squares; ++row) {
        for (int column = 0; column < squares; ++column) {
            const double x = column * 1000.0, y = row * 1000.0;
            bodies.push_back(line(x, y, x + 1000, y));
            bodies.push_back(line(x + 1000, y, x + 1000, y + 1000));
            bodies.push_back(line(x + 1000, y + 1000, x, y + 1000));
            bodies.push_back(line(x, y + 1000, x, y));
            bodies.push_back(line(x + 1000, y, x, y));
            bodies.push_back(line(x + 1000, y + 500, x + 1000, y + 1500));
            bodies.push_back(arc(x, y, 250, 0, 90));
            bodies.push_back(arc(x, y, 250, 45, 135));
        }
    }
    return bodies;
}

void removeFromGrid(benchmark::State& state)
{
    const std::vector<std::string> bodies = gridWithCopies(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const dxfcut::DuplicateRemoval removal = dxfcut::removeDuplicates(bodies, dxfcut::kTouchTolerance);
        benchmark::DoNotOptimize(removal.bodies.size());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bodies.size()));
    state.counters["records"] = static_cast<double>(bodies.size());
}

// The chaining of the same layer once the copies are gone, to set the removal's cost beside it.
void chainGrid(benchmark::State& state)
{
    const std::vector<std::string> bodies =
        dxfcut::removeDuplicates(gridWithCopies(static_cast<int>(state.range(0))), dxfcut::kTouchTolerance).bodies;
    for (auto _ : state) {
        const std::vector<dxfcut::Chain> chains = dxfcut::chainPool(dxfcut::readPool(bodies));
        benchmark::DoNotOptimize(chains.size());
    }
    state.counters["records"] = static_cast<double>(bodies.size());
}

} // namespace

// 8, 32 and 128 records of the grid a side: 512 to 131,072 records, four times as many at each step.
BENCHMARK(removeFromGrid)->Arg(8)->Arg(16)->Arg(32)->Arg(64)->Arg(128)->Unit(benchmark::kMillisecond);
BENCHMARK(chainGrid)->Arg(32)->Arg(64)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
