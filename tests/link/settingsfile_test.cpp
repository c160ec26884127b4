// DATACAD.TXT: loading with defaults for what is missing, and saving without ever losing the old file.
#include "settingsfile.h"

#include "fakes/fakefilesystem.h"

#include <gtest/gtest.h>

namespace dxfcut {
namespace {

const std::string kFolder = "cwd";
const std::string kPath = "cwd/DATACAD.TXT";

TEST(SettingsFile, AMissingFileGivesTheDefaultsAndWritesNothing)
{
    testing::FakeFileSystem files;
    const SetupValues expected = {"1", "1", "1", "100", "1", "800", "100", "1", "1"};
    EXPECT_EQ(LoadSettings(files, kFolder), expected);
    EXPECT_TRUE(files.files.empty());
}

TEST(SettingsFile, LoadsNineLinesWhateverTheirEnds)
{
    const struct {
        const char* name;
        std::string content;
        SetupValues expected;
    } rows[] = {
        {"nine lines, CR LF",
         "3\r\n-1\r\n1\r\n120\r\n5\r\n801\r\n101\r\n2\r\n3\r\n",
         {"3", "-1", "1", "120", "5", "801", "101", "2", "3"}},
        {"LF and lone CR ends",
         "3\n-1\r1\r\n120\n5\r801\n101\r2\n3",
         {"3", "-1", "1", "120", "5", "801", "101", "2", "3"}},
        {"lines after the ninth are ignored",
         "a\r\n1\r\n1\r\nd\r\ne\r\nf\r\ng\r\nh\r\ni\r\nj\r\nk\r\n",
         {"a", "1", "1", "d", "e", "f", "g", "h", "i"}},
        {"fewer lines take the defaults", "7\r\n-1\r\n", {"7", "-1", "1", "100", "1", "800", "100", "1", "1"}},
        {"an empty file is all defaults", "", {"1", "1", "1", "100", "1", "800", "100", "1", "1"}},
        {"empty lines stay empty", "\r\n1\r\n1\r\n\r\n\r\n\r\n\r\n\r\n\r\n", {"", "1", "1", "", "", "", "", "", ""}},
        {"blanks and Big5 bytes pass through",
         " 2 \r\n1\r\n1\r\n\xA4\xA4\r\n",
         {" 2 ", "1", "1", "\xA4\xA4", "1", "800", "100", "1", "1"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        testing::FakeFileSystem files;
        files.files[kPath] = row.content;
        EXPECT_EQ(LoadSettings(files, kFolder), row.expected);
    }
}

// Only an axis line with no number at all is replaced; one that starts with a number keeps its text, since
// the window reads it by its leading number ("-1x" reads as -1).
TEST(SettingsFile, AnAxisLineWithoutANumberBecomesOne)
{
    const struct {
        const char* line;
        const char* entry;
    } rows[] = {
        {"abc", "1"},   {"", "1"},      {".", "1"}, {"+", "1"},     {"e5", "1"}, {"\t-1", "1"}, // tabs are no blanks
        {"-1x", "-1x"}, {"1.0", "1.0"}, {"0", "0"}, {" .5", " .5"}, {"2", "2"},
    };
    for (const auto& row : rows) {
        for (std::size_t axis : {1u, 2u}) {
            SCOPED_TRACE(std::string("line ") + std::to_string(axis + 1) + ": \"" + row.line + "\"");
            SetupValues values = defaultSetupValues();
            values[0] = "4";
            values[axis] = row.line;
            std::string content;
            for (const std::string& value : values)
                content += value + "\r\n";
            testing::FakeFileSystem files;
            files.files[kPath] = content;
            const SetupValues loaded = LoadSettings(files, kFolder);
            EXPECT_EQ(loaded[axis], row.entry);
            EXPECT_EQ(loaded[3 - axis], "1"); // the other axis line is untouched
            EXPECT_EQ(loaded[0], "4");
        }
    }
}

TEST(SettingsFile, SavesNineLinesWithCarriageReturnLineFeed)
{
    testing::FakeFileSystem files;
    files.files[kPath] = "old\r\nfile\r\n";
    const SettingsSaveResult result =
        SaveSettings(files, kFolder, {"/dev/pts/3", "-1", "1.0", "100", "", "800", "100", "1", "2"});
    EXPECT_TRUE(result.saved);
    EXPECT_EQ(files.files[kPath], "/dev/pts/3\r\n-1\r\n1.0\r\n100\r\n\r\n800\r\n100\r\n1\r\n2\r\n");
    EXPECT_EQ(files.files.size(), 1u); // no temporary file is left behind
}

// Fails each file call of a save in turn (create, write, close, rename): the save is reported, naming the
// file, the old file is whole and no temporary file is left.
TEST(SettingsFile, ASaveThatFailsAnywhereLeavesTheOldFileWhole)
{
    const std::string old = "2\r\n-1\r\n-1\r\n100\r\n1\r\n800\r\n100\r\n1\r\n1\r\n";
    const SetupValues values = {"9", "1", "1", "100", "3", "800", "100", "1", "1"};
    testing::FakeFileSystem clean;
    ASSERT_TRUE(SaveSettings(clean, kFolder, values).saved);
    ASSERT_GE(clean.calls, 4);
    for (long failing = 1; failing <= clean.calls; ++failing) {
        SCOPED_TRACE("failing call " + std::to_string(failing));
        testing::FakeFileSystem files;
        files.files[kPath] = old;
        files.failAtCall = failing;
        const SettingsSaveResult result = SaveSettings(files, kFolder, values);
        EXPECT_FALSE(result.saved);
        EXPECT_NE(result.failure.find(kPath), std::string::npos) << result.failure;
        EXPECT_EQ(files.files[kPath], old);
        EXPECT_EQ(files.files.size(), 1u);
    }
}

TEST(SettingsFile, ASavedFileLoadsBackAsSaved)
{
    testing::FakeFileSystem files;
    const SetupValues values = {"COM3", "-1", "1", "150", "2.5", "700", "90", "3", "4"};
    ASSERT_TRUE(SaveSettings(files, "", values).saved);
    EXPECT_EQ(files.files.count("DATACAD.TXT"), 1u); // an empty folder is the current one
    EXPECT_EQ(LoadSettings(files, ""), values);
}

} // namespace
} // namespace dxfcut
