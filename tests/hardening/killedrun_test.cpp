// `dxfcut convert` killed at many moments of its writing: each file it leaves is whole, old or new.
#include "realruns.h"
#include "sha256.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <thread>

namespace dxfcut {
namespace {

using Clock = std::chrono::steady_clock;
using KilledRun = testing::RealRuns;

// The folder holds an older job; a larger one is converted into it and killed (SIGKILL) after delays spread
// over a whole run's time. Every file is then byte for byte the older job's or the new one's, never cut, and
// a new LIST4.txt only ever stands beside the new job's other four files and the side file that names it. The next
// whole run clears the temporary files the killed ones left.
TEST_F(KilledRun, LeavesEveryFileWholeOldOrNew)
{
    ASSERT_EQ(run("small.dxf", "old"), 0);
    const Clock::time_point start = Clock::now();
    ASSERT_EQ(run("large.dxf", "new"), 0);
    const auto wholeRun = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
    const auto older = testing::outputFilesIn(m_base / "old");
    const auto newer = testing::outputFilesIn(m_base / "new");
    for (const std::string& name : testing::kOutputFileNames)
        ASSERT_NE(older.at(name), newer.at(name)) << name;

    constexpr int kKills = 24;
    int leftMixed = 0;
    int leftTemporaryFiles = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        for (const auto& [name, bytes] : older)
            testing::putFile(m_base / "out" / name, bytes);
        testing::ChildProcess child(convert("large.dxf", "out"), m_base.string());
        std::this_thread::sleep_for(wholeRun * kill / kKills);
        child.signal(SIGKILL);
        child.wait(kRunLimit);

        SCOPED_TRACE("killed after " + std::to_string((wholeRun * kill / kKills).count()) + " us");
        const auto left = testing::outputFilesIn(m_base / "out");
        int newFiles = 0;
        for (const std::string& name : testing::kOutputFileNames) {
            const bool whole = left.at(name) == older.at(name) || left.at(name) == newer.at(name);
            EXPECT_TRUE(whole) << name << " is " << left.at(name).size() << " bytes";
            newFiles += left.at(name) == newer.at(name) ? 1 : 0;
        }
        if (left.at("LIST4.txt") == newer.at("LIST4.txt")) {
            EXPECT_EQ(newFiles, 5) << "a new LIST4.txt beside older files";
            EXPECT_EQ(testing::recordedFingerprint(m_base / "out"), sha256Hex(newer.at("LIST4.txt")).substr(0, 8))
                << "a new LIST4.txt before the side file that describes it";
        }
        leftMixed += newFiles > 0 && newFiles < 5 ? 1 : 0;
        leftTemporaryFiles += testing::otherEntriesIn(m_base / "out").empty() ? 0 : 1;
    }
    RecordProperty("killed_runs_that_left_both_jobs_files", leftMixed);
    RecordProperty("killed_runs_that_left_temporary_files", leftTemporaryFiles);

    ASSERT_EQ(run("large.dxf", "out"), 0);
    EXPECT_EQ(testing::outputFilesIn(m_base / "out"), newer);
    EXPECT_EQ(testing::otherEntriesIn(m_base / "out"), std::vector<std::string>{});
}

} // namespace
} // namespace dxfcut
