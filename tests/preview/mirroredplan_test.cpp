// The plan mirrored as the machine cuts it with reversed axes: every travel and cut lands mirrored.
#include "mirroredplan.h"

#include "planwalk.h"

#include <gtest/gtest.h>

#include <cmath>

namespace dxfcut {
namespace {

// A line each way, a quarter arc each way (E at 90 degrees, S at 0 degrees about (100, 0)), a circle and
// a record the walk passes over.
const std::vector<std::string> kPlan = {"UP",
                                        "LINE 10,20,30,50",
                                        "LINE 30,50,60,40,B",
                                        "ARC 100,0,50,0,90,100,50,150,0",
                                        "UP",
                                        "ARC 100,0,50,0,90,100,50,150,0,B",
                                        "UP",
                                        "CIRCLE -40,30,25",
                                        "POINT 1,2",
                                        "UP"};

Point mirrored(Point point, AxisFactors axes)
{
    return {point.x * axes.x, point.y * axes.y};
}

void expectPoint(Point actual, Point expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
}

// The angle of `point` seen from `centre`, in degrees within [0, 360).
double angleOf(Point point, Point centre)
{
    double degrees = std::atan2(point.y - centre.y, point.x - centre.x) * 180 / M_PI;
    return degrees < 0 ? degrees + 360 : degrees;
}

TEST(MirroredPlan, EveryTravelAndCutIsTheOriginalsMirrored)
{
    for (const AxisFactors axes : {AxisFactors{-1, 1}, AxisFactors{1, -1}, AxisFactors{-1, -1}}) {
        SCOPED_TRACE(std::to_string(axes.x) + " " + std::to_string(axes.y));
        const std::vector<std::string> plan = mirroredPlan(kPlan, axes);
        ASSERT_EQ(plan.size(), kPlan.size());
        EXPECT_EQ(plan[8], "POINT 1,2");
        PlanWalk original(kPlan);
        PlanWalk walk(plan);
        int steps = 0;
        for (std::optional<PlanStep> expected = original.next(); expected; expected = original.next(), ++steps) {
            const std::optional<PlanStep> step = walk.next();
            ASSERT_TRUE(step.has_value());
            EXPECT_EQ(step->record, expected->record);
            if (const Travel* travel = expected->travel()) {
                ASSERT_NE(step->travel(), nullptr);
                expectPoint(step->travel()->from, mirrored(travel->from, axes));
                if (const auto* circle = std::get_if<CircleCut>(&travel->next); circle && axes.y < 0) {
                    // Drawn to the top of the mirrored circle, where the controller goes to its bottom.
                    const Point centre = mirrored(circle->circle.centre, axes);
                    expectPoint(step->travel()->to(), {centre.x, centre.y + circle->circle.radius});
                } else {
                    expectPoint(step->travel()->to(), mirrored(travel->to(), axes));
                }
                continue;
            }
            ASSERT_NE(step->cut(), nullptr);
            const Cut& cut = *step->cut();
            const Point centre = mirrored(std::visit(
                                              [](const auto& piece) {
                                                  using Piece = std::decay_t<decltype(piece)>;
                                                  if constexpr (std::is_same_v<Piece, ArcCut>)
                                                      return piece.arc.centre;
                                                  else
                                                      return Point{};
                                              },
                                              *expected->cut()),
                                          axes);
            if (!std::holds_alternative<CircleCut>(cut) || axes.y > 0) {
                expectPoint(cutStart(cut), mirrored(cutStart(*expected->cut()), axes));
                expectPoint(cutEnd(cut), mirrored(cutEnd(*expected->cut()), axes));
            }
            if (const auto* arc = std::get_if<ArcCut>(&cut)) {
                // What the preview draws: from the angle of S counter-clockwise to the angle of E.
                EXPECT_NEAR(arc->arc.startAngle, angleOf(arc->arc.atStartAngle, centre), 1e-9);
                EXPECT_NEAR(arc->arc.endAngle, angleOf(arc->arc.atEndAngle, centre), 1e-9);
                EXPECT_NEAR(arc->arc.sweep(), std::get<ArcCut>(*expected->cut()).arc.sweep(), 1e-9);
            }
        }
        EXPECT_EQ(steps, 8); // three travels, two lines, two arcs, a circle
        EXPECT_FALSE(walk.next().has_value());
    }
}

TEST(MirroredPlan, AMirroredCircleKeepsItsRadiusAndMovesItsCentre)
{
    EXPECT_EQ(mirroredPlan({"CIRCLE -40,30,25"}, {-1, 1}), std::vector<std::string>{"CIRCLE 40,30,25"});
    EXPECT_EQ(mirroredPlan({"CIRCLE -40,30,25"}, {1, -1}), std::vector<std::string>{"CIRCLE -40,-30,25"});
    EXPECT_EQ(mirroredPlan({"LINE 10,20,30,50,B"}, {-1, -1}), std::vector<std::string>{"LINE -10,-20,-30,-50,B"});
}

} // namespace
} // namespace dxfcut
