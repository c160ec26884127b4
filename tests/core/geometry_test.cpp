// The typed geometry: an arc's sweep through 0 degrees, lengths, a circle's top point and the boxes.
#include "geometry.h"

#include <gtest/gtest.h>

#include <numbers>

namespace dxfcut {
namespace {

// An arc mirrored in the x axis runs from the negated end angle to the negated start angle.
Arc mirrored(const Arc& arc)
{
    return {{arc.centre.x, -arc.centre.y}, arc.radius, -arc.endAngle, -arc.startAngle};
}

void expectBounds(const std::optional<Bounds>& actual, Bounds expected)
{
    ASSERT_TRUE(actual.has_value());
    EXPECT_EQ(actual->low, expected.low);
    EXPECT_EQ(actual->high, expected.high);
}

TEST(Geometry, AnArcSweepsCounterClockwiseThroughZeroDegrees)
{
    const struct {
        double start, end;
        double sweptEnd;
        double sweep;
    } rows[] = {
        {0, 90, 90, 90},    {300, 30, 390, 90}, // an end below the start goes once round
        {90, 0, 360, 270},  {-90, 0, 0, 90},    // drawings carry arcs from -90 to 0
        {0, 360, 360, 360}, {45, 45, 45, 0},    // equal angles sweep nothing, not a whole turn
        {350, -10, 350, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.start << " to " << row.end);
        const Arc arc{{5, 7}, 10, row.start, row.end};
        EXPECT_EQ(arc.sweptEndAngle(), row.sweptEnd);
        EXPECT_EQ(arc.sweep(), row.sweep);
        EXPECT_EQ(mirrored(arc).sweep(), row.sweep);                                   // a mirror image sweeps as far
        EXPECT_NEAR(arc.length(), row.sweep / 360 * 2 * std::numbers::pi * 10, 1e-12); // its share of the circle
    }
}

TEST(Geometry, LengthsOfLinesAndCircles)
{
    const Line line{{1, 2}, {4, 6}};
    EXPECT_EQ(line.length(), 5);
    EXPECT_EQ((Line{line.end, line.start}).length(), 5);
    EXPECT_EQ((Line{{-1, -2}, {-4, -6}}).length(), 5);
    EXPECT_EQ((Line{{3, 3}, {3, 3}}).length(), 0);
    EXPECT_DOUBLE_EQ((Circle{{-3, 8}, 2.5}).length(), 5 * std::numbers::pi);
}

TEST(Geometry, ACircleIsCutFromItsTopPoint)
{
    EXPECT_EQ((Circle{{10, 20}, 5}).top(), (Point{10, 25}));
    EXPECT_EQ((Circle{{-10, -20}, 5}).top(), (Point{-10, -15}));
    EXPECT_EQ((Circle{{1300, 1400}, 200}).top(), (Point{1300, 1600}));
}

TEST(Geometry, ACircleIsBoundedByItsDisc)
{
    const Bounds bounds = Circle{{-10, 20}, 5}.bounds();
    EXPECT_EQ(bounds.low, (Point{-15, 15}));
    EXPECT_EQ(bounds.high, (Point{-5, 25}));
}

TEST(Geometry, AnArcIsBoundedByItsEndsAndTheAxesItsSweepReaches)
{
    // Centre (0, 0), radius 10; the ends as a record gives them, at the start angle and at the end angle.
    const struct {
        const char* name;
        double start, end;
        Point atStart, atEnd;
        Bounds expected;
    } rows[] = {
        {"a quarter touches no axis in between", 10, 80, {9, 1}, {1, 9}, {{1, 1}, {9, 9}}},
        {"a quarter from axis to axis", 0, 90, {10, 0}, {0, 10}, {{0, 0}, {10, 10}}},
        {"a half over the top", 0, 180, {10, 0}, {-10, 0}, {{-10, 0}, {10, 10}}},
        {"through 0 degrees", 270, 90, {0, -10}, {0, 10}, {{0, -10}, {10, 10}}},
        {"a narrow one through 0 degrees", 350, 10, {9, -1}, {9, 1}, {{9, -1}, {10, 1}}},
        {"a whole turn", 0, 360, {10, 0}, {10, 0}, {{-10, -10}, {10, 10}}},
        {"angles beyond a turn", 400, 500, {7, 7}, {-7, 7}, {{-7, 7}, {7, 10}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Arc arc{{0, 0}, 10, row.start, row.end};
        expectBounds(arc.boundsBetween(row.atStart, row.atEnd), row.expected);
        // Mirrored in the x axis, the arc's start becomes its end and the box turns upside down.
        const Point mirroredStart{row.atEnd.x, -row.atEnd.y};
        const Point mirroredEnd{row.atStart.x, -row.atStart.y};
        expectBounds(mirrored(arc).boundsBetween(mirroredStart, mirroredEnd),
                     {{row.expected.low.x, -row.expected.high.y}, {row.expected.high.x, -row.expected.low.y}});
    }
}

TEST(Geometry, AnArcOfNoSweepHasNoBox)
{
    EXPECT_FALSE((Arc{{0, 0}, 10, 45, 45}).boundsBetween({7, 7}, {7, 7}).has_value());
    EXPECT_FALSE((Arc{{0, 0}, 10, 350, -10}).boundsBetween({9, -1}, {9, -1}).has_value());
}

TEST(Geometry, ABoxGrowsToHoldWhatIsAdded)
{
    Bounds box = Bounds::around({1, 2});
    box.include(Point{-3, 5});
    box.include(Bounds{{0, -4}, {2, 0}});
    EXPECT_EQ(box.low, (Point{-3, -4}));
    EXPECT_EQ(box.high, (Point{2, 5}));
}

} // namespace
} // namespace dxfcut
