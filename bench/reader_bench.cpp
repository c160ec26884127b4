// How fast drawings are read: bytes per second through the DXF reader, and its time as a ratio to a bare line split.
//
// BM_ReaderToLineSplit times, in turn, a streamed line split over a drawing's bytes (1 MiB blocks, memchr per
// line) and the reader on the same bytes, and prints reader / line split with its median and spread over the
// repetitions. Pin it to one core for steady figures:
//
//     taskset -c 2 dxfcut_reader_bench --benchmark_filter=ToLineSplit
#include "dxfreader.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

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

// The records a list holds stay below its 32,767 lines: beyond this many, a drawing's entities lie in a
// layout's paper space, which the reader reads whole and passes over, so that the read runs to the end.
constexpr int kKeptEntities = 30000;

// A coordinate as a writer of R2000 drawings gives it: six decimals, most of them significant.
std::string coordinate(std::mt19937_64& random)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", std::uniform_real_distribution<double>(-500, 500)(random));
    return text;
}

// `count` random lines, arcs and circles of an R2000 writer (handles, owners, subclass markers, Z values),
// about 165 bytes an entity, on layers 1 to 9. The same count always gives the same bytes.
std::string makeRandomDrawing(int count)
{
    std::mt19937_64 random(static_cast<std::uint64_t>(count));
    std::string text = "  0\r\nSECTION\r\n  2\r\nHEADER\r\n  9\r\n$ACADVER\r\n  1\r\nAC1015\r\n  0\r\nENDSEC\r\n"
                       "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n";
    for (int i = 0; i < count; ++i) {
        const long long kept = static_cast<long long>(kKeptEntities);
        const bool modelSpace = (i + 1) * kept / count > i * kept / count;
        char handle[16];
        std::snprintf(handle, sizeof handle, "%X", 0x100 + i);
        const int kind = std::uniform_int_distribution<int>(0, 2)(random);
        const char* name = kind == 0 ? "LINE" : kind == 1 ? "ARC" : "CIRCLE";
        text.append("  0\r\n").append(name).append("\r\n  5\r\n").append(handle);
        text.append("\r\n330\r\n1F\r\n100\r\nAcDbEntity\r\n");
        if (!modelSpace)
            text.append(" 67\r\n1\r\n");
        text.append("  8\r\n").append(std::to_string(std::uniform_int_distribution<int>(1, 9)(random)));
        text.append(kind == 0 ? "\r\n100\r\nAcDbLine\r\n" : "\r\n100\r\nAcDbCircle\r\n");
        text.append(" 10\r\n").append(coordinate(random)).append("\r\n 20\r\n").append(coordinate(random));
        text.append("\r\n 30\r\n0.0\r\n");
        if (kind == 0) {
            text.append(" 11\r\n").append(coordinate(random)).append("\r\n 21\r\n").append(coordinate(random));
            text.append("\r\n 31\r\n0.0\r\n");
            continue;
        }
        char radius[32];
        std::snprintf(radius, sizeof radius, "%.6f", std::uniform_real_distribution<double>(0.5, 200)(random));
        text.append(" 40\r\n").append(radius).append("\r\n");
        if (kind == 1) {
            char angles[64];
            std::uniform_real_distribution<double> angle(0, 360);
            std::snprintf(angles, sizeof angles, " 50\r\n%.8f\r\n 51\r\n%.8f\r\n", angle(random), angle(random));
            text.append("100\r\nAcDbArc\r\n").append(angles);
        }
    }
    return text + "  0\r\nENDSEC\r\n  0\r\nEOF\r\n";
}

const std::string& randomDrawing(int count)
{
    static std::map<int, std::string> drawings;
    auto found = drawings.find(count);
    if (found == drawings.end())
        found = drawings.emplace(count, makeRandomDrawing(count)).first;
    return found->second;
}

