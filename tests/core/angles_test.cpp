// The angle helpers: quadrant codes, points on a circle at an angle, and ANG's own constant.
#include "angles.h"

#include <gtest/gtest.h>

namespace dxfcut {
namespace {

TEST(Angles, QuadrantCodes)
{
    const struct {
        double degrees;
        int code;
    } rows[] = {
        {0, 0},   {-0.0, 0}, {45, 1},       {89.9999, 1}, {90, 2},  {135, 3}, {180, 4},
        {200, 5}, {270, 6},  {270.0001, 7}, {360, 7},     {725, 7}, {-10, 0}, {-90, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.degrees);
        EXPECT_EQ(PH(row.degrees), row.code);
    }
}

TEST(Angles, WholeQuadrantAnglesGiveExactPoints)
{
    const struct {
        double degrees;
        Point expected;
    } rows[] = {
        {0, {10, 0}},    {90, {0, 10}},    {180, {-10, 0}}, {270, {0, -10}},   {-360, {10, 0}},
        {-270, {0, 10}}, {-180, {-10, 0}}, {-90, {0, -10}}, {-1e-20, {10, 0}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.degrees);
        const Point p = PointAtAngle(0, 0, 10, row.degrees);
        EXPECT_EQ(p.x, row.expected.x);
        EXPECT_EQ(p.y, row.expected.y);
    }
}

TEST(Angles, OtherAnglesLieOnTheCircleInTheirQuadrant)
{
    const struct {
        double degrees;
        Point expected;
    } rows[] = {
        {30, {8.66025403784439, 5}},
        {150, {-8.66025403784439, 5}},
        {210, {-8.66025403784439, -5}},
        {330, {8.66025403784439, -5}},
        {390, {8.66025403784439, 5}},                 // above a whole turn, still the right point
        {-45, {7.07106781186548, -7.07106781186548}}, // brought into [0, 360) first
        {-330, {8.66025403784439, 5}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.degrees);
        const Point p = PointAtAngle(100, 200, 10, row.degrees);
        EXPECT_NEAR(p.x, 100 + row.expected.x, 1e-12);
        EXPECT_NEAR(p.y, 200 + row.expected.y, 1e-12);
    }
}

TEST(Angles, AngUsesItsOwnConstant)
{
    EXPECT_EQ(ANG(180), 180 * 3.14193 / 180);
    EXPECT_NE(ANG(180), 3.141592653589793);
    EXPECT_EQ(ANG(0), 0);
    EXPECT_EQ(ANG(90), 90 * 3.14193 / 180);
}

} // namespace
} // namespace dxfcut
