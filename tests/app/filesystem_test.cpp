// The machine's file system: what counts as a regular file, and files that cannot be opened.
#include "boundedstream.h"
#include "convert.h"
#include "filesystem.h"
#include "linereader.h"
#include "mainwindowlogic.h"
#include "replacewhole.h"
#include "settingsfile.h"
#include "templates.h"
#include "textfiles.h"

#include "fakes/fakefilesystem.h"
#include "fakes/scriptedmessagebox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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

std::string contentsOf(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// An output file that is a symbolic link is replaced by the new file; what it pointed at stays as it was.
// One that is a folder cannot be replaced: the write fails and leaves the folder and no temporary file.
TEST_F(LocalFileSystemTest, ReplacingAFileReplacesALinkAndNeverAFolder)
{
    std::ofstream(at("elsewhere.txt")) << "not ours\r\n";
    std::filesystem::create_symlink(at("elsewhere.txt"), at("LIST4.txt"));
    std::filesystem::create_directory(at("CSR.txt"));

    ASSERT_TRUE(writeTextFile(m_files, at("LIST4.txt"), {"JP $MAIN;"}));
    EXPECT_FALSE(std::filesystem::is_symlink(at("LIST4.txt")));
    EXPECT_EQ(contentsOf(at("LIST4.txt")), "JP $MAIN;\r\n");
    EXPECT_EQ(contentsOf(at("elsewhere.txt")), "not ours\r\n");

    EXPECT_FALSE(writeTextFile(m_files, at("CSR.txt"), {"MA 1,2"}));
    EXPECT_TRUE(std::filesystem::is_directory(at("CSR.txt")));
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(m_folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"CSR.txt", "LIST4.txt", "elsewhere.txt"}));
}

// What a killed run left is cleared; the temporary file of a run still going, and files that only look
// alike, stay.
TEST_F(LocalFileSystemTest, LeftoverTemporaryFilesOfEndedRunsAreRemoved)
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ASSERT_GT(child, 0);
    ::waitpid(child, nullptr, 0); // a process number that is surely not running now
    const std::string ended = ".LIST4.txt.dxfcut-tmp-" + std::to_string(child);
    const std::string running = ".CSR.txt.dxfcut-tmp-" + std::to_string(::getppid());
    const std::vector<std::string> unrelated = {".LIST4.txt.dxfcut-tmp-", "LIST4.txt.dxfcut-tmp-1x", ".dxfcut.lock",
                                                "LIST1.txt"};
    for (const std::string& name : unrelated)
        std::ofstream(at(name.c_str())) << "x";
    std::ofstream(at(ended.c_str())) << "half a program";
    std::ofstream(at(running.c_str())) << "being written";
    std::ofstream(temporaryPathFor(at("TRY1.txt"))) << "ours"; // this run's, from a write it gave up

    m_files.removeLeftoverTemporaries(m_folder.string());
    EXPECT_FALSE(std::filesystem::exists(at(ended.c_str())));
    EXPECT_FALSE(std::filesystem::exists(temporaryPathFor(at("TRY1.txt"))));
    EXPECT_TRUE(std::filesystem::exists(at(running.c_str())));
    for (const std::string& name : unrelated)
        EXPECT_TRUE(std::filesystem::exists(at(name.c_str()))) << name;
}

// A folder held by one run is held against every other (here a second adapter, which opens the lock file
// anew, as another program would), under any spelling of its path; this run may hold it twice, and it is
// free again only when both holds are let go. A folder that takes no lock file is no reason to refuse.
TEST_F(LocalFileSystemTest, AFolderIsHeldAgainstOtherRunsUntilEveryHoldIsLetGo)
{
    using namespace std::chrono_literals;
    LocalFileSystem mine(100ms);
    LocalFileSystem other(100ms);
    auto first = mine.lockFolder(m_folder.string());
    auto second = mine.lockFolder((m_folder / ".").string());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);

    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(other.lockFolder(m_folder.string() + "/"), nullptr);
    EXPECT_GE(std::chrono::steady_clock::now() - start, 100ms); // it waited for the hold to end
    first.reset();
    EXPECT_EQ(other.lockFolder(m_folder.string()), nullptr);
    second.reset();
    EXPECT_NE(other.lockFolder(m_folder.string()), nullptr);

    EXPECT_NE(mine.lockFolder(at("no-such-folder")), nullptr);
}

// A convert into a folder that another run holds says which folder is busy and writes nothing there.
TEST_F(LocalFileSystemTest, AConvertIntoAHeldFolderNamesItAndWritesNothing)
{
    using namespace std::chrono_literals;
    std::ofstream(at("MAIN.txt")) << "JP $MAIN;\r\n";
    std::ofstream(at("MAIN1.txt")) << "#END;\r\n";
    std::ofstream(at("part.dxf")) << "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n1\n10\n0\n20\n0\n11\n1\n21\n2\n"
                                     "0\nENDSEC\n0\nEOF\n";
    std::filesystem::create_directory(at("out"));
    LocalFileSystem other;
    const auto hold = other.lockFolder(at("out"));
    ASSERT_NE(hold, nullptr);

    LocalFileSystem files(200ms);
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(runConvert({at("part.dxf"), at("out"), m_folder.string(), false, false}, files, out, err), kExitFailure);
    EXPECT_NE(err.str().find(folderBusyMessage(at("out"))), std::string::npos) << err.str();
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(at("out")), {}), 1); // only the lock file
}

