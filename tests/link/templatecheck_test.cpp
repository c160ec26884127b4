// The template check: every CALL $X and JP $X of the assembled program finds its label $X: in a template.
#include "programassembly.h"
#include "templatecheck.h"

#include <gtest/gtest.h>

#include <sstream>

namespace dxfcut {
namespace {

// The shipped templates, line by line.
const std::vector<std::string> kHead = {
    "JP $MAIN;", "$UP:",   "OUT 1,0;", "DELAY 0.3;", "RET;",     "$DOWN:", "OUT 1,1;", "DELAY 0.3;",
    "RET;",      "$WAIT:", "OUT 2,1;", "DELAY 1;",   "OUT 2,0;", "RET;",   "$MAIN:",   "VS #VL;"};
const std::vector<std::string> kTail = {"$END:", "CALL $UP;", "XMA 0;", "YMA 0;", "DN;", "END;"};

// One travel and one line, as the planner emits them, with the drill block's label in Big5 ("$鑽:").
const std::vector<std::string> kGenerated =
    generatedLines({"CALL $UP", "XMA 0", "YMA 0", "DN", "CALL $DOWN", "MA 1,2", "DN", "CALL $UP"},
                   {"$\xC6\x70:", "CALL $WAIT", "XMA 0", "YMA 0", "DN"});

const std::string kLift = "$\xB4\xA3\xA4\x4D";     // "$提刀" in Big5: its last byte is the letter M
const std::string kLiftLike = "$\xB4\xA3\xA4\x4E"; // the same but for the last byte

std::vector<std::string> without(std::vector<std::string> lines, const std::string& line)
{
    lines.erase(std::find(lines.begin(), lines.end(), line));
    return lines;
}

std::vector<std::string> with(std::vector<std::string> lines, const std::string& line)
{
    lines.push_back(line);
    return lines;
}

std::string describe(const std::vector<MissingLabel>& missing)
{
    std::ostringstream text;
    for (const MissingLabel& label : missing)
        text << label.name << " in " << label.templateName << " for \"" << label.reference << "\"; ";
    return text.str();
}

TEST(TemplateCheck, FindsEachLabelThatNoLineDefinesAndSaysWhichTemplateShouldHoldIt)
{
    const struct {
        const char* name;
        std::vector<std::string> head;
        std::vector<std::string> tail;
        std::string expected; // each missing label, its template and the first line that needs it
    } rows[] = {
        {"the shipped templates", kHead, kTail, ""},
        {"no $UP:", without(kHead, "$UP:"), kTail, "$UP in MAIN.txt for \"CALL $UP;\"; "},
        {"no $DOWN:", without(kHead, "$DOWN:"), kTail, "$DOWN in MAIN.txt for \"CALL $DOWN;\"; "},
        {"no $WAIT:", without(kHead, "$WAIT:"), kTail, "$WAIT in MAIN.txt for \"CALL $WAIT;\"; "},
        {"no $END:", kHead, without(kTail, "$END:"), "$END in MAIN1.txt for \"JP $END;\"; "},
        {"no $MAIN: for the head's own jump", without(kHead, "$MAIN:"), kTail, "$MAIN in MAIN.txt for \"JP $MAIN;\"; "},
        {"a jump of the tail to a label of its own", kHead, with(kTail, "JP $AGAIN;"),
         "$AGAIN in MAIN1.txt for \"JP $AGAIN;\"; "},
        {"a subroutine the tail calls", kHead, with(kTail, "CALL $PURGE;"),
         "$PURGE in MAIN.txt for \"CALL $PURGE;\"; "},
        {"empty templates: the generated lines' order",
         {},
         {},
         "$UP in MAIN.txt for \"CALL $UP;\"; $DOWN in MAIN.txt for \"CALL $DOWN;\"; "
         "$END in MAIN1.txt for \"JP $END;\"; $WAIT in MAIN.txt for \"CALL $WAIT;\"; "},
        // A label counts wherever the program holds it: the controller finds it in the whole program.
        {"$UP: in the tail instead", without(kHead, "$UP:"), with(kTail, "$UP:"), ""},
        {"$END: in the head instead", with(kHead, "$END:"), without(kTail, "$END:"), ""},
        {"a label before a statement on its line", without(kHead, "$UP:"), with(kTail, "$UP: OUT 1,0;"), ""},
        {"a label after blanks", without(kHead, "$UP:"), with(kTail, " \t$UP:"), ""},
        {"the drill block's label, called by a template", kHead, with(kTail, "CALL $\xC6\x70;"), ""},
        // What is no label: case differs, it stands inside a line, or it lacks its colon.
        {"$up: for $UP", with(without(kHead, "$UP:"), "$up:"), kTail, "$UP in MAIN.txt for \"CALL $UP;\"; "},
        {"$UP: after a statement", with(without(kHead, "$UP:"), "RET; $UP:"), kTail,
         "$UP in MAIN.txt for \"CALL $UP;\"; "},
        {"$UP: after a remark's mark", with(without(kHead, "$UP:"), "'$UP:"), kTail,
         "$UP in MAIN.txt for \"CALL $UP;\"; "},
        {"$UP without its colon", with(without(kHead, "$UP:"), "$UP"), kTail, "$UP in MAIN.txt for \"CALL $UP;\"; "},
        {"$UPPER: for $UP", with(without(kHead, "$UP:"), "$UPPER:"), kTail, "$UP in MAIN.txt for \"CALL $UP;\"; "},
        // Big5 names compare byte for byte, and Big5 text around a keyword or a label changes nothing.
        {"a Big5 subroutine and its label", with(with(kHead, kLift + ":"), "CALL " + kLift + ";"), kTail, ""},
        {"a Big5 label one byte off", with(with(kHead, kLiftLike + ":"), "CALL " + kLift + ";"), kTail,
         kLift + " in MAIN.txt for \"CALL " + kLift + ";\"; "},
        {"a Big5 label with Big5 text after it", with(with(kHead, kLift + ":\xB4\xA3\xA4\x4D"), "CALL " + kLift + ";"),
         kTail, ""},
        {"CALL as the second byte of a Big5 character",
         with(kHead, "\xA4"
                     "CALL $NOWHERE;"),
         kTail, ""},
        {"JP inside a word", with(kHead, "XJP $NOWHERE;"), kTail, ""},
        {"a Big5 remark before a call", with(kHead, "\xB4\xA3\xA4\x4D CALL $NOWHERE;"), kTail,
         "$NOWHERE in MAIN.txt for \"\xB4\xA3\xA4\x4D CALL $NOWHERE;\"; "},
    };
    for (const auto& row : rows)
        EXPECT_EQ(describe(missingLabels(row.head, kGenerated, row.tail)), row.expected) << row.name;
}

TEST(TemplateCheck, NamesEachMissingLabelOnceWithItsTemplateForTheOperator)
{
    const auto missing = missingLabels({}, kGenerated, {"CALL $UP;", "JP $END;"});
    ASSERT_EQ(missing.size(), 4u); // $UP, $DOWN, $END, $WAIT: each once, though called again and again
    const std::string message = missingLabelsMessage(missing);
    for (const char* part : {"$UP:", "$DOWN:", "$WAIT:", "$END:", "MAIN.txt", "MAIN1.txt", "沒有傳送任何資料"})
        EXPECT_NE(message.find(part), std::string::npos) << part;
    EXPECT_EQ(missingLabelLines(missing).at(2), "$END: (JP $END;) belongs in MAIN1.txt");
    // A Big5 name reaches the operator's text as its bytes in hex, never as broken characters.
    const auto big5 = missingLabels({"CALL " + kLift + ";"}, {}, {});
    ASSERT_EQ(big5.size(), 1u);
    EXPECT_EQ(missingLabelLines(big5).front(), "$\\xB4\\xA3\\xA4M: (CALL $\\xB4\\xA3\\xA4M;) belongs in MAIN.txt");
}

} // namespace
} // namespace dxfcut
