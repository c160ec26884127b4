// Planning 1,000 plates of 4 holes each on one layer, with the kerf and the cut direction against without.
#include "numbertext.h"
#include "planningprocess.h"
#include "planpass.h"
#include "sharedstate.h"

#include <benchmark/benchmark.h>

#include <chrono>

#include <string>
#include <vector>

namespace dxfcut {
namespace {

std::string point(double x, double y)
{
    return numberText(x) + "," + numberText(y);
}

void square(std::vector<std::string>& records, double x, double y, double side)
{
    records.push_back("LINE " + point(x, y) + "," + point(x + side, y));
    records.push_back("LINE " + point(x + side, y) + "," + point(x + side, y + side));
    records.push_back("LINE " + point(x + side, y + side) + "," + point(x, y + side));
    records.push_back("LINE " + point(x, y + side) + "," + point(x, y));
}

// Plates of 50 by 50 units on a grid of 60, each with two square holes and two round ones (hundredths).
std::vector<std::string> plates()
{
    std::vector<std::string> records;
    for (int plate = 0; plate < 1000; ++plate) {
        const double x = 6000.0 * (plate % 40);
        const double y = 6000.0 * (plate / 40);
        square(records, x, y, 5000);
        square(records, x + 500, y + 500, 1500);
        square(records, x + 3000, y + 500, 1500);
        records.push_back("CIRCLE " + point(x + 1250, y + 3750) + ",750");
        records.push_back("CIRCLE " + point(x + 3750, y + 3750) + ",750");
    }
    return records;
}

// One planner pass over the records; the plan's length.
int planOnce(const std::vector<std::string>& records, const AdvancedOptions& options)
{
    SharedState shared;
    shared.Options = options;
    for (const std::string& record : records)
        shared.List1.append(record);
    benchmark::DoNotOptimize(extendPlan(shared));
    return shared.List6.count();
}

void planPlates(benchmark::State& state, AdvancedOptions options)
{
    const std::vector<std::string> records = plates();
    for (auto _ : state)
        state.counters["plan lines"] = planOnce(records, options);
}

// Both plans in turn in every iteration, so that a busy machine slows them alike: the counter "ratio" is
// the time with the option over the time without.
void planPlatesInTurn(benchmark::State& state, AdvancedOptions options)
{
    const std::vector<std::string> records = plates();
    std::chrono::duration<double> without{0};
    std::chrono::duration<double> with{0};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        planOnce(records, AdvancedOptions{});
        const auto middle = std::chrono::steady_clock::now();
        planOnce(records, options);
        with += std::chrono::steady_clock::now() - middle;
        without += middle - start;
    }
    state.counters["ratio"] = with.count() / without.count();
}

AdvancedOptions with(bool insideFirst, bool kerf, CutDirection direction)
{
    AdvancedOptions options;
    options.insideFirst = insideFirst;
    options.kerf = kerf;
    options.kerfWidth = 1;
    options.direction = direction;
    return options;
}

BENCHMARK_CAPTURE(planPlates, without, with(false, false, CutDirection::AsDrawn))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(planPlates, kerf, with(false, true, CutDirection::AsDrawn))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(planPlates, kerf_and_direction, with(false, true, CutDirection::OuterClockwise))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(planPlates, inside_first, with(true, false, CutDirection::AsDrawn))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(planPlates, inside_first_kerf_and_direction, with(true, true, CutDirection::OuterClockwise))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(planPlatesInTurn, kerf_against_without, with(false, true, CutDirection::AsDrawn))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(planPlatesInTurn, kerf_and_direction_against_without, with(false, true, CutDirection::OuterClockwise))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(planPlatesInTurn, inside_first_against_without, with(true, false, CutDirection::AsDrawn))
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace dxfcut

int main(int argc, char** argv)
{
    return dxfcut::runAsPlanningProcess(argc, argv);
}