// A stream over bytes in memory that copies them only as they are read, as a file's stream does from the page
// cache: neither timed pass pays for a copy of the whole drawing up front.
class MemoryBuffer : public std::streambuf {
public:
    explicit MemoryBuffer(const std::string& bytes)
    {
        char* begin = const_cast<char*>(bytes.data());
        setg(begin, begin, begin + bytes.size());
    }
};

// The yardstick: lines found with memchr in 1 MiB blocks, their lengths summed so that nothing is skipped.
std::size_t splitLines(std::istream& input, std::vector<char>& block)
{
    std::size_t lineBytes = 0;
    while (input.read(block.data(), static_cast<std::streamsize>(block.size())) || input.gcount() > 0) {
        const char* at = block.data();
        const char* end = at + input.gcount();
        while (const void* found = std::memchr(at, '\n', static_cast<std::size_t>(end - at))) {
            const char* lineEnd = static_cast<const char*>(found);
            lineBytes += static_cast<std::size_t>(lineEnd - at);
            at = lineEnd + 1;
        }
        lineBytes += static_cast<std::size_t>(end - at);
    }
    return lineBytes;
}

// The processor time of this thread: time the machine gave to other programs does not count.
struct ThreadClock {
    using duration = std::chrono::nanoseconds;
    using time_point = std::chrono::time_point<ThreadClock>;
    static time_point now()
    {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return time_point(duration(static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec));
    }
};

// The two passes one after the other in each iteration, so that both meet the same load on the machine, each
// timed by the processor time it took; the benchmark's time is the reader's, and its counter `ratio` the
// reader's time over the line split's.
void BM_ReaderToLineSplit(benchmark::State& state)
{
    using Clock = ThreadClock;
    const int count = static_cast<int>(state.range(0));
    const std::string& drawing = randomDrawing(count);
    std::vector<char> block(1 << 20);
    Clock::duration splitTime{};
    Clock::duration readTime{};
    int records = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        {
            MemoryBuffer buffer(drawing);
            std::istream input(&buffer);
            benchmark::DoNotOptimize(splitLines(input, block));
        }
        const Clock::time_point split = Clock::now();
        MemoryBuffer buffer(drawing);
        std::istream input(&buffer);
        dxfcut::WorkingList list("List1");
        const dxfcut::ReadReport report = dxfcut::readDrawing(input, 100, 100, list);
        const Clock::time_point read = Clock::now();
        if (report.failed) {
            state.SkipWithError(report.failure.c_str());
            break;
        }
        records = list.count();
        splitTime += split - start;
        readTime += read - split;
        state.SetIterationTime(std::chrono::duration<double>(read - split).count());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(drawing.size()));
    state.counters["records"] = records;
    state.counters["bytes/entity"] = static_cast<double>(drawing.size()) / count;
    state.counters["ratio"] = std::chrono::duration<double>(readTime).count() /
                              std::max(std::chrono::duration<double>(splitTime).count(), 1e-12);
}

// Collects the ratio of each repetition, then prints its median and spread per drawing.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            const auto ratio = run.counters.find("ratio");
            if (run.run_type == Run::RT_Iteration && !run.error_occurred && ratio != run.counters.end())
                m_ratios[run.run_name.args].push_back(ratio->second.value);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void printRatios() const
    {
        for (auto [args, ratios] : m_ratios) {
            std::sort(ratios.begin(), ratios.end());
            std::printf("reader / line split, %s entities: median %.2f, runs %.2f to %.2f (%zu runs)\n", args.c_str(),
                        ratios[ratios.size() / 2], ratios.front(), ratios.back(), ratios.size());
        }
    }

private:
    std::map<std::string, std::vector<double>> m_ratios;
};

} // namespace

BENCHMARK(BM_ReadLines)->Arg(30000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadArcs)->Arg(30000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadPassedOverTexts)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReaderToLineSplit)
    ->Arg(30000)
    ->Arg(100000)
    ->Repetitions(7)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
