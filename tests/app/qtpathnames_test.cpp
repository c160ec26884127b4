// Paths whose bytes Qt cannot name: found out beforehand, and dxfcut.ini not written to a lookalike.
#include "qtoptionsstore.h"
#include "qtpathnames.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>

#include <cstdlib>
#include <set>

namespace dxfcut {
namespace {

TEST(QtPathNames, OnlyBytesThatAreUtf8PassThroughQt)
{
    const struct {
        const char* what;
        std::string path;
        bool nameable;
    } rows[] = {
        {"ASCII", "/tmp/part.dxf", true},
        {"Chinese in UTF-8", "/tmp/\xE6\x94\xAF\xE6\x9E\xB6.dxf", true},
        {"U+FFFD itself", "/tmp/\xEF\xBF\xBD.dxf", true},
        {"Chinese in Big5", "/tmp/\xA4\xE4\xAC\x5B.dxf", false},
        {"a Big5 folder", "/tmp/\xB9\xCF/part.dxf", false},
        {"a lone high byte", "/tmp/a\xFF", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(qtCanName(row.path), row.nameable);
    }
}

std::set<std::string> entries(const std::string& folder)
{
    std::set<std::string> names;
    if (DIR* listing = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(listing))
            names.insert(entry->d_name);
        ::closedir(listing);
    }
    return names;
}

// In a Big5 folder, the store neither reads nor writes: its entries are missing, a save fails, and no
// folder with U+FFFD in its name appears beside it.
TEST(QtPathNames, TheOptionsStoreRefusesAFolderQtCannotName)
{
    std::string base = ::testing::TempDir() + "dxfcut-qtpathnames-XXXXXX";
    ASSERT_NE(::mkdtemp(base.data()), nullptr);
    const std::string folder = base + "/\xBF\xE9\xA5\x58";
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    QtOptionsStore store(folder + "/dxfcut.ini");
    EXPECT_FALSE(store.write({{"polylines", "true"}}));
    EXPECT_EQ(store.value("polylines"), std::nullopt);
    EXPECT_EQ(entries(base), (std::set<std::string>{".", "..", "\xBF\xE9\xA5\x58"}));
    EXPECT_EQ(entries(folder), (std::set<std::string>{".", ".."}));
    std::system(("rm -rf '" + base + "'").c_str());
}

} // namespace
} // namespace dxfcut
