// The walk over the plan: which lines make a travel or a cut, where each starts and ends, in what order.
#include "planwalk.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace dxfcut {
namespace {

using Lines = std::vector<std::string>;

std::string pointText(Point point)
{
    std::ostringstream text;
    text << point.x << "," << point.y;
    return text.str();
}

std::string cutText(const Cut& cut)
{
    const std::string ends = pointText(cutStart(cut)) + ">" + pointText(cutEnd(cut));
    if (const ArcCut* arc = std::get_if<ArcCut>(&cut))
        return (arc->reversed ? "arc ccw " : "arc cw ") + ends;
    if (std::holds_alternative<CircleCut>(cut))
        return "circle " + ends;
    return "line " + ends;
}

// One step as "record: what from>to", a travel with its number.
std::string stepText(const PlanStep& step)
{
    const std::string at = std::to_string(step.record) + ": ";
    if (const Travel* travel = step.travel())
        return at + "travel " + std::to_string(travel->number) + " " + pointText(travel->from) + ">" +
               pointText(travel->to());
    return at + cutText(*step.cut());
}

std::vector<PlanStep> stepsOf(const Lines& plan)
{
    std::vector<PlanStep> steps;
    for (PlanWalk walk(plan); std::optional<PlanStep> step = walk.next();)
        steps.push_back(std::move(*step));
    return steps;
}

std::vector<std::string> textsOf(const std::vector<PlanStep>& steps)
{
    std::vector<std::string> texts;
    for (const PlanStep& step : steps)
        texts.push_back(stepText(step));
    return texts;
}

TEST(PlanWalk, StepsInPlanOrder)
{
    const struct {
        const char* name;
        Lines plan;
        std::vector<std::string> steps;
    } rows[] = {
        {"travel, then the line it leads to",
         {"UP", "LINE 10,20,30,40", "UP"},
         {"0: travel 1 0,0>10,20", "1: line 10,20>30,40"}},
        {"a reversed line starts at its end",
         {"UP", "LINE 10,20,30,40,B", "UP"},
         {"0: travel 1 0,0>30,40", "1: line 30,40>10,20"}},
        {"an arc runs from E to S, reversed from S to E",
         {"UP", "ARC 0,0,1000,0,90,0,1000,1000,0", "UP", "ARC 0,0,1000,0,90,0,1000,1000,0,B"},
         {"0: travel 1 0,0>0,1000", "1: arc cw 0,1000>1000,0", "2: travel 2 1000,0>1000,0",
          "3: arc ccw 1000,0>0,1000"}},
        {"a circle after a segment: from the segment's end to the top, and back to the top",
         {"UP", "LINE 0,0,100,0", "UP", "CIRCLE 500,500,200"},
         {"0: travel 1 0,0>0,0", "1: line 0,0>100,0", "2: travel 2 100,0>500,700", "3: circle 500,700>500,700"}},
        {"a reversal mark does not turn a circle",
         {"UP", "CIRCLE 500,500,200,B"},
         {"0: travel 1 0,0>500,700", "1: circle 500,700>500,700"}},
        {"of two marks in a row only the second travels",
         {"UP", "UP", "LINE 10,20,30,40"},
         {"1: travel 1 0,0>10,20", "2: line 10,20>30,40"}},
        {"a chain's records follow each other without travels",
         {"UP", "LINE 0,0,100,0", "LINE 100,0,100,100", "ARC 0,100,100,0,90,0,200,100,100", "UP"},
         {"0: travel 1 0,0>0,0", "1: line 0,0>100,0", "2: line 100,0>100,100", "3: arc cw 0,200>100,100"}},
        {"a cut with no mark before it has no travel, and the tool is where it ended",
         {"LINE 10,20,30,40", "UP", "LINE 50,60,70,80"},
         {"0: line 10,20>30,40", "1: travel 1 30,40>50,60", "2: line 50,60>70,80"}},
        {"a record of another kind makes no step, and a mark before it no travel",
         {"UP", "XYZ 1,2,3,4", "LINE 10,20,30,40", "UP", "CALL $UP", "UP"},
         {"2: line 10,20>30,40"}},
        {"two characters make a cut, three a travel: LIX and CIX are cut, but not travelled to",
         {"UP", "LIX 1,2,3,4", "UP", "CIX 0,0,5"},
         {"1: line 0,2>3,4", "3: circle 0,5>0,5"}},
        {"ARCH is an arc by its first three characters, so travelled to",
         {"UP", "ARCH 0,0,1000,0,90,0,1000,1000,0"},
         {"0: travel 1 0,0>0,1000", "1: arc cw 0,1000>1000,0"}},
        {"the last mark travels nowhere", {"UP"}, {}},
        {"an empty plan", {}, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(textsOf(stepsOf(row.plan)), row.steps);
    }
}

// The cut a travel leads to is the walk's next step, from the record after the mark, read once for both.
TEST(PlanWalk, ATravelCarriesTheCutThatFollowsIt)
{
    const Lines plan{"UP", "ARC 0,0,1000,300,30,866.03,500,500,-866.03,B",
                     "UP", "CIRCLE 1300,1400,200",
                     "UP", "LINE 1300,1600,1300,2600,B",
                     "UP"};
    const std::vector<PlanStep> steps = stepsOf(plan);
    ASSERT_EQ(steps.size(), 6u);
    for (std::size_t k = 0; k < steps.size(); k += 2) {
        SCOPED_TRACE(k);
        const Travel* travel = steps[k].travel();
        const Cut* cut = steps[k + 1].cut();
        ASSERT_TRUE(travel && cut);
        EXPECT_EQ(steps[k + 1].record, steps[k].record + 1);
        EXPECT_EQ(cutText(travel->next), cutText(*cut));
        EXPECT_EQ(travel->number, static_cast<int>(k / 2 + 1));
        if (k > 0) { // each travel leaves from where the cut before it ended
            EXPECT_EQ(travel->from, cutEnd(*steps[k - 1].cut()));
        }
    }
}

} // namespace
} // namespace dxfcut
