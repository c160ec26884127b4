// How fast drawings are read: bytes per second through the DXF reader, for kept and passed-over entities.
#include "dxfreader.h"

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

namespace {

enum class Entities { Lines, Arcs, Texts };

// A drawing of `count` entities in the style of a modern writer (subclass markers, handles, Z values).
std::string makeDrawing(int count, Entities entities)
{
    std::string text = "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n";
    for (int i = 0; i < count; ++i) {
        const std::string x = std::to_string(i % 181) + ".123456789";
        if (entities == Entities::Lines) {
            text += "  0\r\nLINE\r\n  5\r\n1F\r\n100\r\nAcDbEntity\r\n  8\r\n1_OUTLINE\r\n100\r\nAcDbLine\r\n 10\r\n" +
                    x + "\r\n 20\r\n" + x + "\r\n 30\r\n0.0\r\n 11\r\n" + x + "\r\n 21\r\n5.5\r\n 31\r\n0.0\r\n";
        } else if (entities == Entities::Arcs) {
            text += "  0\r\nARC\r\n  5\r\n1F\r\n100\r\nAcDbEntity\r\n  8\r\n1_OUTLINE\r\n100\r\nAcDbCircle\r\n 10\r\n" +
                    x + "\r\n 20\r\n" + x +
                    "\r\n 30\r\n0.0\r\n 40\r\n2.5\r\n210\r\n0.0\r\n220\r\n0.0\r\n230\r\n1.0\r\n" +
                    "100\r\nAcDbArc\r\n 50\r\n" + x + "\r\n 51\r\n270.0\r\n";
        } else {
            text += "  0\r\nTEXT\r\n  5\r\n1F\r\n100\r\nAcDbEntity\r\n  8\r\nNOTES\r\n100\r\nAcDbText\r\n 10\r\n" + x +
                    "\r\n 20\r\n" + x + "\r\n 30\r\n0.0\r\n 40\r\n2.5\r\n  1\r\nBRACKET\r\n100\r\nAcDbText\r\n";
        }
    }
    return text + "  0\r\nENDSEC\r\n  0\r\nEOF\r\n";
}

void readEntities(benchmark::State& state, Entities entities)
{
    const std::string drawing = makeDrawing(static_cast<int>(state.range(0)), entities);
    for (auto _ : state) {
        std::istringstream input(drawing);
        dxfcut::WorkingList records("List1");
        const dxfcut::ReadReport report = dxfcut::readDrawing(input, 100, 100, records);
        benchmark::DoNotOptimize(report.failed);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(drawing.size()));
}

void BM_ReadLines(benchmark::State& state)
{
    readEntities(state, Entities::Lines);
}
void BM_ReadArcs(benchmark::State& state)
{
    readEntities(state, Entities::Arcs);
}
void BM_ReadPassedOverTexts(benchmark::State& state)
{
    readEntities(state, Entities::Texts);
}

} // namespace

BENCHMARK(BM_ReadLines)->Arg(30000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadArcs)->Arg(30000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadPassedOverTexts)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
