// A scratch folder for runs of the real program: templates, an older and a newer drawing, and output folders.
#pragma once

#include "jobfiles.h"
#include "link/childprocess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <unistd.h>

namespace dxfcut::testing {

class RealRuns : public ::testing::Test {
protected:
    static constexpr std::chrono::seconds kRunLimit{20};

    void SetUp() override
    {
        m_base =
            std::filesystem::temp_directory_path() / ("dxfcut-runs-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_base);
        for (const char* folder : {"tpl", "old", "new", "out"})
            std::filesystem::create_directories(m_base / folder);
        putFile(m_base / "tpl" / "MAIN.txt", "JP $MAIN;\r\n");
        putFile(m_base / "tpl" / "MAIN1.txt", testing::kTailWithLabels);
        putFile(m_base / "small.dxf", drawingOfSegments(40, 0.5));
        putFile(m_base / "large.dxf", drawingOfSegments(2000));
    }
    void TearDown() override { std::filesystem::remove_all(m_base); }

    // `dxfcut convert` of one of the drawings into one of the folders.
    std::vector<std::string> convert(const char* drawing, const char* folder) const
    {
        return {DXFCUT_PROGRAM,
                "convert",
                (m_base / drawing).string(),
                "--out",
                (m_base / folder).string(),
                "--templates",
                (m_base / "tpl").string()};
    }
    std::optional<int> run(const char* drawing, const char* folder) const
    {
        ChildProcess child(convert(drawing, folder), m_base.string());
        return child.wait(kRunLimit);
    }

    std::filesystem::path m_base;
};

} // namespace dxfcut::testing