// A drawing or template that is no regular file is refused at once, naming it: a FIFO without a writer
// would hang the job, /dev/urandom would be read until memory runs out, a folder holds no lines.
TEST_F(LocalFileSystemTest, InputsThatAreNoRegularFilesAreRefusedAtOnceNamingThem)
{
    using namespace std::chrono_literals;
    std::filesystem::create_directories(at("tpl"));
    const std::string drawing =
        "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n1\n10\n0\n20\n0\n11\n1\n21\n2\n0\nENDSEC\n0\nEOF\n";
    const struct {
        const char* name;
        const char* input; // made a FIFO, a link to a device or a folder
        const char* kind;
    } rows[] = {
        {"drawing is a FIFO", "part.dxf", "fifo"},
        {"drawing is /dev/urandom", "part.dxf", "/dev/urandom"},
        {"drawing is a folder", "part.dxf", "folder"},
        {"MAIN.txt is a FIFO", "tpl/MAIN.txt", "fifo"},
        {"MAIN.txt is /dev/urandom", "tpl/MAIN.txt", "/dev/urandom"},
        {"MAIN1.txt is a FIFO", "tpl/MAIN1.txt", "fifo"},
        {"MAIN1.txt is /dev/zero", "tpl/MAIN1.txt", "/dev/zero"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::ofstream(at("part.dxf")) << drawing;
        std::ofstream(at("tpl/MAIN.txt")) << "JP $MAIN;\r\n";
        std::ofstream(at("tpl/MAIN1.txt")) << "#END;\r\n";
        std::filesystem::remove(at(row.input));
        const std::string kind = row.kind;
        if (kind == "fifo")
            ASSERT_EQ(::mkfifo(at(row.input).c_str(), 0600), 0);
        else if (kind == "folder")
            std::filesystem::create_directory(at(row.input));
        else
            std::filesystem::create_symlink(kind, at(row.input));

        std::ostringstream out;
        std::ostringstream err;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(runConvert({at("part.dxf"), at("out"), at("tpl"), false, false}, m_files, out, err), kExitFailure);
        EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
        EXPECT_NE(err.str().find(at(row.input)), std::string::npos) << err.str();
        EXPECT_FALSE(std::filesystem::exists(at("out/LIST4.txt")));
        std::filesystem::remove(at(row.input));
    }
}

// DATACAD.TXT as a FIFO or a device is not read: the defaults hold, at once.
TEST_F(LocalFileSystemTest, ASettingsFileThatIsNoRegularFileGivesTheDefaults)
{
    ASSERT_EQ(::mkfifo(at("DATACAD.TXT").c_str(), 0600), 0);
    EXPECT_EQ(LoadSettings(m_files, m_folder.string()), defaultSetupValues());
    std::filesystem::remove(at("DATACAD.TXT"));
    std::filesystem::create_symlink("/dev/urandom", at("DATACAD.TXT"));
    EXPECT_EQ(LoadSettings(m_files, m_folder.string()), defaultSetupValues());
}

// A stream held to a bound: whole up to it, bad (as a read error) past it, without reading much further.
TEST(BoundedStream, ReadsUpToItsBoundAndGoesBadPastIt)
{
    const struct {
        std::size_t size;
        std::size_t bound;
        bool whole;
    } rows[] = {{0, 0, true},           {1, 0, false},           {10, 10, true},        {11, 10, false},
                {200000, 200000, true}, {200001, 200000, false}, {70000, 65536, false}, {65536, 65536, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.size) + " bytes, bound " + std::to_string(row.bound));
        std::string bytes(row.size, 'x');
        for (std::size_t at = 0; at < bytes.size(); at += 97)
            bytes[at] = '\n';
        const auto stream = boundedStream(std::make_unique<std::istringstream>(bytes), row.bound);
        std::string read;
        char block[4096];
        while (stream->read(block, sizeof block) || stream->gcount() > 0)
            read.append(block, static_cast<std::size_t>(stream->gcount()));
        if (row.whole) {
            EXPECT_EQ(read, bytes);
            EXPECT_FALSE(stream->bad());
        } else {
            EXPECT_LE(read.size(), row.bound);
            const auto again = boundedStream(std::make_unique<std::istringstream>(bytes), row.bound);
            LineReader reader(*again);
            std::string line;
            while (reader.next(line)) {
            }
            EXPECT_TRUE(reader.failed());
        }
    }
}

// A template that never ends (a device, a file still growing) is refused once it passes its bound.
TEST(Templates, AnEndlessTemplateIsRefusedAtItsBound)
{
    class EndlessLines : public std::streambuf {
    protected:
        int_type underflow() override
        {
            m_line.assign(1000, 'A');
            m_line += "\r\n";
            setg(m_line.data(), m_line.data(), m_line.data() + m_line.size());
            return traits_type::to_int_type(m_line[0]);
        }

    private:
        std::string m_line;
    };
    class EndlessFiles : public testing::FakeFileSystem {
    public:
        std::unique_ptr<std::istream> openRead(const std::string&) override
        {
            auto stream = std::make_unique<std::istream>(&m_lines);
            return stream;
        }

    private:
        EndlessLines m_lines;
    };
    EndlessFiles files;
    EXPECT_EQ(readTemplateLines(files, "MAIN.txt"), std::nullopt);
}

} // namespace
} // namespace dxfcut
