// Drawings no writer makes: endless lines, more records than a list holds, numbers at the ends of a double.
#include "convert.h"
#include "dxfreader.h"
#include "linereader.h"
#include "planbylayer.h"
#include "programassembly.h"
#include "settingsfile.h"

#include "commandlines.h"
#include "fakes/fakefilesystem.h"
#include "fakes/scriptedmessagebox.h"
#include "fakes/templatelabels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <istream>
#include <sstream>

namespace dxfcut {
namespace {

using Lines = std::vector<std::string>;

constexpr std::size_t kHundredMegabytes = 100u << 20;
const std::string kEntitiesStart = "0\nSECTION\n2\nENTITIES\n";
const std::string kEntitiesEnd = "0\nENDSEC\n0\nEOF\n";

// A stream of `head`, then `count` copies of `filler`, then `tail`, made as it is read, so that a test can
// offer a drawing of any size without holding it, and can tell how much of it the reader asked for.
class GeneratedBytes : public std::streambuf {
public:
    GeneratedBytes(std::string head, char filler, std::size_t count, std::string tail = {})
        : m_head(std::move(head)), m_tail(std::move(tail)), m_filler(filler), m_count(count), m_chunk(1 << 16)
    {
    }
    std::size_t handedOut() const { return m_next; }

protected:
    int_type underflow() override
    {
        const std::size_t total = m_head.size() + m_count + m_tail.size();
        if (m_next >= total)
            return traits_type::eof();
        const std::size_t size = std::min(m_chunk.size(), total - m_next);
        for (std::size_t index = 0; index < size; ++index)
            m_chunk[index] = byteAt(m_next + index);
        m_next += size;
        setg(m_chunk.data(), m_chunk.data(), m_chunk.data() + size);
        return traits_type::to_int_type(m_chunk[0]);
    }

private:
    char byteAt(std::size_t position) const
    {
        if (position < m_head.size())
            return m_head[position];
        position -= m_head.size();
        return position < m_count ? m_filler : m_tail[position - m_count];
    }

