// Command emission: the plan as the cutting program and the drill block, also with the axes reversed.
#include "emission.h"

#include "commandlines.h"

#include <gtest/gtest.h>

namespace dxfcut {
namespace {

using Lines = std::vector<std::string>;

const std::string kLabel(kDrillLabel);

struct EmissionCase {
    const char* name;
    Lines plan;
    Lines program; // with both axis factors 1
    Lines drill;
};

// Hundredths in the records, drawing units in the lines; arcs are cut clockwise from E to S.
const EmissionCase kCases[] = {
    {"two lines meeting end to end",
     {"UP", "LINE 0,0,1000,0", "LINE 1000,0,1000,500", "UP"},
     {"CALL $UP", "XMA 0", "YMA 0", "DN", "CALL $DOWN", "MA 10,0", "DN", "MA 10,5", "DN", "CALL $UP"},
     {kLabel, "CALL $WAIT", "XMA 0", "YMA 0", "DN"}},
    {"a quarter arc is one line, reached at E",
     {"UP", "ARC 0,0,1000,0,90,0,1000,1000,0", "UP"},
     {"CALL $UP", "XMA 0", "YMA 10", "DN", "CALL $DOWN", "AAR 10,0,10", "DN", "CALL $UP"},
     {kLabel, "CALL $WAIT", "XMA 0", "YMA 10", "DN"}},
    {"the quarter arc reversed: reached at S, cut counter-clockwise to E",
     {"UP", "ARC 0,0,1000,0,90,0,1000,1000,0,B", "UP"},
     {"CALL $UP", "XMA 10", "YMA 0", "DN", "CALL $DOWN", "AAL 0,10,10", "DN", "CALL $UP"},
     {kLabel, "CALL $WAIT", "XMA 10", "YMA 0", "DN"}},
    // Middle angle 135: 1000 cos(135 x 3.14193 / 180) = -707.29, 1000 sin(...) = 706.93.
    {"an arc of 270 degrees goes through its middle point first",
     {"UP", "ARC 0,0,1000,0,270,0,-1000,1000,0", "UP"},
     {"CALL $UP", "XMA 0", "YMA -10", "DN", "CALL $DOWN", "AAR -7.07,7.07,10", "AAR 10,0,10", "DN", "CALL $UP"},
     {kLabel, "CALL $WAIT", "XMA 0", "YMA -10", "DN"}},
    {"reversed, the middle point is the same",
     {"UP", "ARC 0,0,1000,0,270,0,-1000,1000,0,B", "UP"},
     {"CALL $UP", "XMA 10", "YMA 0", "DN", "CALL $DOWN", "AAL -7.07,7.07,10", "AAL 0,-10,10", "DN", "CALL $UP"},
     {kLabel, "CALL $WAIT", "XMA 10", "YMA 0", "DN"}},
    // A hundred times larger the middle point shows its hundredths: (-70728.57, 70692.79). With pi it
    // would be (-70710.68, 70710.68).
    {"the middle point is placed with ANG's constant",
     {"UP", "ARC 0,0,100000,0,270,0,-100000,100000,0", "UP"},
     {"CALL $UP", "XMA 0", "YMA -1000", "DN", "CALL $DOWN", "AAR -707.29,706.93,1000", "AAR 1000,0,1000", "DN",
      "CALL $UP"},
     {kLabel, "CALL $WAIT", "XMA 0", "YMA -1000", "DN"}},
    // Middle angle 45.25: (703.95, 710.25).
    {"an arc of 90.5 degrees is two lines",
     {"UP", "ARC 0,0,1000,0,90.5,-8.72653549837393,999.961923064171,1000,0", "UP"},
     {"CALL $UP", "XMA -0.09", "YMA 10", "DN", "CALL $DOWN", "AAR 7.04,7.1,10", "AAR 10,0,10", "DN", "CALL $UP"},
     {kLabel, "CALL $WAIT", "XMA -0.09", "YMA 10", "DN"}},
    {"from 300 to 30 degrees is a quarter turn: one line",
     {"UP", "ARC 0,0,1000,300,30,866.025403784439,500,500,-866.025403784439", "UP"},
     {"CALL $UP", "XMA 8.66", "YMA 5", "DN", "CALL $DOWN", "AAR 5,-8.66,10", "DN", "CALL $UP"},
     {kLabel, "CALL $WAIT", "XMA 8.66", "YMA 5", "DN"}},
    // 200 + 360 - 300 = 260 degrees; middle angle 430: (341.26, 939.97) with ANG's constant.
    {"from 300 to 200 degrees runs past 360",
     {"UP", "ARC 0,0,1000,300,200,-939.692620785908,-342.020143325669,500,-866.025403784439", "UP"},
     {"CALL $UP", "XMA -9.4", "YMA -3.42", "DN", "CALL $DOWN", "AAR 3.41,9.4,10", "AAR 5,-8.66,10", "DN", "CALL $UP"},
     {kLabel, "CALL $WAIT", "XMA -9.4", "YMA -3.42", "DN"}},
    // 29.5 + 360 - 30 = 359.5 degrees; middle angle 209.75: (-868.00, -496.56).
    {"an end angle just below the start runs almost a whole turn",
     {"UP", "ARC 0,0,1000,30,29.5,870.3556959399,492.423560103467,866.025403784439,500", "UP"},
     {"CALL $UP", "XMA 8.7", "YMA 4.92", "DN", "CALL $DOWN", "AAR -8.68,-4.97,10", "AAR 8.66,5,10", "DN", "CALL $UP"},
     {kLabel, "CALL $WAIT", "XMA 8.7", "YMA 4.92", "DN"}},
    {"equal angles sweep nothing: one line",
     {"UP", "ARC 0,0,1000,45,45,707.106781186548,707.106781186548,707.106781186548,707.106781186548", "UP"},
     {"CALL $UP", "XMA 7.07", "YMA 7.07", "DN", "CALL $DOWN", "AAR 7.07,7.07,10", "DN", "CALL $UP"},
     {kLabel, "CALL $WAIT", "XMA 7.07", "YMA 7.07", "DN"}},
    {"an arc's radius keeps four decimals",
     {"UP", "ARC 0,0,1234.5678,0,90,0,1234.5678,1234.5678,0", "UP"},
     {"CALL $UP", "XMA 0", "YMA 12.35", "DN", "CALL $DOWN", "AAR 12.35,0,12.3457", "DN", "CALL $UP"},
     {kLabel, "CALL $WAIT", "XMA 0", "YMA 12.35", "DN"}},
    {"a circle of radius 500 from its top point, four clockwise quarters",
     {"UP", "CIRCLE 0,0,500"},
     {"CALL $UP", "XMA 0", "YMA 5", "DN", "CALL $DOWN", "AAR 5,0,5.00", "AAR 0,-5,5.00", "AAR -5,0,5.00",
      "AAR 0,5,5.00", "DN", "CALL $UP"},
     {kLabel, "CALL $WAIT", "XMA 0", "YMA 5", "DN"}},
    // Centre 12.35, -2.5 and radius 12.35 after rounding: top -2.5 + 12.35 = 9.85.
    {"a circle's centre and radius are rounded before they are added",
     {"UP", "CIRCLE 1234.5,-250.4,1234.5678"},
     {"CALL $UP", "XMA 12.35", "YMA 9.85", "DN", "CALL $DOWN", "AAR 24.7,-2.5,12.35", "AAR 12.35,-14.85,12.35",
      "AAR 0,-2.5,12.35", "AAR 12.35,9.85,12.35", "DN", "CALL $UP"},
     {kLabel, "CALL $WAIT", "XMA 12.35", "YMA 9.85", "DN"}},
    {"a reversed line is reached at its second point and cut to its first",
     {"UP", "LINE 0,0,1000,500,B", "UP"},
     {"CALL $UP", "XMA 10", "YMA 5", "DN", "CALL $DOWN", "MA 0,0", "DN", "CALL $UP"},
     {kLabel, "CALL $WAIT", "XMA 10", "YMA 5", "DN"}},
    {"targets are rounded to whole hundredths, ties away from zero",
     {"UP", "LINE 1234.5,-1234.5,0.4,-0.5", "UP"},
     {"CALL $UP", "XMA 12.35", "YMA -12.35", "DN", "CALL $DOWN", "MA 0,-0.01", "DN", "CALL $UP"},
     {kLabel, "CALL $WAIT", "XMA 12.35", "YMA -12.35", "DN"}},
    {"chains and circles, each reached by its own travel",
     {"UP", "LINE 0,0,1000,0", "LINE 1000,500,1000,0,B", "UP", "CIRCLE 2000,2000,100", "UP",
      "ARC 0,0,1000,0,90,0,1000,1000,0"},
     {"CALL $UP",
      "XMA 0",
      "YMA 0",
      "DN",
      "CALL $DOWN",
      "MA 10,0",
      "DN",
      "MA 10,5",
      "DN",
      "CALL $UP",
      "XMA 20",
      "YMA 21",
      "DN",
      "CALL $DOWN",
      "AAR 21,20,1.00",
      "AAR 20,19,1.00",
      "AAR 19,20,1.00",
      "AAR 20,21,1.00",
      "DN",
      "CALL $UP",
      "XMA 0",
      "YMA 10",
      "DN",
      "CALL $DOWN",
      "AAR 10,0,10",
      "DN",
      "CALL $UP"},
     {kLabel, "CALL $WAIT", "XMA 0", "YMA 0", "DN", "CALL $WAIT", "XMA 20", "YMA 21", "DN", "CALL $WAIT", "XMA 0",
      "YMA 10", "DN"}},
    // Only a line, an arc or a circle after a travel mark makes a travel; other records emit nothing.
    {"a travel mark before anything else is no travel",
     {"UP", "DN", "LINE 0,0,1000,0", "UP", "CALL $UP", "LINE 0,0,0,500", "UP"},
     {"MA 10,0", "DN", "MA 0,5", "DN", "CALL $UP"},
     {kLabel}},
    {"a lone travel mark emits only the closing tool up", {"UP"}, {"CALL $UP"}, {kLabel}},
    {"an empty plan", {}, {"CALL $UP"}, {kLabel}},
};

// The expected lines with the axes reversed: every X (and Y) number changes sign, "0" stays "0", the
// radius and the direction word stay as they are.
std::string negated(const std::string& number)
{
    if (number == "0")
        return number;
    return number[0] == '-' ? number.substr(1) : "-" + number;
}

Lines mirrored(const Lines& lines, bool mirrorX, bool mirrorY)
{
    Lines result;
    for (const std::string& line : lines) {
        const std::size_t blank = line.find(' ');
        const std::string keyword = blank == std::string::npos ? line : line.substr(0, blank);
        if (keyword == "XMA" || keyword == "YMA") {
            const bool flip = keyword == "XMA" ? mirrorX : mirrorY;
            result.push_back(flip ? keyword + " " + negated(line.substr(blank + 1)) : line);
        } else if (keyword == "MA" || keyword == "AAR" || keyword == "AAL") {
            const std::size_t comma = line.find(',');
            const std::size_t secondComma = line.find(',', comma + 1);
            const std::string x = line.substr(blank + 1, comma - blank - 1);
            const std::string y = line.substr(comma + 1, secondComma - comma - 1);
            const std::string rest = secondComma == std::string::npos ? "" : line.substr(secondComma);
            result.push_back(keyword + " " + (mirrorX ? negated(x) : x) + "," + (mirrorY ? negated(y) : y) + rest);
        } else {
            result.push_back(line);
        }
    }
    return result;
}

TEST(Emission, EveryCaseWithEachPairOfAxisFactors)
{
    for (const EmissionCase& row : kCases) {
        for (const AxisFactors axes :
             {AxisFactors{1, 1}, AxisFactors{-1, 1}, AxisFactors{1, -1}, AxisFactors{-1, -1}}) {
            SCOPED_TRACE(std::string(row.name) + ", factors " + std::to_string(axes.x) + " " + std::to_string(axes.y));
            WorkingList program("List1");
            WorkingList drill("List9");
            program.append("left over");
            drill.append("left over");
            emitProgram(row.plan, axes, program, drill);
            EXPECT_EQ(program.lines(), mirrored(row.program, axes.x < 0, axes.y < 0));
            EXPECT_EQ(drill.lines(), mirrored(row.drill, axes.x < 0, axes.y < 0));
        }
    }
}

// Independent of the rows' expectations: what every program and drill block must satisfy.
TEST(Emission, EveryTravelHasItsDrillPointAndNoProgramHoldsATravelMark)
{
    for (const EmissionCase& row : kCases) {
        SCOPED_TRACE(row.name);
        WorkingList program("List1");
        WorkingList drill("List9");
        emitProgram(row.plan, {-1, 1}, program, drill);
        Lines points{kLabel};
        const Lines& lines = program.lines();
        for (std::size_t at = 0; at + 4 < lines.size(); ++at) {
            if (lines[at] == "CALL $UP" && lines[at + 4] == "CALL $DOWN")
                points.insert(points.end(), {"CALL $WAIT", lines[at + 1], lines[at + 2], "DN"});
        }
        EXPECT_EQ(drill.lines(), points);
        for (const std::string& line : lines)
            EXPECT_NE(line, "UP");
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), "CALL $UP");
    }
}

TEST(Emission, AProgramPastTheListLimitThrowsNamingTheList)
{
    // 4,680 lone lines take seven program lines each, 32,760, and the closing line makes 32,761. Three
    // more lines continuing the last one take two each: 32,767, the limit. A fourth does not fit.
    for (const int continuing : {3, 4}) {
        SCOPED_TRACE(continuing);
        std::vector<std::string> plan;
        for (int index = 0; index < 4680; ++index)
            plan.insert(plan.end(), {"UP", "LINE 0,0,1000," + std::to_string(index)});
        for (int index = 0; index < continuing; ++index)
            plan.push_back("LINE 1000,4679,1000,4679");
        WorkingList program("List1");
        WorkingList drill("List9");
        if (continuing == 3) {
            emitProgram(plan, {}, program, drill);
            EXPECT_EQ(program.count(), WorkingList::kMaxLines);
            EXPECT_EQ(program.lines().back(), "CALL $UP");
        } else {
            try {
                emitProgram(plan, {}, program, drill);
                ADD_FAILURE() << "no ListFullError";
            } catch (const ListFullError& error) {
                EXPECT_EQ(error.listName(), "List1");
            }
        }
    }
}

} // namespace
} // namespace dxfcut
