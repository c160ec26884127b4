// `dxfcut convert` as a whole process against a process that only splits the same bytes into lines, timed
// in turn: what a conversion costs beyond reading its drawing once, start-up included.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kSplitLinesMode = "--split-lines";
constexpr const char* kDoNothingMode = "--do-nothing";

// The yardstick: 1 MiB blocks, memchr for each line end; a line cut by a block's end is carried over.
int splitLines(const char* path)
{
    const int file = ::open(path, O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return 1;
    std::vector<char> block(1 << 20);
    std::size_t lines = 0;
    std::size_t longest = 0;
    std::size_t carried = 0;
    for (ssize_t got; (got = ::read(file, block.data(), block.size())) > 0;) {
        const char* at = block.data();
        const char* const end = at + got;
        while (const char* lineEnd = static_cast<const char*>(std::memchr(at, '\n', std::size_t(end - at)))) {
            longest = std::max(longest, carried + std::size_t(lineEnd - at));
            carried = 0;
            ++lines;
            at = lineEnd + 1;
        }
        carried += std::size_t(end - at);
    }
    ::close(file);
    std::cout << lines << " lines, the longest " << longest << " bytes\n";
    return 0;
}

// A path of `count` segments end to end, a zigzag across a strip, with its LINEs stored in shuffled order
// (as a drawing program that has edited it leaves them), in the style of a modern writer.
std::string shuffledPath(int count)
{
    std::vector<std::string> lines;
    auto point = [](int i) { return std::array<double, 2>{i * 0.75, (i % 2) * 12.5 + (i % 7) * 0.125}; };
    for (int i = 0; i < count; ++i) {
        const auto from = point(i);
        const auto to = point(i + 1);
        lines.push_back("  0\r\nLINE\r\n  5\r\n" + std::to_string(100 + i) +
                        "\r\n100\r\nAcDbEntity\r\n  8\r\nCUT\r\n100\r\nAcDbLine\r\n 10\r\n" + std::to_string(from[0]) +
                        "\r\n 20\r\n" + std::to_string(from[1]) + "\r\n 30\r\n0.0\r\n 11\r\n" + std::to_string(to[0]) +
                        "\r\n 21\r\n" + std::to_string(to[1]) + "\r\n 31\r\n0.0\r\n");
    }
    std::shuffle(lines.begin(), lines.end(), std::mt19937(16000));
    std::string text = "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n";
    for (const std::string& line : lines)
        text += line;
    return text + "  0\r\nENDSEC\r\n  0\r\nEOF\r\n";
}

// A scratch folder with the drawing and the templates; the conversion writes its five files there too.
struct Job {
    std::filesystem::path folder;
    std::string drawing;

    explicit Job(int segments)
    {
        folder = std::filesystem::temp_directory_path() / ("dxfcut-convert-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        drawing = (folder / "path.dxf").string();
        std::ofstream(drawing, std::ios::binary) << shuffledPath(segments);
        std::ofstream(folder / "MAIN.txt", std::ios::binary) << "JP $MAIN;\r\n";
        // Every label the program calls or jumps to, so that convert finds the templates whole and exits 0.
        std::ofstream(folder / "MAIN1.txt", std::ios::binary)
            << "$MAIN:\r\nEND;\r\n$UP:\r\n$DOWN:\r\n$WAIT:\r\n$END:\r\n";
    }
    ~Job() { std::filesystem::remove_all(folder); }
};

// Runs `arguments` to its end with its output thrown away; how long it took, or nothing when it failed.
std::optional<Clock::duration> timeProcess(const std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const Clock::time_point start = Clock::now();
    pid_t child = 0;
    const int spawned = ::posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (spawned != 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return Clock::now() - start;
}

std::string selfPath()
{
    return std::filesystem::read_symlink("/proc/self/exe").string();
}

// Times `measured` and `yardstick` in turn, once each per iteration, and reports the ratio of their sums.
void timeInTurn(benchmark::State& state, const std::vector<std::string>& measured,
                const std::vector<std::string>& yardstick)
{
    Clock::duration measuredTotal{};
    Clock::duration yardstickTotal{};
    for (auto _ : state) {
        const auto base = timeProcess(yardstick);
        const auto run = timeProcess(measured);
        if (!base || !run) {
            state.SkipWithError("a process failed");
            return;
        }
        yardstickTotal += *base;
        measuredTotal += *run;
        state.SetIterationTime(std::chrono::duration<double>(*run).count());
    }
    const double iterations = double(state.iterations());
    state.counters["dxfcut_ms"] = std::chrono::duration<double, std::milli>(measuredTotal).count() / iterations;
    state.counters["yardstick_ms"] = std::chrono::duration<double, std::milli>(yardstickTotal).count() / iterations;
    state.counters["ratio"] = double(measuredTotal.count()) / double(yardstickTotal.count());
}

// The whole conversion of a 16,000-segment path stored in shuffled order, against splitting its lines.
void convertAgainstLineSplit(benchmark::State& state)
{
    const Job job(16000);
    const std::string out = job.folder.string();
    timeInTurn(state, {DXFCUT_PROGRAM, "convert", job.drawing, "--out", out, "--templates", out},
               {selfPath(), kSplitLinesMode, job.drawing});
}

// Start-up: the conversion of one line against a C++ program that does nothing.
void convertOneLineAgainstEmptyProgram(benchmark::State& state)
{
    const Job job(1);
    const std::string out = job.folder.string();
    timeInTurn(state, {DXFCUT_PROGRAM, "convert", job.drawing, "--out", out, "--templates", out},
               {selfPath(), kDoNothingMode});
}

} // namespace

BENCHMARK(convertAgainstLineSplit)->UseManualTime()->Iterations(10)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(convertOneLineAgainstEmptyProgram)
    ->UseManualTime()
    ->Iterations(50)
    ->Repetitions(5)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // The same binary is the yardstick's process, so that both are timed from one place.
    if (argc == 3 && std::strcmp(argv[1], kSplitLinesMode) == 0)
        return splitLines(argv[2]);
    if (argc == 2 && std::strcmp(argv[1], kDoNothingMode) == 0)
        return 0;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
