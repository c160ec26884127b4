// The real `dxfcut` given paths whose bytes are no UTF-8, as Big5 names from old archives are: each path
// reaches the file system as the bytes given, never as a lookalike with replacement characters.
#include "fakes/templatelabels.h"
#include "link/childprocess.h"
#include "link/endtoendcheck.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

namespace dxfcut {
namespace {

using namespace std::chrono_literals;
using testing::ChildProcess;

// Big5 names: 圖檔 (a folder of drawings), 支架.dxf, 範本 (templates), 輸出 (output), 工作 (the working
// folder) and 連接埠 (a link to the port). None of them is valid UTF-8.
const std::string kDrawings = "\xB9\xCF\xC0\xC9";
const std::string kDrawing = "\xA4\xE4\xAC\x5B.dxf";
const std::string kTemplates = "\xBD\x64\xA5\xBB";
const std::string kOut = "\xBF\xE9\xA5\x58";
const std::string kWork = "\xA4\x75\xA7\x40";
const std::string kPortLink = "\xB3\x73\xB1\xB5\xB0\xF0";
// What a name with those bytes decoded and encoded again would hold instead.
const std::string kReplacement = "\xEF\xBF\xBD";

constexpr const char* kLine =
    "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n10\n21\n0\n0\nENDSEC\n0\nEOF\n";

void putFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string fileBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// The names in a folder exactly as the file system holds them.
std::set<std::string> entries(const std::string& folder)
{
    std::set<std::string> names;
    if (DIR* listing = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(listing)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..")
                names.insert(name);
        }
        ::closedir(listing);
    }
    return names;
}

// A scratch folder with the drawing in 圖檔, the templates in 範本, and empty 輸出 and 工作 folders.
class BytePaths : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = ::testing::TempDir() + "dxfcut-bytepaths-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_base = pattern;
        for (const std::string& folder : {kDrawings, kTemplates, kOut, kWork})
            ASSERT_EQ(::mkdir(path(folder).c_str(), 0700), 0) << folder;
        putFile(path(kDrawings + "/" + kDrawing), kLine);
        putFile(path(kTemplates + "/MAIN.txt"), "JP $MAIN;\r\n");
        putFile(path(kTemplates + "/MAIN1.txt"), "$MAIN:\r\nEND;\r\n" + testing::kLabelsTail);
    }
    void TearDown() override { std::system(("rm -rf '" + m_base + "'").c_str()); }

    std::string path(const std::string& name) const { return m_base + "/" + name; }

    std::string m_base;
};

TEST_F(BytePaths, ConvertReadsAndWritesExactlyTheFoldersNamed)
{
    // Relative to a working folder with a Big5 name, so that nothing but the bytes can lead there.
    ChildProcess convert({DXFCUT_PROGRAM, "convert", "../" + kDrawings + "/" + kDrawing, "--out", "../" + kOut,
                          "--templates", "../" + kTemplates},
                         path(kWork));
    ASSERT_EQ(convert.wait(20s), std::optional<int>(0)) << convert.output();

    EXPECT_EQ(entries(m_base), (std::set<std::string>{kDrawings, kTemplates, kOut, kWork}));
    EXPECT_TRUE(entries(path(kWork)).empty());
    const std::set<std::string> written = entries(path(kOut));
    for (const char* name : {"TRY1.txt", "LIST1.txt", "LIST6.txt", "CSR.txt", "LIST4.txt"})
        EXPECT_EQ(written.count(name), 1u) << name;
    EXPECT_EQ(fileBytes(path(kOut + "/TRY1.txt")), "0 LINE 0,0,1000,0\r\n");
    EXPECT_EQ(fileBytes(path(kOut + "/LIST4.txt")).rfind("JP $MAIN;\r\n", 0), 0u);
    // The summary names the drawing and the program by the bytes they were given as.
    EXPECT_NE(convert.output().find(kDrawing), std::string::npos) << convert.output();
    EXPECT_NE(convert.output().find(kOut + "/LIST4.txt"), std::string::npos) << convert.output();
    EXPECT_EQ(convert.output().find(kReplacement), std::string::npos) << convert.output();
}

TEST_F(BytePaths, AMissingDrawingIsNamedByItsBytes)
{
    const std::string missing = kDrawings + "/\xAF\xCA.dxf";
    ChildProcess convert({DXFCUT_PROGRAM, "convert", missing, "--out", kOut, "--templates", kTemplates}, m_base);
    EXPECT_EQ(convert.wait(20s), std::optional<int>(1)) << convert.output();
    EXPECT_NE(convert.output().find(missing), std::string::npos) << convert.output();
    EXPECT_EQ(convert.output().find(kReplacement), std::string::npos) << convert.output();
    EXPECT_EQ(entries(path(kOut)).count("LIST4.txt"), 0u);
}

// The port under a Big5 name, as a link to the simulated controller's terminal, with DATACAD.TXT and the
// templates in a Big5 working folder: the whole program arrives.
TEST_F(BytePaths, UploadOpensAPortNamedInBig5)
{
    ChildProcess simulator({DXFCUT_PROGRAM, "simulate", "--log", path("simulate.log")}, m_base);
    const std::string device = simulator.readLine(10s).value_or("");
    ASSERT_EQ(device.rfind("/dev/", 0), 0u) << simulator.output();
    ASSERT_EQ(::symlink(device.c_str(), path(kPortLink).c_str()), 0);
    for (const char* name : {"MAIN.txt", "MAIN1.txt"})
        putFile(path(kWork + "/" + name), fileBytes(path(kTemplates + "/" + name)));

    ChildProcess upload({DXFCUT_PROGRAM, "upload", "../" + kDrawings + "/" + kDrawing, "--port", path(kPortLink),
                         "--speed", "2.5", "--start"},
                        path(kWork));
    EXPECT_EQ(upload.wait(60s), std::optional<int>(0)) << upload.output();
    EXPECT_NE(upload.output().find("傳輸完畢!"), std::string::npos) << upload.output();
    simulator.signal(SIGTERM);
    EXPECT_EQ(simulator.wait(10s), std::optional<int>(0)) << simulator.output();

    std::ifstream log(path("simulate.log"), std::ios::binary);
    const std::vector<ReceivedByte> record = readLog(log).value_or(std::vector<ReceivedByte>{});
    std::vector<std::string> program;
    std::stringstream list4(fileBytes(path(kWork + "/LIST4.txt")));
    for (std::string line; std::getline(list4, line);)
        program.push_back(line.substr(0, line.find('\r')));
    ASSERT_GT(program.size(), 2u);
    std::string received;
    for (const ReceivedByte& byte : record)
        received += char(byte.value);
    EXPECT_EQ(received, testing::expectedUploadBytes({program, "2.5", true}));
}

} // namespace
} // namespace dxfcut
