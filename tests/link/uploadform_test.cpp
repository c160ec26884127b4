// The upload window's fields and axis boxes: loading, clicking and saving DATACAD.TXT.
#include "uploadform.h"

#include "fakes/fakefilesystem.h"
#include "fakes/scriptedmessagebox.h"
#include "fakes/textlines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace dxfcut {
namespace {

const std::string kFolder = "cwd";
const std::string kPath = "cwd/DATACAD.TXT";

struct Window {
    testing::FakeFileSystem files;
    testing::ScriptedMessageBox messages;
    SharedState state;
    UploadForm form;

    void load() { Form_Load(form, state, files, kFolder); }
    void click(int index, bool ticked)
    {
        form.Check1[static_cast<std::size_t>(index)] = ticked;
        Check1_Click(form, state, index);
    }
    bool save() { return Command3_Click(form, files, messages, kFolder); }
    std::string savedLine(int number) const // 1-based, as in the file
    {
        std::string content = files.files.at(kPath);
        for (int skip = 1; skip < number; ++skip)
            content.erase(0, content.find("\r\n") + 2);
        return content.substr(0, content.find("\r\n"));
    }
};

TEST(UploadForm, WithoutASettingsFileShowsTheDefaultsAndPlainAxes)
{
    Window window;
    window.state.XDirection = -1; // a click before the window was last closed
    window.state.YDirection = -1;
    window.load();
    EXPECT_EQ(window.form.Text3, "1");
    EXPECT_EQ(window.form.Text2[0], "1");
    EXPECT_EQ(window.form.Text1, (std::array<std::string, 3>{"100", "1", "800"}));
    EXPECT_EQ(window.form.Text2, (std::array<std::string, 3>{"1", "1", "100"}));
    EXPECT_EQ(window.form.Check1, (std::array<bool, 2>{false, false}));
    EXPECT_EQ(window.state.XDirection, 1);
    EXPECT_EQ(window.state.YDirection, 1);
    EXPECT_TRUE(window.files.files.empty());
}

TEST(UploadForm, FieldsComeFromTheirLinesAndGoBackToThem)
{
    Window window;
    const std::string file = testing::crLfText({"P", "1", "1", "L4", "5.5", "L6", "L7", "L8", "L9"});
    window.files.files[kPath] = file;
    window.load();
    EXPECT_EQ(window.form.Text3, "P");
    EXPECT_EQ(window.form.Text1, (std::array<std::string, 3>{"L4", "L8", "L6"}));  // travel, time, reserved
    EXPECT_EQ(window.form.Text2, (std::array<std::string, 3>{"5.5", "L9", "L7"})); // low speed, time, reserved
    ASSERT_TRUE(window.save());
    EXPECT_EQ(window.files.files[kPath], file);

    window.form.Text3 = "/dev/pts/4"; // saving writes the fields as typed; only the low speed is checked
    window.form.Text2[0] = " 7 ";
    window.form.Text1[1] = "x";
    ASSERT_TRUE(window.save());
    EXPECT_EQ(window.files.files[kPath],
              testing::crLfText({"/dev/pts/4", "1", "1", "L4", " 7 ", "L6", "L7", "x", "L9"}));
    EXPECT_TRUE(window.messages.shown.empty());
}

// An axis line that reads as exactly 1 clears its box; anything else ticks it, and a ticked box rewrites
// its entry as "-1". A line without a number counts as "1".
TEST(UploadForm, AxisLinesSetTheBoxesTheFactorsAndTheSavedEntries)
{
    const struct {
        const char* line;
        bool ticked;
        const char* saved;
    } rows[] = {
        {"1", false, "1"},     {"-1", true, "-1"},  {"0", true, "-1"},     {"2", true, "-1"},
        {"1.0", false, "1.0"}, {" 1", false, " 1"}, {"1e0", false, "1e0"}, {"-1x", true, "-1"},
        {"abc", false, "1"},   {"", false, "1"},    {"0.5", true, "-1"},
    };
    for (const auto& row : rows) {
        for (int axis : {0, 1}) {
            SCOPED_TRACE(std::string(axis == 0 ? "X" : "Y") + " line \"" + row.line + "\"");
            Window window;
            SetupValues lines = defaultSetupValues();
            lines[static_cast<std::size_t>(axis) + 1] = row.line;
            window.files.files[kPath] = testing::crLfText(lines);
            window.load();
            EXPECT_EQ(window.form.Check1[static_cast<std::size_t>(axis)], row.ticked);
            EXPECT_FALSE(window.form.Check1[static_cast<std::size_t>(1 - axis)]);
            const std::int16_t factor = axis == 0 ? window.state.XDirection : window.state.YDirection;
            const std::int16_t other = axis == 0 ? window.state.YDirection : window.state.XDirection;
            EXPECT_EQ(factor, row.ticked ? -1 : 1);
            EXPECT_EQ(other, 1);
            ASSERT_TRUE(window.save());
            EXPECT_EQ(window.savedLine(axis + 2), row.saved);
            EXPECT_EQ(window.savedLine(3 - axis), "1");
        }
    }
}

TEST(UploadForm, AClickSetsTheFactorAndEntryAndWritesNothing)
{
    Window window;
    const std::string file = testing::crLfText({"1", "1.0", "-1", "100", "1", "800", "100", "1", "1"});
    window.files.files[kPath] = file;
    window.load();
    ASSERT_EQ(window.form.Check1, (std::array<bool, 2>{false, true}));

    window.click(0, true);
    EXPECT_EQ(window.state.XDirection, -1);
    EXPECT_EQ(window.form.setupValues[1], "-1");
    window.click(1, false);
    EXPECT_EQ(window.state.YDirection, 1);
    EXPECT_EQ(window.form.setupValues[2], "1");
    EXPECT_EQ(window.files.files[kPath], file);

    window.click(0, false); // a cleared box writes "1", not the "1.0" the file had
    EXPECT_EQ(window.state.XDirection, 1);
    EXPECT_EQ(window.form.setupValues[1], "1");

    window.click(1, true);
    ASSERT_TRUE(window.save());
    EXPECT_EQ(window.savedLine(2), "1");
    EXPECT_EQ(window.savedLine(3), "-1");
}

TEST(UploadForm, TheOpeningAndEachClickEmitTheProgramWithTheFactorsInForce)
{
    Window window;
    window.files.files[kPath] = testing::crLfText({"1", "-1", "1", "100", "1", "800", "100", "1", "1"});
    for (const char* record : {"UP", "LINE 100,200,300,200", "UP"})
        window.state.List6.append(record);
    const auto has = [&window](const std::string& line) {
        const std::vector<std::string>& lines = window.state.List1.lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    window.load(); // line 2 reverses X
    EXPECT_TRUE(has("MA -3,2")) << testing::crLfText(window.state.List1.lines());
    const std::vector<std::string> drillReversed = window.state.List9.lines();
    window.click(1, true);
    EXPECT_TRUE(has("MA -3,-2"));
    window.click(0, false);
    window.click(1, false);
    EXPECT_TRUE(has("MA 3,2"));
    EXPECT_NE(window.state.List9.lines(), drillReversed);
    EXPECT_EQ(window.state.List1.lines().back(), "CALL $UP");
}

TEST(UploadForm, ReopeningFollowsTheFileNotTheUnsavedClicks)
{
    Window window;
    window.files.files[kPath] = testing::crLfText({"2", "1", "1", "100", "7", "800", "100", "1", "1"});
    window.load();
    window.click(0, true);
    window.form.Text2[0] = "9"; // edited, then closed with 取消
    ASSERT_EQ(window.state.XDirection, -1);

    window.form = UploadForm{}; // the window is unloaded; opening loads it afresh
    window.load();
    EXPECT_FALSE(window.form.Check1[0]);
    EXPECT_EQ(window.state.XDirection, 1);
    EXPECT_EQ(window.form.Text2[0], "7");
}

TEST(UploadForm, AFileOfMoreThanNineLinesIsSavedBackAsNine)
{
    Window window;
    window.files.files[kPath] =
        testing::crLfText({"1", "1", "1", "100", "1", "800", "100", "1", "1"}) + "extra\r\nmore\r\n";
    window.load();
    ASSERT_TRUE(window.save());
    EXPECT_EQ(window.files.files[kPath], testing::crLfText({"1", "1", "1", "100", "1", "800", "100", "1", "1"}));
}

// A low speed that is no number above 0 would be refused by every upload: it is not saved, whether a file
// is there to keep or none yet, and the message names the field and what it holds.
TEST(UploadForm, ALowSpeedThatIsNoNumberAboveZeroIsNotSaved)
{
    const struct {
        std::string lowSpeed;
        std::string quoted;
    } rows[] = {{"0", "0"}, {"-5", "-5"}, {"nan", "nan"}, {"6O", "6O"}, {"", ""}, {std::string("60\0", 3), "60\\x00"}};
    for (const bool fileThere : {true, false}) {
        for (const auto& row : rows) {
            SCOPED_TRACE((fileThere ? "over a file, \"" : "no file, \"") + row.lowSpeed + "\"");
            Window window;
            const std::string file = testing::crLfText({"1", "1", "1", "100", "60", "800", "100", "1", "1"});
            if (fileThere)
                window.files.files[kPath] = file;
            window.load();
            window.form.Text3 = "5";
            window.form.Text2[0] = row.lowSpeed;
            EXPECT_FALSE(window.save());
            // The file as it was, or still none; no temporary file left beside it either.
            using Files = std::map<std::string, std::string>;
            EXPECT_EQ(window.files.files, (fileThere ? Files{{kPath, file}} : Files{}));
            ASSERT_EQ(window.messages.shown.size(), 1u);
            EXPECT_EQ(window.messages.shown[0].text, "低速度必須是大於 0 的數字:「" + row.quoted + "」");
            EXPECT_EQ(window.messages.shown[0].title, kMessageTitle);
        }
    }
}

TEST(UploadForm, AFailedSaveIsShownNamingTheFileAndKeepsTheOldOne)
{
    Window window;
    const std::string file = testing::crLfText({"1", "1", "1", "100", "1", "800", "100", "1", "1"});
    window.files.files[kPath] = file;
    window.load();
    window.form.Text3 = "5";
    window.files.failAtCall = window.files.calls + 1; // the create of the temporary file
    EXPECT_FALSE(window.save());
    EXPECT_EQ(window.files.files[kPath], file);
    ASSERT_EQ(window.messages.shown.size(), 1u);
    EXPECT_NE(window.messages.shown[0].text.find(kPath), std::string::npos) << window.messages.shown[0].text;
    EXPECT_EQ(window.messages.shown[0].title, kMessageTitle);
    EXPECT_EQ(window.messages.shown[0].buttons, MessageButtons::Ok);
}

} // namespace
} // namespace dxfcut
