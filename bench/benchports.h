// What the benchmarks share: the ports they plan through (files that give one drawing to every read and keep
// nothing written, a message box that answers every question with OK) and a median of timings.
#pragma once

#include "filesystem.h"
#include "messagebox.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace dxfcut::bench {

// Every byte written is taken and dropped, so that the dumps cost their formatting only.
class DiscardingFileSystem : public FileSystem {
public:
    DiscardingFileSystem() = default;
    explicit DiscardingFileSystem(std::string drawingText) : drawing(std::move(drawingText)) {}

    std::string drawing; // what every read gives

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

} // namespace dxfcut::bench
