// Two runs of `dxfcut convert` into one folder: the second waits for the first, and the files are one job's.
#include "filesystem.h"
#include "realruns.h"
#include "sha256.h"

#include <gtest/gtest.h>

#include <thread>

namespace dxfcut {
namespace {

using namespace std::chrono_literals;
using TwoJobs = testing::RealRuns;

// While another run holds the folder, a convert into it writes nothing and waits; once the folder is free
// it does its whole job.
TEST_F(TwoJobs, AConvertWaitsForTheRunThatHoldsItsFolder)
{
    LocalFileSystem other;
    auto hold = other.lockFolder((m_base / "out").string());
    ASSERT_NE(hold, nullptr);
    testing::ChildProcess waiting(convert("small.dxf", "out"), m_base.string());
    std::this_thread::sleep_for(300ms); // ten times what the whole job takes
    for (const auto& [name, bytes] : testing::outputFilesIn(m_base / "out"))
        EXPECT_TRUE(bytes.empty()) << name << " written while the folder was held";
    EXPECT_EQ(testing::otherEntriesIn(m_base / "out"), std::vector<std::string>{});
    hold.reset();
    EXPECT_EQ(waiting.wait(kRunLimit), 0) << waiting.output();
    EXPECT_FALSE(testing::outputFilesIn(m_base / "out").at("LIST4.txt").empty());
}

// Two converts of different drawings started together into one folder both succeed, one after the other:
// the five files are then all the one job's or all the other's.
TEST_F(TwoJobs, TwoConvertsIntoOneFolderLeaveOneJobsFiles)
{
    ASSERT_EQ(run("small.dxf", "old"), 0);
    ASSERT_EQ(run("large.dxf", "new"), 0);
    const auto small = testing::outputFilesIn(m_base / "old");
    const auto large = testing::outputFilesIn(m_base / "new");
    for (int pair = 0; pair < 4; ++pair) {
        SCOPED_TRACE("pair " + std::to_string(pair));
        testing::ChildProcess first(convert(pair % 2 ? "small.dxf" : "large.dxf", "out"), m_base.string());
        testing::ChildProcess second(convert(pair % 2 ? "large.dxf" : "small.dxf", "out"), m_base.string());
        EXPECT_EQ(first.wait(kRunLimit), 0) << first.output();
        EXPECT_EQ(second.wait(kRunLimit), 0) << second.output();
        const auto left = testing::outputFilesIn(m_base / "out");
        EXPECT_TRUE(left == small || left == large);
        EXPECT_EQ(testing::recordedFingerprint(m_base / "out"), sha256Hex(left.at("LIST4.txt")).substr(0, 8));
    }
}

} // namespace
} // namespace dxfcut
