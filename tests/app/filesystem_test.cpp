// The machine's file system: what counts as a regular file, and files that cannot be opened.
#include "filesystem.h"
#include "mainwindowlogic.h"

#include "fakes/scriptedmessagebox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace dxfcut {
namespace {

class LocalFileSystemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_folder = std::filesystem::temp_directory_path() /
                   ("dxfcut-fs-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }
    std::string at(const char* name) const { return (m_folder / name).string(); }

    std::filesystem::path m_folder;
    LocalFileSystem m_files;
};

TEST_F(LocalFileSystemTest, AFolderNamedMainTxtDoesNotLetTheProgramStart)
{
    testing::ScriptedMessageBox messages;
    SharedState state;
    std::filesystem::create_directory(at("MAIN.txt"));
    EXPECT_FALSE(startUp(state, m_files, messages, m_folder.string()));
    EXPECT_EQ(messages.shown.size(), 1u);

    std::filesystem::remove(at("MAIN.txt"));
    std::ofstream(at("MAIN.txt")) << "JP $MAIN;\r\n";
    EXPECT_TRUE(startUp(state, m_files, messages, m_folder.string()));
    EXPECT_EQ(messages.shown.size(), 1u);
}

TEST_F(LocalFileSystemTest, WritesBytesAsTheyAreAndRefusesWhatCannotBeOpened)
{
    auto file = m_files.create(at("LIST4.txt"));
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(file->write("\x24\xC6\x70\x3A;\r\n"));
    EXPECT_TRUE(file->close());
    std::ifstream written(at("LIST4.txt"), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(written), {}), "\x24\xC6\x70\x3A;\r\n");

    EXPECT_EQ(m_files.create(at("no-such-folder/LIST4.txt")), nullptr);
    EXPECT_EQ(m_files.openRead(at("missing.dxf")), nullptr);
    EXPECT_EQ(m_files.openRead(m_folder.string()), nullptr); // a folder is no drawing
    EXPECT_TRUE(m_files.makeFolder(at("out/deeper")));
    EXPECT_TRUE(std::filesystem::is_directory(at("out/deeper")));
}

} // namespace
} // namespace dxfcut