    std::string m_head;
    std::string m_tail;
    char m_filler;
    std::size_t m_count;
    std::vector<char> m_chunk;
    std::size_t m_next = 0;
};

ReadReport readGenerated(GeneratedBytes& bytes, WorkingList& records)
{
    std::istream drawing(&bytes);
    return readDrawing(drawing, 100, 100, records);
}

// --- one line that never ends --------------------------------------------------------------------------

struct EndlessLineCase {
    const char* name;
    std::string head; // the drawing before the endless line
    char filler;
    long line; // where the endless line stands
};

// However the endless line is made, the read fails there after taking about one MiB of it, not 100 MB.
TEST(HostileDrawings, ALineOf100MegabytesWithoutALineEndFailsTheReadAtThatLine)
{
    const EndlessLineCase cases[] = {
        {"the value of a passed-over TEXT", kEntitiesStart + "0\nTEXT\n1\n", 'A', 8},
        {"a group code of digits, which would be a code if held whole", kEntitiesStart, '1', 5},
        {"a LINE's start X", kEntitiesStart + "0\nLINE\n8\n1\n10\n", '9', 10},
        {"the layer of a CIRCLE", kEntitiesStart + "0\nCIRCLE\n8\n", '2', 8},
        {"blanks, which the reader trims away", kEntitiesStart + "0\nTEXT\n1\n", ' ', 8},
        {"a header variable, before ENTITIES", "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\n", 'x', 8},
    };
    for (const EndlessLineCase& row : cases) {
        SCOPED_TRACE(row.name);
        GeneratedBytes bytes(row.head, row.filler, kHundredMegabytes);
        WorkingList records("List1");
        const ReadReport report = readGenerated(bytes, records);
        EXPECT_TRUE(report.failed);
        EXPECT_FALSE(report.listFull);
        EXPECT_EQ(report.failureLine, row.line);
        EXPECT_NE(report.failure.find("1048576"), std::string::npos) << report.failure;
        EXPECT_EQ(records.count(), 0);
        // The reader takes blocks of 64 KiB: it stops within one block after the limit.
        EXPECT_LE(bytes.handedOut(), LineReader::kLongestLine + row.head.size() + (2u << 16));
    }
}

struct LineLengthCase {
    std::size_t length;
    std::string end; // after the long line
    bool taken;
};

// The limit is on the line's own bytes: its end does not count, and it does not matter how it ends.
TEST(HostileDrawings, TheLongestLineIsOneMebibyte)
{
    const std::size_t longest = LineReader::kLongestLine;
    ASSERT_EQ(longest, 1u << 20);
    const LineLengthCase cases[] = {
        {longest, "", true},          {longest, "\n", true},           {longest, "\r\n", true},
        {longest, "\r", true},        {longest + 1, "", false},        {longest + 1, "\n", false},
        {longest + 1, "\r\n", false}, {longest - 1, "\r\nnext", true}, {3 * longest, "\n", false},
    };
    for (const LineLengthCase& row : cases) {
        SCOPED_TRACE(std::to_string(row.length) + " bytes, then " + std::to_string(row.end.size()) + " more");
        GeneratedBytes bytes("", 'x', row.length, row.end);
        std::istream input(&bytes);
        LineReader reader(input);
        std::string line;
        EXPECT_EQ(reader.next(line), row.taken);
        EXPECT_EQ(reader.failed(), !row.taken);
        EXPECT_EQ(reader.lineTooLong(), !row.taken);
        if (row.taken) {
            EXPECT_EQ(line.size(), row.length);
        } else {
            EXPECT_FALSE(reader.next(line)); // nothing after the line that failed
        }
    }
}

// A TEXT of exactly the longest line is read and passed over; one byte more fails the read.
TEST(HostileDrawings, ADrawingWithALineAtTheLimitIsRead)
{
    for (const std::size_t length : {LineReader::kLongestLine, LineReader::kLongestLine + 1}) {
        SCOPED_TRACE(length);
        GeneratedBytes bytes(kEntitiesStart + "0\nTEXT\n1\n", 'A', length,
                             "\n0\nLINE\n10\n1\n20\n2\n11\n3\n21\n4\n" + kEntitiesEnd);
        WorkingList records("List1");
        const ReadReport report = readGenerated(bytes, records);
        const bool fits = length == LineReader::kLongestLine;
        EXPECT_EQ(report.failed, !fits);
        EXPECT_EQ(records.lines(), fits ? Lines{"0 LINE 100,200,300,400"} : Lines{});
        if (fits) {
            EXPECT_EQ(report.passedOver.at("TEXT"), 1);
        }
    }
}

// The other readers of lines: a template is the operator's own text, and a line of any length passes
// through whole into the program; a settings file with an endless line takes the defaults from that line on.
TEST(HostileDrawings, ATemplateLineOfAnyLengthPassesWholeAndSettingsAreNotTakenHalf)
{
    const std::string endless(LineReader::kLongestLine + 1, 'x');
    {
        testing::FakeFileSystem files;
        testing::ScriptedMessageBox messages;
        SharedState state;
        state.List6.append("UP");
        files.files["tpl/MAIN.txt"] = "A1\r\n" + endless + "\r\nA3\r\n";
        files.files["tpl/MAIN1.txt"] = testing::kLabelsTail + "Z\r\n";
        const AssemblyResult result = assembleProgram(state, files, messages, {"tpl", "out"});
        EXPECT_EQ(result.outcome, AssemblyOutcome::Assembled);
        EXPECT_TRUE(messages.shown.empty());
        ASSERT_GE(state.List4.count(), 4);
        const Lines program = state.List4.lines();
        EXPECT_EQ(program[0], "A1");
        EXPECT_EQ(program[1], endless);
        EXPECT_EQ(program[2], "A3");
        EXPECT_EQ(program.back(), "Z");
    }
    {
        testing::FakeFileSystem files;
        files.files["cfg/DATACAD.TXT"] = "4\r\n-1\r\n" + endless + "\r\n200\r\n";
        SetupValues expected = defaultSetupValues();
        expected[0] = "4";
        expected[1] = "-1";
        EXPECT_EQ(LoadSettings(files, "cfg"), expected);
    }
}

// --- a new kind for every entity --------------------------------------------------------------------------

// 300 kinds, each twice: the first 256 kinds named (in file order) are counted each on its own, the 44
// after them together, 2 x 44 = 88. So the counts stay at 257 entries however many kinds a drawing names.
TEST(HostileDrawings, KindsPastTheCountedOnesAreCountedTogether)
{
    ASSERT_EQ(kMostKindsCounted, 256u);
    std::string text = kEntitiesStart;
    for (int round = 0; round < 2; ++round)
        for (int kind = 0; kind < 300; ++kind)
            text += "0\nKIND" + std::to_string(kind) + "\n8\n1\n";
    text += "0\nLINE\n10\n1\n20\n2\n11\n3\n21\n4\n" + kEntitiesEnd;
    std::istringstream drawing(text);
    WorkingList records("List1");
    const ReadReport report = readDrawing(drawing, 100, 100, records);
    EXPECT_FALSE(report.failed) << report.failure;
    EXPECT_EQ(records.lines(), Lines{"0 LINE 100,200,300,400"}); // KIND entities never set the layer
    EXPECT_EQ(report.passedOver.size(), 257u);
    EXPECT_EQ(report.passedOver.at("KIND0"), 2);
    EXPECT_EQ(report.passedOver.at("KIND255"), 2);
    EXPECT_EQ(report.passedOver.count("KIND256"), 0u);
    EXPECT_EQ(report.passedOver.at(kOtherKinds), 88);
    EXPECT_EQ(report.read.at("LINE"), 1);
}

// --- more records than List1 holds ---------------------------------------------------------------------

std::string manyCircles(int count)
{
    std::string text = kEntitiesStart;
    for (int index = 0; index < count; ++index)
        text += "0\nCIRCLE\n8\n1\n10\n" + std::to_string(index) + "\n20\n0\n40\n0.25\n";
    return text + kEntitiesEnd;
}

// 40,000 circles: the read stops at the 32,768th record with the list-full message, and the empty plan
// stands (plan "UP", program "CALL $UP", the drill label alone); TRY1.txt keeps the last good read.
TEST(HostileDrawings, FortyThousandCirclesStopTheReadAndLeaveTheEmptyPlan)
{
    testing::FakeFileSystem files;
    testing::ScriptedMessageBox messages;
    SharedState state;
    files.files["in/many.dxf"] = manyCircles(40000);
    files.files["out/TRY1.txt"] = "earlier TRY1\r\n";
    state.DrawingFileName = "in/many.dxf";
    state.XScale = 100;
    state.YScale = 100;
    const PlanSummary summary = PlanByLayer(state, files, messages, "out");

    EXPECT_TRUE(summary.read.failed);
    EXPECT_TRUE(summary.read.listFull);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, listFullMessage("List1"));
    EXPECT_EQ(messages.shown[0].title, kMessageTitle);
    EXPECT_EQ(state.List1.lines(), Lines{"CALL $UP"});
    EXPECT_EQ(state.List6.lines(), Lines{"UP"});
    EXPECT_EQ(state.List9.lines(), Lines{std::string(kDrillLabel)});
    EXPECT_EQ(state.List4.count(), 0);
    EXPECT_EQ(state.List8.count(), 0);
    EXPECT_EQ(files.files["out/TRY1.txt"], "earlier TRY1\r\n");
    EXPECT_EQ(files.files["out/LIST1.txt"], "CALL $UP\r\n");
    EXPECT_EQ(files.files["out/LIST6.txt"], "UP\r\n");
}

// The same drawing on the command line: exit 1, the empty plan dumped, no controller program written.
TEST(HostileDrawings, FortyThousandCirclesMakeConvertFailWithoutAProgram)
{
    testing::FakeFileSystem files;
    files.files["in/many.dxf"] = manyCircles(40000);
    files.files["tpl/MAIN.txt"] = "A1\r\n";
    files.files["tpl/MAIN1.txt"] = testing::kLabelsTail + "Z\r\n";
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(runConvert({"in/many.dxf", "out", "tpl", false, false}, files, out, err), kExitFailure);
    EXPECT_NE(err.str().find(listFullMessage("List1")), std::string::npos) << err.str();
    EXPECT_EQ(files.files["out/LIST1.txt"], "CALL $UP\r\n");
    EXPECT_EQ(files.files["out/LIST6.txt"], "UP\r\n");
    for (const char* name : {"out/TRY1.txt", "out/CSR.txt", "out/LIST4.txt"}) {
        EXPECT_EQ(files.files.count(name), 0u) << name;
    }
}

// --- numbers at the ends of a double --------------------------------------------------------------------

// The entities of the number rows, each value on a line of its own; `code` gets `value` in place of its
// usual one. Drawing units: LINE (1,2)-(3,4); CIRCLE and ARC centre (1,2), radius 3; ARC from 0 to 90 degrees.
std::string entityWith(const std::string& kind, int code, const std::string& value)
{
    std::vector<std::pair<int, std::string>> pairs = {{8, "1"}, {10, "1"}, {20, "2"}};
    if (kind == "LINE")
        pairs.insert(pairs.end(), {{11, "3"}, {21, "4"}});
    else
        pairs.push_back({40, "3"});
    if (kind == "ARC")
        pairs.insert(pairs.end(), {{50, "0"}, {51, "90"}});
    pairs.push_back({30, "0"}); // a Z, which no record uses
    std::string text = kEntitiesStart + "0\n" + kind + "\n";
    for (const auto& [pairCode, usual] : pairs)
        text += std::to_string(pairCode) + "\n" + (pairCode == code ? value : usual) + "\n";
    return text + kEntitiesEnd;
}

// The line of `code`'s value in entityWith's drawing: the entity starts at line 5, its name at line 6.
long valueLine(const std::string& kind, int code)
{
    std::vector<int> codes = {8, 10, 20};
    if (kind == "LINE")
        codes.insert(codes.end(), {11, 21});
    else
        codes.push_back(40);
    if (kind == "ARC")
        codes.insert(codes.end(), {50, 51});
    codes.push_back(30);
    const auto at = std::find(codes.begin(), codes.end(), code) - codes.begin();
    return 8 + 2 * static_cast<long>(at);
}

struct NumberCase {
    const char* kind;
    int code;
    const char* value;
    const char* record; // nullptr: the read fails at the value's line
};

// 1e-320 is the subnormal 2024 * 2^-1074 = 9.99988867182683E-321 (15 digits); times 100 it is exactly
// 202400 * 2^-1074 = 9.99988867182683E-319. "-0" is -0, written "0"; "nan" has no number prefix and reads as
// 0. 1e308 times 100 overflows, and as an angle (unscaled) it is past the 1E+300 bound; 1e400 and -1e400 are
// infinite. A layer is rounded to a whole number and must fit 32 bits. Arc end points: at 90 degrees the
// point is (cx, cy + r), at 0 it is (cx + r, cy); a subnormal radius or angle vanishes beside 100 and 200.
const NumberCase kNumberCases[] = {
    // LINE 100,200,300,400 on layer 1
    {"LINE", 8, "-0", "0 LINE 100,200,300,400"},
    {"LINE", 8, "1e-320", "0 LINE 100,200,300,400"},
    {"LINE", 8, "nan", "0 LINE 100,200,300,400"},
    {"LINE", 10, "-0", "1 LINE 0,200,300,400"},
    {"LINE", 10, "1e-320", "1 LINE 9.99988867182683E-319,200,300,400"},
    {"LINE", 10, "nan", "1 LINE 0,200,300,400"},
    {"LINE", 20, "-0", "1 LINE 100,0,300,400"},
    {"LINE", 20, "1e-320", "1 LINE 100,9.99988867182683E-319,300,400"},
    {"LINE", 20, "nan", "1 LINE 100,0,300,400"},
    {"LINE", 11, "-0", "1 LINE 100,200,0,400"},
    {"LINE", 11, "1e-320", "1 LINE 100,200,9.99988867182683E-319,400"},
    {"LINE", 11, "nan", "1 LINE 100,200,0,400"},
    {"LINE", 21, "-0", "1 LINE 100,200,300,0"},
    {"LINE", 21, "1e-320", "1 LINE 100,200,300,9.99988867182683E-319"},
    {"LINE", 21, "nan", "1 LINE 100,200,300,0"},
    // CIRCLE 100,200,300 on layer 1
    {"CIRCLE", 8, "-0", "0 CIRCLE 100,200,300"},
    {"CIRCLE", 8, "1e-320", "0 CIRCLE 100,200,300"},
    {"CIRCLE", 8, "nan", "0 CIRCLE 100,200,300"},
    {"CIRCLE", 10, "-0", "1 CIRCLE 0,200,300"},
    {"CIRCLE", 10, "1e-320", "1 CIRCLE 9.99988867182683E-319,200,300"},
    {"CIRCLE", 10, "nan", "1 CIRCLE 0,200,300"},
    {"CIRCLE", 20, "-0", "1 CIRCLE 100,0,300"},
    {"CIRCLE", 20, "1e-320", "1 CIRCLE 100,9.99988867182683E-319,300"},
    {"CIRCLE", 20, "nan", "1 CIRCLE 100,0,300"},
    {"CIRCLE", 40, "-0", "1 CIRCLE 100,200,0"},
    {"CIRCLE", 40, "1e-320", "1 CIRCLE 100,200,9.99988867182683E-319"},
    {"CIRCLE", 40, "nan", "1 CIRCLE 100,200,0"},
    // ARC 100,200,300, 0 to 90 degrees, end point (100,500), start point (400,200), on layer 1
    {"ARC", 8, "-0", "0 ARC 100,200,300,0,90,100,500,400,200"},
    {"ARC", 8, "1e-320", "0 ARC 100,200,300,0,90,100,500,400,200"},
    {"ARC", 8, "nan", "0 ARC 100,200,300,0,90,100,500,400,200"},
    {"ARC", 10, "-0", "1 ARC 0,200,300,0,90,0,500,300,200"},
    {"ARC", 10, "1e-320", "1 ARC 9.99988867182683E-319,200,300,0,90,9.99988867182683E-319,500,300,200"},
    {"ARC", 10, "nan", "1 ARC 0,200,300,0,90,0,500,300,200"},
    {"ARC", 20, "-0", "1 ARC 100,0,300,0,90,100,300,400,0"},
    {"ARC", 20, "1e-320", "1 ARC 100,9.99988867182683E-319,300,0,90,100,300,400,9.99988867182683E-319"},
    {"ARC", 20, "nan", "1 ARC 100,0,300,0,90,100,300,400,0"},
    {"ARC", 40, "-0", "1 ARC 100,200,0,0,90,100,200,100,200"},
    {"ARC", 40, "1e-320", "1 ARC 100,200,9.99988867182683E-319,0,90,100,200,100,200"},
    {"ARC", 40, "nan", "1 ARC 100,200,0,0,90,100,200,100,200"},
    {"ARC", 50, "-0", "1 ARC 100,200,300,0,90,100,500,400,200"},
    {"ARC", 50, "1e-320", "1 ARC 100,200,300,9.99988867182683E-321,90,100,500,400,200"},
    {"ARC", 50, "nan", "1 ARC 100,200,300,0,90,100,500,400,200"},
    {"ARC", 51, "-0", "1 ARC 100,200,300,0,0,400,200,400,200"},
    {"ARC", 51, "1e-320", "1 ARC 100,200,300,0,9.99988867182683E-321,400,200,400,200"},
    {"ARC", 51, "nan", "1 ARC 100,200,300,0,0,400,200,400,200"},
};

TEST(HostileDrawings, NumbersAtTheEndsOfADoubleInEveryCodeThatIsRead)
{
    for (const NumberCase& row : kNumberCases) {
        SCOPED_TRACE(std::string(row.kind) + " code " + std::to_string(row.code) + " = " + row.value);
        std::istringstream drawing(entityWith(row.kind, row.code, row.value));
        WorkingList records("List1");
        const ReadReport report = readDrawing(drawing, 100, 100, records);
        EXPECT_FALSE(report.failed) << report.failure;
        EXPECT_EQ(records.lines(), Lines{row.record});
    }
}

// Too large, or infinite: a read failure at the value's line in every code a record takes; in the Z,
// which no record takes, the value is never converted and the entity reads as usual.
TEST(HostileDrawings, NumbersTooLargeForARecordFailTheReadAtTheirLine)
{
    const std::pair<const char*, const char*> untouched[] = {
        {"LINE", "1 LINE 100,200,300,400"},
        {"CIRCLE", "1 CIRCLE 100,200,300"},
        {"ARC", "1 ARC 100,200,300,0,90,100,500,400,200"},
    };
    const std::vector<std::pair<const char*, std::vector<int>>> codesOfKind = {
        {"LINE", {8, 10, 20, 11, 21}}, {"CIRCLE", {8, 10, 20, 40}}, {"ARC", {8, 10, 20, 40, 50, 51}}};
    for (const char* value : {"1e308", "1e400", "-1e400", "-1e308", "1E300"}) {
        for (const auto& [kind, codes] : codesOfKind) {
            for (const int code : codes) {
                SCOPED_TRACE(std::string(kind) + " code " + std::to_string(code) + " = " + value);
                std::istringstream drawing(entityWith(kind, code, value));
                WorkingList records("List1");
                const ReadReport report = readDrawing(drawing, 100, 100, records);
                EXPECT_TRUE(report.failed);
                EXPECT_EQ(report.failureLine, valueLine(kind, code)) << report.failure;
                EXPECT_EQ(records.count(), 0);
            }
            SCOPED_TRACE(std::string(kind) + " code 30 = " + value);
            std::istringstream drawing(entityWith(kind, 30, value));
            WorkingList records("List1");
            const ReadReport report = readDrawing(drawing, 100, 100, records);
            EXPECT_FALSE(report.failed) << report.failure;
            const auto expected = std::find_if(std::begin(untouched), std::end(untouched),
                                               [&](const auto& entry) { return std::strcmp(entry.first, kind) == 0; });
            EXPECT_EQ(records.lines(), Lines{expected->second});
        }
    }
}

// A number is checked as its record text will hold it: 1e298 times 100 is 9.999999999999999E+299 in the
// double, below 1E+300, but its text of 15 significant digits is "1E+300", which the bound keeps out. Just
// below, 9.99999999999999E+299 stays so in its text and reads.
TEST(HostileDrawings, NumbersWhoseTextReachesTheBoundFailTheRead)
{
    const struct {
        const char* kind;
        int code;
        const char* value;
    } failing[] = {
        {"LINE", 10, "1e298"},   {"LINE", 21, "-1e298"}, {"CIRCLE", 10, "1e298"},
        {"CIRCLE", 40, "1e298"}, {"ARC", 20, "-1e298"},  {"ARC", 51, "9.999999999999996e299"},
    };
    for (const auto& row : failing) {
        SCOPED_TRACE(std::string(row.kind) + " code " + std::to_string(row.code) + " = " + row.value);
        std::istringstream drawing(entityWith(row.kind, row.code, row.value));
        WorkingList records("List1");
        const ReadReport report = readDrawing(drawing, 100, 100, records);
        EXPECT_TRUE(report.failed);
        EXPECT_EQ(report.failureLine, valueLine(row.kind, row.code)) << report.failure;
        EXPECT_EQ(records.count(), 0);
    }
    std::istringstream drawing(entityWith("CIRCLE", 10, "9.99999999999999e297"));
    WorkingList records("List1");
    const ReadReport report = readDrawing(drawing, 100, 100, records);
    EXPECT_FALSE(report.failed) << report.failure;
    EXPECT_EQ(records.lines(), Lines{"1 CIRCLE 9.99999999999999E+299,200,300"});
}

} // namespace
} // namespace dxfcut
