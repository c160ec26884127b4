// Planning 1,000 plates with four holes each, with leads (and the kerf) and without: the time they add, as a ratio.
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

std::string lineRecord(double x1, double y1, double x2, double y2)
{
    return "LINE " + numberText(x1) + "," + numberText(y1) + "," + numberText(x2) + "," + numberText(y2);
}

// Plates of 80 by 50 drawing units, 5 apart in rows of 40, each with four round holes of radius 4 (hundredths
// in the records). Round holes keep the plan with leads under the working lists' 32,767 lines.
std::vector<std::string> platesWithHoles()
{
    std::vector<std::string> group;
    for (int plate = 0; plate < 1000; ++plate) {
        const double x = 8500.0 * (plate % 40);
        const double y = 5500.0 * (plate / 40);
        group.push_back(lineRecord(x, y, x + 8000, y));
        group.push_back(lineRecord(x + 8000, y, x + 8000, y + 5000));
        group.push_back(lineRecord(x + 8000, y + 5000, x, y + 5000));
        group.push_back(lineRecord(x, y + 5000, x, y));
        for (const double hole : {1000.0, 3000.0, 5000.0, 7000.0})
            group.push_back("CIRCLE " + numberText(x + hole) + "," + numberText(y + 2500) + ",400");
    }
    return group;
}

double planOnce(const std::vector<std::string>& group, const AdvancedOptions& options)
{
    SharedState shared;
    shared.Options = options;
    for (const std::string& record : group)
        shared.List1.append(record);
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(extendPlan(shared).chains);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// "ratio" is the planning time with a lead-in of 3 over that of the same drawing with the same cutting order
// and no leads. A lead-out and an overcut as well would take the plan past 32,767 lines.
void leadsAgainstNone(benchmark::State& state, AdvancedOptions without)
{
    const std::vector<std::string> group = platesWithHoles();
    AdvancedOptions with = without;
    with.leadIn = 3;
    double plain = 0;
    double leads = 0;
    for (auto _ : state) {
        plain += planOnce(group, without);
        leads += planOnce(group, with);
    }
    state.counters["ratio"] = leads / plain;
    state.counters["without_ms"] = plain * 1000 / static_cast<double>(state.iterations());
    state.counters["with_ms"] = leads * 1000 / static_cast<double>(state.iterations());
}

// "ratio" as above, with a kerf of 1 and a lead-in of 3 together: the leads are laid on the offset contours.
void kerfAndLeadsAgainstNone(benchmark::State& state, AdvancedOptions without)
{
    const std::vector<std::string> group = platesWithHoles();
    AdvancedOptions with = without;
    with.kerf = true;
    with.kerfWidth = 1;
    with.leadIn = 3;
    double plain = 0;
    double shaped = 0;
    for (auto _ : state) {
        plain += planOnce(group, without);
        shaped += planOnce(group, with);
    }
    state.counters["ratio"] = shaped / plain;
    state.counters["without_ms"] = plain * 1000 / static_cast<double>(state.iterations());
    state.counters["with_ms"] = shaped * 1000 / static_cast<double>(state.iterations());
}

AdvancedOptions insideFirst()
{
    AdvancedOptions options;
    options.insideFirst = true;
    return options;
}

AdvancedOptions insideFirstShortest()
{
    AdvancedOptions options = insideFirst();
    options.shortestTravel = true;
    return options;
}

BENCHMARK_CAPTURE(leadsAgainstNone, as_drawn, AdvancedOptions{})->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(leadsAgainstNone, inside_first, insideFirst())->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(leadsAgainstNone, inside_first_shortest, insideFirstShortest())
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(kerfAndLeadsAgainstNone, as_drawn, AdvancedOptions{})->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(kerfAndLeadsAgainstNone, inside_first, insideFirst())->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
} // namespace dxfcut

int main(int argc, char** argv)
{
    return dxfcut::runAsPlanningProcess(argc, argv);
}
