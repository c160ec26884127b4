// Which way a contour turns: a circle's two halves known to run clockwise agree with the sum over their points.
#include "contourrecords.h"
#include "numbermemo.h"
#include "numbertext.h"
#include "planrecord.h"
#include "startpoint.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dxfcut {
namespace {

Figure circleFigure(const std::string& record)
{
    const Circle circle = readCircle(record);
    Figure figure;
    figure.kind = FigureKind::Circle;
    figure.centre = circle.centre;
    figure.radius = circle.radius;
    return figure;
}

TEST(StartPoint, ACircleRunsClockwiseExactlyWhereTheSumOverItsPointsSaysSo)
{
    struct Case {
        double x, y, radius;
    };
    // Plain holes, one far out, ones too small against how far out they lie to be judged without the sum,
    // and circles of no or a negative radius.
    const Case cases[] = {{0, 0, 1},        {1000, 2500, 400}, {-340000, 137500, 350}, {1e9, -1e9, 5},
                          {1e6, 1e6, 1e-3}, {1e15, 1e15, 1},   {500, 500, 0},          {500, 500, -40}};
    for (const Case& test : cases) {
        const std::string record =
            "CIRCLE " + numberText(test.x) + "," + numberText(test.y) + "," + numberText(test.radius);
        const std::vector<ContourRecord> halves = circleRecords(record);
        NumberMemo numbers;
        EXPECT_EQ(runsCounterClockwise(halves, circleFigure(record), numbers), turning(halves) > 0) << record;
    }
}

TEST(StartPoint, AChainRunsTheWayItsRecordsGoRound)
{
    const std::vector<std::string> counterClockwise = {"LINE 0,0,100,0", "LINE 100,0,100,50", "LINE 100,50,0,50",
                                                       "LINE 0,50,0,0"};
    std::vector<ContourRecord> records;
    for (const std::string& record : counterClockwise)
        records.push_back(ContourRecord::read(record));
    Figure figure;
    figure.kind = FigureKind::ClosedChain;
    NumberMemo numbers;
    EXPECT_TRUE(runsCounterClockwise(records, figure, numbers));
    std::vector<ContourRecord> reversed;
    for (auto record = counterClockwise.rbegin(); record != counterClockwise.rend(); ++record)
        reversed.push_back(ContourRecord::read(reversedRecord(*record)));
    EXPECT_FALSE(runsCounterClockwise(reversed, figure, numbers));
}

} // namespace
} // namespace dxfcut
