// `dxfcut convert` into a folder on a small file system that fills up: the older job stays byte for byte.
#include "convert.h"
#include "jobfiles.h"

#include <gtest/gtest.h>

#include <sstream>
#include <sys/mount.h>
#include <unistd.h>

namespace dxfcut {
namespace {

namespace fs = std::filesystem;

class FullDisk : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_base = fs::temp_directory_path() / ("dxfcut-diskfull-" + std::to_string(::getpid()));
        fs::remove_all(m_base);
        fs::create_directories(m_base / "disk");
        testing::putFile(m_base / "MAIN.txt", "JP $MAIN;\r\n");
        testing::putFile(m_base / "MAIN1.txt", testing::kTailWithLabels);
        testing::putFile(m_base / "small.dxf", testing::drawingOfSegments(20, 0.5));
        testing::putFile(m_base / "large.dxf", testing::drawingOfSegments(900));
        m_mounted = ::mount("tmpfs", (m_base / "disk").c_str(), "tmpfs", 0, "size=64k") == 0;
    }
    void TearDown() override
    {
        if (m_mounted)
            ::umount2((m_base / "disk").c_str(), MNT_DETACH);
        fs::remove_all(m_base);
    }

    int convert(const char* drawing, const fs::path& folder)
    {
        m_out.str("");
        m_err.str("");
        LocalFileSystem files;
        const JobRequest request{(m_base / drawing).string(), folder.string(), m_base.string(), false, false};
        return runConvert(request, files, m_out, m_err);
    }

    fs::path m_base;
    bool m_mounted = false;
    std::ostringstream m_out;
    std::ostringstream m_err;
};

// A job of about 150 KB after one of a few KB, on 64 KB: the job fails naming a file, LIST4.txt (which alone
// cannot fit) is still the older job's, and every other file is the older job's or the new one's, whole.
TEST_F(FullDisk, ATooLargeJobLeavesTheOlderJobWhole)
{
    if (!m_mounted)
        GTEST_SKIP() << "no small file system can be mounted here (mount needs root)";
    const fs::path out = m_base / "disk" / "out";
    ASSERT_EQ(convert("small.dxf", out), kExitSuccess) << m_err.str();
    const auto older = testing::outputFilesIn(out);
    ASSERT_EQ(convert("large.dxf", m_base / "reference"), kExitSuccess) << m_err.str();
    const auto newer = testing::outputFilesIn(m_base / "reference");
    ASSERT_GT(newer.at("LIST4.txt").size(), 64u * 1024);

    EXPECT_EQ(convert("large.dxf", out), kExitFailure);
    EXPECT_NE(m_err.str().find(out.string()), std::string::npos) << m_err.str();
    const auto left = testing::outputFilesIn(out);
    EXPECT_EQ(left.at("LIST4.txt"), older.at("LIST4.txt"));
    for (const std::string& name : testing::kOutputFileNames) {
        EXPECT_TRUE(left.at(name) == older.at(name) || left.at(name) == newer.at(name))
            << name << " is " << left.at(name).size() << " bytes";
    }
    EXPECT_EQ(testing::otherEntriesIn(out), std::vector<std::string>{});
}

} // namespace
} // namespace dxfcut
