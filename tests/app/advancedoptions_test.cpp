// 進階設定 apart from its window: dxfcut.ini's entries, the tolerance's range, and the options reaching a job.
#include "advancedform.h"
#include "convert.h"
#include "optionsfile.h"

#include "fakes/fakefilesystem.h"
#include "fakes/scriptedmessagebox.h"
#include "fakes/templatelabels.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <sstream>

namespace dxfcut {
namespace {

// dxfcut.ini as a map of keys to texts; `writable` false makes every write fail as a read-only folder would.
class MapStore : public OptionsStore {
public:
    std::map<std::string, std::string> entries;
    bool writable = true;

    std::optional<std::string> value(const std::string& key) override
    {
        const auto found = entries.find(key);
        return found == entries.end() ? std::nullopt : std::optional<std::string>(found->second);
    }
    bool write(const std::vector<std::pair<std::string, std::string>>& written) override
    {
        if (!writable)
            return false;
        entries.clear();
        entries.insert(written.begin(), written.end());
        return true;
    }
    std::string location() const override { return "/work/dxfcut.ini"; }
};

TEST(Tolerance, TakesOnlyAWholeNumberWithinItsRange)
{
    const struct {
        const char* text;
        std::optional<double> expected;
    } rows[] = {
        {"0.0001", 0.0001}, {"0.00001", 0.00001}, // the smallest allowed
        {"0.1", 0.1},       {" 0.05 ", 0.05},     // the largest; blanks around it are fine
        {"1e-3", 0.001},    {"0.000009", {}},     // just below the range
        {"0.1000001", {}},  {"0", {}},
        {"-0.001", {}},     {"", {}},
        {"0.01mm", {}},     {"0,01", {}}, // text after the number, a decimal comma
        {"nan", {}},        {"inf", {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(readTolerance(row.text), row.expected);
    }
}

TEST(Tolerance, IsWrittenAsAPlainDecimalThatReadsBack)
{
    for (const double value : {0.0001, 0.00001, 0.1, 0.00125}) {
        SCOPED_TRACE(value);
        const std::string text = toleranceText(value);
        EXPECT_EQ(text.find('e'), std::string::npos) << text;
        EXPECT_EQ(readTolerance(text), value);
    }
    EXPECT_EQ(toleranceText(0.00001), "0.00001");
}

TEST(OptionsFile, AMissingFileGivesTheDefaults)
{
    MapStore store;
    const OptionsLoad load = loadOptions(store);
    EXPECT_EQ(load.options, AdvancedOptions{});
    EXPECT_TRUE(load.rejected.empty());
}

TEST(OptionsFile, SavedOptionsComeBackAsTheyWere)
{
    MapStore store;
    AdvancedOptions options;
    options.polylines = true;
    options.insideFirst = true;
    options.tolerance = 0.005;
    options.toMillimetres = true;
    options.curves = true;
    options.curveTolerance = 0.25;
    options.kerf = true;
    options.kerfWidth = 1.25;
    options.direction = CutDirection::OuterCounterClockwise;
    options.leadIn = 2.5;
    options.leadShape = LeadShape::Arc;
    ASSERT_TRUE(saveOptions(store, options));
    // One key per option, readable by hand.
    const std::map<std::string, std::string> expected{
        {"polylines", "true"},    {"blocks", "false"},    {"shortest_travel", "false"},
        {"inside_first", "true"}, {"to_mm", "true"},      {"remove_duplicates", "false"},
        {"tolerance", "0.005"},   {"curves", "true"},     {"curve_tolerance", "0.25"},
        {"kerf", "true"},         {"kerf_width", "1.25"}, {"direction", "ccw"},
        {"lead_in", "2.5"},       {"lead_type", "arc"},   {"lead_out", "0"},
        {"overcut", "0"}};
    EXPECT_EQ(store.entries, expected);
    EXPECT_EQ(loadOptions(store).options, options);
}

// Lengths above 0 up to 1000 drawing units, or 0 for off; the shape by its word.
TEST(OptionsFile, LeadEntriesTakeLengthsInTheirRangeAndTheShapeByName)
{
    const std::vector<std::pair<std::string, std::optional<double>>> lengths = {
        {"3", 3},    {" 2.5 ", 2.5}, {"0", 0},      {"1000", 1000}, {"1000.5", {}}, {"-1", {}},
        {"nan", {}}, {"inf", {}},    {"1e400", {}}, {"abc", {}},    {"", {}},       {"3mm", {}},
    };
    for (const auto& [text, length] : lengths) {
        for (const char* key : {"lead_in", "lead_out", "overcut"}) {
            SCOPED_TRACE(std::string(key) + "=" + text);
            MapStore store;
            store.entries = {{key, text}};
            const OptionsLoad load = loadOptions(store);
            const double AdvancedOptions::*member = std::string(key) == "lead_in"    ? &AdvancedOptions::leadIn
                                                    : std::string(key) == "lead_out" ? &AdvancedOptions::leadOut
                                                                                     : &AdvancedOptions::overcut;
            EXPECT_EQ(load.options.*member, length.value_or(0));
            EXPECT_EQ(load.rejected.size(), length ? 0u : 1u);
        }
    }
    for (const auto& [text, shape] : std::vector<std::pair<std::string, std::optional<LeadShape>>>{
             {"line", LeadShape::Line}, {"arc", LeadShape::Arc}, {"curve", {}}, {"ARC", {}}}) {
        MapStore store;
        store.entries = {{"lead_type", text}};
        const OptionsLoad load = loadOptions(store);
        EXPECT_EQ(load.options.leadShape, shape.value_or(LeadShape::Line)) << text;
        EXPECT_EQ(load.rejected, shape ? std::vector<std::string>{} : std::vector<std::string>{"lead_type=" + text});
    }
}

TEST(OptionsFile, AnEntryThatDoesNotReadKeepsItsDefaultAndIsNamed)
{
    MapStore store;
    store.entries = {{"polylines", "yes"},
                     {"blocks", "1"},
                     {"tolerance", "0.5"},
                     {"inside_first", "false"},
                     {"curve_tolerance", "0.00001"}};
    const OptionsLoad load = loadOptions(store);
    AdvancedOptions expected;
    expected.blocks = true; // "1" reads as on
    EXPECT_EQ(load.options, expected);
    EXPECT_EQ(load.rejected, (std::vector<std::string>{"polylines=yes", "tolerance=0.5", "curve_tolerance=0.00001"}));

    testing::ScriptedMessageBox messages;
    EXPECT_EQ(loadAdvancedOptions(store, messages), expected);
    ASSERT_EQ(messages.shown.size(), std::size_t(1));
    EXPECT_EQ(messages.shown[0].text,
              "/work/dxfcut.ini 中的設定 polylines=yes、tolerance=0.5、curve_tolerance=0.00001 無法使用,已改用預設值");
    EXPECT_EQ(messages.shown[0].title, "訊息");
}

TEST(OptionsFile, AKerfWidthOutOfItsRangeOrAnUnknownDirectionKeepsItsDefault)
{
    const struct {
        const char* width;
        const char* direction;
        bool taken;
    } rows[] = {{"0.001", "cw", true}, {"100", "as_drawn", true}, {"0", "up", false}, {"-0.5", "Ccw", false},
                {"nan", "CW", false},  {"100.5", "left", false},  {"", "", false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.width);
        MapStore store;
        store.entries = {{"kerf", "true"}, {"kerf_width", row.width}, {"direction", row.direction}};
        const OptionsLoad load = loadOptions(store);
        EXPECT_TRUE(load.options.kerf);
        EXPECT_EQ(load.rejected.size(), row.taken ? 0u : 2u);
        EXPECT_EQ(load.options.kerfWidth, row.taken ? std::stod(row.width) : AdvancedOptions{}.kerfWidth);
        EXPECT_EQ(load.options.direction, row.taken ? *readDirection(row.direction) : CutDirection::AsDrawn);
    }
}

TEST(OptionsFile, AGoodFileLoadsWithoutAWord)
{
    MapStore store;
    store.entries = {{"shortest_travel", "true"}, {"tolerance", "0.01"}};
    testing::ScriptedMessageBox messages;
    const AdvancedOptions options = loadAdvancedOptions(store, messages);
    EXPECT_TRUE(options.shortestTravel);
    EXPECT_EQ(options.tolerance, 0.01);
    EXPECT_TRUE(messages.shown.empty());
}

TEST(AdvancedForm, ShowsTheOptionsAndTakesThemBack)
{
    AdvancedOptions options;
    options.blocks = true;
    options.shortestTravel = true;
    const AdvancedForm form = formOf(options);
    EXPECT_TRUE(form.blocks);
    EXPECT_FALSE(form.polylines);
    EXPECT_EQ(form.toleranceText, "0.0001");
    testing::ScriptedMessageBox messages;
    EXPECT_EQ(checkForm(form, messages), options);
    EXPECT_TRUE(messages.shown.empty());
}

TEST(AdvancedForm, TheUnitAndDuplicateBoxesGoBothWays)
{
    for (const auto& [toMillimetres, removeDuplicates] : {std::pair{true, false}, std::pair{false, true}}) {
        AdvancedOptions options;
        options.toMillimetres = toMillimetres;
        options.removeDuplicates = removeDuplicates;
        const AdvancedForm form = formOf(options);
        EXPECT_EQ(form.toMillimetres, toMillimetres);
        EXPECT_EQ(form.removeDuplicates, removeDuplicates);
        testing::ScriptedMessageBox messages;
        EXPECT_EQ(checkForm(form, messages), options);
        MapStore store;
        store.entries = {{"to_mm", toMillimetres ? "true" : "false"},
                         {"remove_duplicates", removeDuplicates ? "1" : "0"}};
        EXPECT_EQ(loadOptions(store).options, options);
    }
}

TEST(AdvancedForm, AKerfWidthIsCheckedOnlyWhileTheKerfIsOn)
{
    AdvancedOptions earlier;
    earlier.kerfWidth = 0.7;
    const struct {
        bool kerf;
        const char* width;
        int direction;
        bool taken;
        double expectedWidth;
        CutDirection expectedDirection;
    } rows[] = {
        {true, "0.5", 1, true, 0.5, CutDirection::OuterClockwise},
        {true, "100", 2, true, 100, CutDirection::OuterCounterClockwise},
        {false, "abc", 0, true, 0.7, CutDirection::AsDrawn},
        {true, "0", 0, false, 0, CutDirection::AsDrawn},
        {true, "nan", 0, false, 0, CutDirection::AsDrawn},
        {true, "1e6", 0, false, 0, CutDirection::AsDrawn},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.width);
        AdvancedForm form = formOf({});
        form.kerf = row.kerf;
        form.kerfWidthText = row.width;
        form.direction = row.direction;
        testing::ScriptedMessageBox messages;
        const std::optional<AdvancedOptions> options = checkForm(form, messages, earlier);
        ASSERT_EQ(options.has_value(), row.taken);
        EXPECT_EQ(messages.shown.size(), row.taken ? 0u : 1u);
        if (!row.taken) {
            EXPECT_NE(messages.shown[0].text.find("切縫寬度須為 0.001 到 100"), std::string::npos);
            continue;
        }
        EXPECT_EQ(options->kerf, row.kerf);
        EXPECT_EQ(options->kerfWidth, row.expectedWidth);
        EXPECT_EQ(options->direction, row.expectedDirection);
        EXPECT_EQ(formOf(*options).direction, row.direction);
    }
}

TEST(AdvancedForm, AToleranceOutOfRangeIsRefusedWithAMessage)
{
    AdvancedForm form = formOf({});
    form.polylines = true;
    form.toleranceText = "0.2";
    testing::ScriptedMessageBox messages;
    EXPECT_EQ(checkForm(form, messages), std::nullopt);
    ASSERT_EQ(messages.shown.size(), std::size_t(1));
    EXPECT_EQ(messages.shown[0].text, "端點公差須為 0.00001 到 0.1 之間的數字,「0.2」不是");
    EXPECT_EQ(messages.shown[0].title, "訊息");
}

// The 引入線 box: empty or 0 is off, a length above 0 up to 1000 is taken, anything else is refused by name.
TEST(AdvancedForm, TheLeadFieldsTakeLengthsInTheirRangeAndNameAFieldThatIsNot)
{
    AdvancedOptions options;
    options.leadIn = 2.5;
    options.leadShape = LeadShape::Arc;
    options.overcut = 1;
    const AdvancedForm shown = formOf(options);
    EXPECT_EQ(shown.leads.leadInText, "2.5");
    EXPECT_TRUE(shown.leads.arc);
    EXPECT_EQ(shown.leads.leadOutText, "");
    EXPECT_EQ(shown.leads.overcutText, "1");
    testing::ScriptedMessageBox quiet;
    EXPECT_EQ(checkForm(shown, quiet), options);
    EXPECT_TRUE(quiet.shown.empty());

    struct Row {
        std::string leadIn, leadOut, overcut;
        const char* refusedField; // nullptr: taken
    };
    const std::vector<Row> rows = {
        {"", "", "", nullptr},          {"0", "0", "0", nullptr},       {" 3 ", "1000", "0.5", nullptr},
        {"-1", "", "", "引入線長度"},   {"nan", "", "", "引入線長度"},  {"1001", "", "", "引入線長度"},
        {"3", "abc", "", "引出線長度"}, {"3", "", "1e400", "過切長度"}, {"3", "", "-0.5", "過切長度"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.leadIn + "|" + row.leadOut + "|" + row.overcut);
        AdvancedForm form = formOf({});
        form.leads = {row.leadIn, false, row.leadOut, row.overcut};
        testing::ScriptedMessageBox messages;
        const std::optional<AdvancedOptions> checked = checkForm(form, messages);
        if (!row.refusedField) {
            ASSERT_TRUE(checked.has_value());
            EXPECT_EQ(checked->leadIn, row.leadIn.find('3') != std::string::npos ? 3 : 0);
            EXPECT_TRUE(messages.shown.empty());
            continue;
        }
        EXPECT_EQ(checked, std::nullopt);
        ASSERT_EQ(messages.shown.size(), std::size_t(1));
        EXPECT_EQ(messages.shown[0].text.rfind(row.refusedField, 0), 0u) << messages.shown[0].text;
        EXPECT_NE(messages.shown[0].text.find("大於 0、最多 1000"), std::string::npos) << messages.shown[0].text;
    }
}

TEST(AdvancedForm, AFailedSaveNamesTheFile)
{
    MapStore store;
    store.writable = false;
    testing::ScriptedMessageBox messages;
    EXPECT_FALSE(saveAdvancedOptions(store, AdvancedOptions{}, messages));
    ASSERT_EQ(messages.shown.size(), std::size_t(1));
    EXPECT_EQ(messages.shown[0].text, "無法寫入 /work/dxfcut.ini,這些進階設定只在這次執行中有效");
    store.writable = true;
    messages.shown.clear();
    EXPECT_TRUE(saveAdvancedOptions(store, AdvancedOptions{}, messages));
    EXPECT_TRUE(messages.shown.empty());
}

// Two lines on one layer whose ends lie 0.005 drawing units apart: 0.5 hundredths, so they touch only under
// a tolerance above 0.005.
const char* const kNearlyJoined = "0\nSECTION\n2\nENTITIES\n"
                                  "0\nLINE\n8\n0\n10\n0\n20\n0\n11\n10\n21\n0\n"
                                  "0\nLINE\n8\n0\n10\n10.005\n20\n0\n11\n20\n21\n0\n"
                                  "0\nENDSEC\n0\nEOF\n";

// A two-vertex LWPOLYLINE from (0, 0) to (10, 0): one LINE record when polylines are read.
const char* const kPolyline = "0\nSECTION\n2\nENTITIES\n"
                              "0\nLWPOLYLINE\n8\n0\n90\n2\n70\n0\n10\n0\n20\n0\n10\n10\n20\n0\n"
                              "0\nENDSEC\n0\nEOF\n";

int countLines(const std::string& text, const std::string& line)
{
    int count = 0;
    std::istringstream lines(text);
    for (std::string each; std::getline(lines, each);)
        count += each == line + "\r" ? 1 : 0;
    return count;
}

struct Job {
    testing::FakeFileSystem files;
    JobRequest options;
    std::ostringstream out, err;

    explicit Job(const char* drawing)
    {
        files.files["in/part.dxf"] = drawing;
        files.files["tpl/MAIN.txt"] = "HEAD\r\n";
        files.files["tpl/MAIN1.txt"] = "TAIL\r\n" + testing::kLabelsTail;
        options = {"in/part.dxf", "out", "tpl", false, false};
    }
    std::string run(const char* file)
    {
        EXPECT_EQ(runConvert(options, files, out, err), kExitSuccess) << err.str();
        return files.files[std::string("out/") + file];
    }
};

TEST(AdvancedOptionsInAJob, TheToleranceDecidesWhetherTheEndsJoin)
{
    // Each chain starts with one travel, and every travel ends with "CALL $DOWN".
    Job apart(kNearlyJoined);
    EXPECT_EQ(countLines(apart.run("LIST1.txt"), "CALL $DOWN"), 2);
    Job joined(kNearlyJoined);
    joined.options.options.tolerance = 0.01;
    EXPECT_EQ(countLines(joined.run("LIST1.txt"), "CALL $DOWN"), 1);
}

TEST(AdvancedOptionsInAJob, PolylinesAreReadOnlyWhenAsked)
{
    Job off(kPolyline);
    EXPECT_EQ(off.run("TRY1.txt"), "");
    Job on(kPolyline);
    on.options.options.polylines = true;
    EXPECT_EQ(on.run("TRY1.txt"), "0 LINE 0,0,1000,0\r\n");
}

// A one-inch square, the HEADER saying inches, with its first side drawn twice.
const char* const kInchSquare = "0\nSECTION\n2\nHEADER\n9\n$INSUNITS\n70\n1\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n"
                                "0\nLINE\n8\n0\n10\n0\n20\n0\n11\n1\n21\n0\n"
                                "0\nLINE\n8\n0\n10\n1\n20\n0\n11\n1\n21\n1\n"
                                "0\nLINE\n8\n0\n10\n1\n20\n1\n11\n0\n21\n1\n"
                                "0\nLINE\n8\n0\n10\n0\n20\n1\n11\n0\n21\n0\n"
                                "0\nLINE\n8\n0\n10\n1\n20\n0\n11\n0\n21\n0\n"
                                "0\nENDSEC\n0\nEOF\n";

TEST(AdvancedOptionsInAJob, AnInchDrawingIsScaledToMillimetresOnlyWhenAsked)
{
    Job off(kInchSquare);
    EXPECT_EQ(off.run("TRY1.txt"), "0 LINE 0,0,100,0\r\n0 LINE 100,0,100,100\r\n0 LINE 100,100,0,100\r\n"
                                   "0 LINE 0,100,0,0\r\n0 LINE 100,0,0,0\r\n");
    EXPECT_NE(off.out.str().find("units:              英吋 (from $INSUNITS)\n"), std::string::npos) << off.out.str();
    EXPECT_NE(off.out.str().find("warning:            圖檔標示為英吋"), std::string::npos) << off.out.str();
    EXPECT_NE(off.out.str().find("cut length:         5 drawing units"), std::string::npos) << off.out.str();

    Job on(kInchSquare);
    on.options.options.toMillimetres = true;
    EXPECT_EQ(on.run("TRY1.txt"), "0 LINE 0,0,2540,0\r\n0 LINE 2540,0,2540,2540\r\n0 LINE 2540,2540,0,2540\r\n"
                                  "0 LINE 0,2540,0,0\r\n0 LINE 2540,0,0,0\r\n");
    EXPECT_NE(on.out.str().find("units:              英吋 (from $INSUNITS), scaled to millimetres\n"),
              std::string::npos)
        << on.out.str();
    EXPECT_EQ(on.out.str().find("warning:"), std::string::npos) << on.out.str();
    EXPECT_NE(on.out.str().find("cut length:         127 drawing units"), std::string::npos) << on.out.str();
}

TEST(AdvancedOptionsInAJob, ASideDrawnTwiceIsCutOnceOnlyWhenAsked)
{
    Job off(kInchSquare);
    const std::string planTwice = off.run("LIST6.txt");
    EXPECT_EQ(off.out.str().find("duplicates:"), std::string::npos) << off.out.str();
    Job on(kInchSquare);
    on.options.options.removeDuplicates = true;
    const std::string planOnce = on.run("LIST6.txt");
    EXPECT_EQ(countLines(planTwice, "LINE 100,0,0,0") + countLines(planTwice, "LINE 100,0,0,0,B"), 1);
    EXPECT_EQ(countLines(planOnce, "LINE 100,0,0,0") + countLines(planOnce, "LINE 100,0,0,0,B"), 0);
    EXPECT_NE(on.out.str().find("duplicates:         1 left out, 0 shortened, 1 drawing units of cut saved\n"),
              std::string::npos)
        << on.out.str();
    EXPECT_NE(on.out.str().find("cut length:         4 drawing units"), std::string::npos) << on.out.str();
    // The records read stay as the drawing has them.
    EXPECT_EQ(on.files.files["out/TRY1.txt"], off.files.files["out/TRY1.txt"]);
}

} // namespace
} // namespace dxfcut

namespace dxfcut {
namespace {

// Leads are laid on the contours as they are cut, so the form takes a lead-in beside the kerf, a cut
// direction, both or neither, and keeps each of them as asked.
TEST(AdvancedForm, ALeadInIsTakenBesideTheKerfAndACutDirection)
{
    const struct {
        const char* name;
        bool kerf;
        int direction;
    } rows[] = {{"kerf", true, 0}, {"direction", false, 1}, {"both", true, 2}, {"neither", false, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        AdvancedOptions leads;
        leads.leadIn = 2;
        AdvancedForm form = formOf(leads);
        form.kerf = row.kerf;
        form.direction = row.direction;
        testing::ScriptedMessageBox messages;
        const std::optional<AdvancedOptions> options = checkForm(form, messages);
        ASSERT_TRUE(options.has_value());
        EXPECT_TRUE(messages.shown.empty());
        EXPECT_EQ(options->leadIn, 2);
        EXPECT_EQ(options->kerf, row.kerf);
        EXPECT_EQ(options->direction, static_cast<CutDirection>(row.direction));
    }
}

} // namespace
} // namespace dxfcut
