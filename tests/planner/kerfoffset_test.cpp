// Kerf compensation: offsets of a table of outlines, checked point by point against the drawn contours.
#include "contour.h"
#include "kerfshapes.h"

#include <gtest/gtest.h>

namespace dxfcut {
namespace {

using namespace testing;

// One drawn closed contour and how deep it lies: even for a part's outline, odd for a hole.
struct Drawn {
    Records records;
    int depth = 0;
};

struct KerfCase {
    const char* name;
    std::vector<Drawn> drawn;
    double width; // drawing units
    int contours; // in the plan
    int vanished;
};

constexpr double kWithin = 1e-4; // hundredths: 1e-6 drawing units

Records circleAsPolygon(Point centre, double radius, int sides)
{
    std::vector<Point> corners;
    for (int side = 0; side < sides; ++side)
        corners.push_back(atAngle(centre, radius, 360.0 * side / sides));
    return polygon(corners);
}

// Where a point lies from a drawn contour: how far, and whether inside it.
double distanceFrom(Point point, const Records& records)
{
    double nearest = INFINITY;
    for (const std::string& record : records) {
        if (recordKind(record) == RecordKind::Circle) {
            const Circle circle = readCircle(record);
            nearest = std::min(nearest, std::fabs(distance(point, circle.centre) - circle.radius));
        } else {
            nearest = std::min(nearest, distanceTo(point, readSegment(record)));
        }
    }
    return nearest;
}

bool insideOf(Point point, const Records& records)
{
    if (recordKind(records.front()) == RecordKind::Circle) {
        const Circle circle = readCircle(records.front());
        return distance(point, circle.centre) < circle.radius;
    }
    Contour contour;
    for (const std::string& record : records)
        contour.push_back(readSegment(record));
    return insideContour(point, contour);
}

double cross(Point o, Point a, Point b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

bool edgesCross(Point a, Point b, Point c, Point d)
{
    const double abc = cross(a, b, c);
    const double abd = cross(a, b, d);
    const double cda = cross(c, d, a);
    const double cdb = cross(c, d, b);
    return ((abc > 0 && abd < 0) || (abc < 0 && abd > 0)) && ((cda > 0 && cdb < 0) || (cda < 0 && cdb > 0));
}

// The contour's points in order, closed: its last point is its first.
std::vector<Point> outlineOf(const std::vector<Cut>& contour, int perCut)
{
    std::vector<Point> outline;
    for (const Cut& cut : contour) {
        const std::vector<Point> samples = samplesOf(cut, perCut);
        outline.insert(outline.end(), outline.empty() ? samples.begin() : samples.begin() + 1, samples.end());
    }
    return outline;
}

std::string selfCrossing(const std::vector<Point>& outline)
{
    const std::size_t edges = outline.size() - 1;
    for (std::size_t a = 0; a < edges; ++a) {
        for (std::size_t b = a + 2; b < edges; ++b) {
            if (!(a == 0 && b + 1 == edges) && edgesCross(outline[a], outline[a + 1], outline[b], outline[b + 1]))
                return "edges " + std::to_string(a) + " and " + std::to_string(b) + " cross";
        }
    }
    return {};
}

void expectOffsetOf(const KerfCase& row, const std::vector<Cut>& contour, double half)
{
    for (std::size_t k = 0; k + 1 < contour.size(); ++k)
        EXPECT_EQ(cutEnd(contour[k]), cutStart(contour[k + 1])) << "a gap after record " << k;
    EXPECT_EQ(cutEnd(contour.back()), cutStart(contour.front())) << "the contour does not close";
    const std::vector<Point> outline = outlineOf(contour, 8);
    for (const Point& point : outline) {
        std::size_t nearest = 0;
        double least = INFINITY;
        for (std::size_t d = 0; d < row.drawn.size(); ++d) {
            const double away = distanceFrom(point, row.drawn[d].records);
            if (away < least) {
                least = away;
                nearest = d;
            }
        }
        ASSERT_NEAR(least, half, kWithin) << "at " << point.x << "," << point.y;
        const bool hole = row.drawn[nearest].depth % 2 == 1;
        ASSERT_EQ(insideOf(point, row.drawn[nearest].records), hole) << "wrong side at " << point.x << "," << point.y;
    }
    EXPECT_EQ(selfCrossing(outline), "");
}

const std::vector<Point> kL{{0, 0}, {4000, 0}, {4000, 1000}, {1000, 1000}, {1000, 3000}, {0, 3000}};
const std::vector<Point> kSmallL{{1500, 1500}, {3500, 1500}, {3500, 2000}, {2000, 2000}, {2000, 3000}, {1500, 3000}};
// A plate with a notch from its top edge narrower than the kerf: the offset crosses itself over the notch.
const std::vector<Point> kNotched{{0, 0},       {4000, 0},    {4000, 3000}, {2050, 3000},
                                  {2050, 1500}, {1950, 1500}, {1950, 3000}, {0, 3000}};
// A hole of two rooms joined by a neck narrower than the kerf: the offset parts into one contour per room.
const std::vector<Point> kTwoRooms{{1000, 1000}, {3000, 1000}, {3000, 1950}, {5000, 1950}, {5000, 1000}, {7000, 1000},
                                   {7000, 3000}, {5000, 3000}, {5000, 2050}, {3000, 2050}, {3000, 3000}, {1000, 3000}};
const Records kPlate = rectangle({0, 0}, {8000, 6000});
// A small slot as a drawing gives it: its lines meet its arcs a few millionths off and a little askew.
const Records kRoundedJoins{
    "LINE 465.4759,593.3391,494.473,592.9316",
    "ARC 494.5011,594.9314,2,269.194946,359.194946,496.50090257706,594.903299238746,494.472999238746,592.93159742294",
    "LINE 496.5009,594.9033,496.515,595.9032",
    "ARC 494.5151,595.9313,2,359.194946,89.194946,494.543200761254,597.93110257706,496.51490257706,595.903199238746",
    "LINE 465.5461,598.3386,494.5432,597.9311",
    "ARC 465.518,596.3388,2,89.194946,179.194946,463.51819742294,596.366900761254,465.546100761254,598.33860257706",
    "LINE 463.5042,595.367,463.5182,596.3669",
    "ARC 465.504,595.3389,2,179.194946,269.194946,465.475899238746,593.33909742294,463.50419742294,595.367000761254"};

const KerfCase kCases[] = {
    {"square", {{rectangle({0, 0}, {5000, 5000}), 0}}, 2, 1, 0},
    {"rectangle with a round corner", {{roundedRectangle({0, 0}, {6000, 4000}, 500), 0}}, 2, 1, 0},
    {"slot", {{slot({1000, 1000}, 3000, 600), 0}}, 2, 1, 0},
    {"L with a concave corner", {{polygon(kL), 0}}, 2, 1, 0},
    {"polygon of 200 short lines", {{circleAsPolygon({3000, 3000}, 2000, 200), 0}}, 0.5, 1, 0},
    {"circle", {{{circleRecord({2000, 2000}, 500)}, 0}}, 2, 1, 0},
    {"hole in a plate",
     {{kPlate, 0}, {rectangle({2000, 2000}, {4000, 3000}), 1}, {{circleRecord({6000, 4000}, 800)}, 1}},
     2,
     3,
     0},
    {"island in a hole",
     {{kPlate, 0},
      {rectangle({1000, 1000}, {7000, 5000}), 1},
      {polygon(kSmallL), 0},
      {slot({4000, 4000}, 2000, 600), 0}},
     1,
     4,
     0},
    {"a hole with a concave corner",
     {{kPlate, 0}, {polygon({{1000, 1000}, {5000, 1000}, {5000, 2000}, {2000, 2000}, {2000, 4000}, {1000, 4000}}), 1}},
     2,
     2,
     0},
    {"a drawing's small slot", {{kRoundedJoins, 0}}, 0.01, 1, 0},
    {"a drawing's small slot as a hole", {{rectangle({400, 550}, {560, 650}), 0}, {kRoundedJoins, 1}}, 0.01, 2, 0},
    {"outline that crosses itself once offset", {{polygon(kNotched), 0}}, 2, 1, 0},
    {"hole that parts in two", {{kPlate, 0}, {polygon(kTwoRooms), 1}}, 2, 3, 0},
    {"a hole, a slot and a circle that vanish",
     {{kPlate, 0},
      {rectangle({1000, 1000}, {1150, 3000}), 1},
      {slot({3000, 3000}, 2000, 150), 1},
      {{circleRecord({6000, 2000}, 80)}, 1},
      {{circleRecord({6000, 4000}, 300)}, 1}},
     2,
     2,
     3},
};

TEST(KerfOffset, EveryPointLiesHalfTheKerfOffTheDrawnContourOnThePartsSide)
{
    for (const KerfCase& row : kCases) {
        SCOPED_TRACE(row.name);
        Records bodies;
        for (const Drawn& drawn : row.drawn)
            bodies.insert(bodies.end(), drawn.records.begin(), drawn.records.end());
        const PlannedLayer planned = planWith(bodies, kerfOf(row.width));
        const std::vector<std::vector<Cut>> contours = planContours(planned.plan);
        ASSERT_EQ(static_cast<int>(contours.size()), row.contours);
        EXPECT_EQ(static_cast<int>(planned.kerf.vanished.size()), row.vanished);
        for (const std::vector<Cut>& contour : contours)
            expectOffsetOf(row, contour, row.width * 50);
    }
}

TEST(KerfOffset, ArcsStayArcsAndConvexCornersAreRoundedAboutTheCorner)
{
    const PlannedLayer planned = planWith(roundedRectangle({0, 0}, {6000, 4000}, 500), kerfOf(2));
    const std::vector<std::vector<Cut>> contours = planContours(planned.plan);
    ASSERT_EQ(contours.size(), 1u);
    std::vector<Arc> arcs;
    int lines = 0;
    for (const Cut& cut : contours.front()) {
        if (const ArcCut* arc = std::get_if<ArcCut>(&cut))
            arcs.push_back(arc->arc);
        else
            ++lines;
    }
    EXPECT_EQ(lines, 4);
    // The drawn round corner grows by half the kerf about its own centre; the three square corners get arcs
    // of half the kerf about themselves, and where the lines meet the round corner nothing turns.
    ASSERT_EQ(arcs.size(), 4u);
    int grown = 0;
    for (const Arc& arc : arcs) {
        if (arc.centre == Point{5500, 3500}) {
            EXPECT_NEAR(arc.radius, 600, 1e-9);
            ++grown;
        } else {
            EXPECT_NEAR(arc.radius, 100, 1e-9);
            const bool atCorner =
                arc.centre == Point{0, 0} || arc.centre == Point{6000, 0} || arc.centre == Point{0, 4000};
            EXPECT_TRUE(atCorner) << arc.centre.x << "," << arc.centre.y;
        }
    }
    EXPECT_EQ(grown, 1);
}

TEST(KerfOffset, AConcaveCornerIsTrimmedWhereTheTwoOffsetsMeet)
{
    const PlannedLayer planned = planWith(polygon(kL), kerfOf(2));
    const std::vector<std::vector<Cut>> contours = planContours(planned.plan);
    ASSERT_EQ(contours.size(), 1u);
    // The L's inner corner at (1000, 1000) moves out to (1100, 1100): one line ends there, the next starts.
    int meetings = 0;
    for (const Cut& cut : contours.front())
        meetings += cutEnd(cut) == Point{1100, 1100} ? 1 : 0;
    EXPECT_EQ(meetings, 1);
    EXPECT_EQ(contours.front().size(), 11u); // six lines, five corner arcs
}

TEST(KerfOffset, OpenChainsAreCutOnTheirLineAndCounted)
{
    const Records open{lineRecord({0, 0}, {1000, 0}), lineRecord({1000, 0}, {1000, 1000})};
    const PlannedLayer planned = planWith(open, kerfOf(2));
    EXPECT_EQ(planned.plan, (Lines{"UP", open[0], open[1], "UP"}));
    EXPECT_EQ(planned.kerf.openChains, 1);
    EXPECT_EQ(planned.kerf.offset, 0);

    // A line drawn there and back closes a chain that encloses nothing: no side of it is the part.
    const Records thereAndBack{lineRecord({0, 0}, {1000, 0}), lineRecord({1000, 0}, {0.000001, 0})};
    const PlannedLayer slit = planWith(thereAndBack, kerfOf(2));
    EXPECT_EQ(slit.plan, planLayer(thereAndBack, AdvancedOptions{}));
    EXPECT_EQ(slit.kerf.openChains, 1);
    EXPECT_TRUE(slit.kerf.vanished.empty());
}

TEST(KerfOffset, AVanishedFeatureIsNamedByWhereItLies)
{
    Records bodies = kPlate;
    bodies.push_back(circleRecord({6000, 2000}, 80));
    const Records narrow = slot({3000, 3000}, 2000, 150);
    bodies.insert(bodies.end(), narrow.begin(), narrow.end());
    const PlannedLayer planned = planWith(bodies, kerfOf(2));
    ASSERT_EQ(planned.kerf.vanished.size(), 2u);
    EXPECT_EQ(planned.kerf.vanished[0].kind, FigureKind::ClosedChain);
    EXPECT_NEAR(planned.kerf.vanished[0].position.x, 4000, 1e-9);
    EXPECT_NEAR(planned.kerf.vanished[0].position.y, 3000, 1e-9);
    EXPECT_EQ(planned.kerf.vanished[1].kind, FigureKind::Circle);
    EXPECT_EQ(planned.kerf.vanished[1].position, (Point{6000, 2000}));
    EXPECT_EQ(planned.kerf.offset, 1);
    for (const std::string& record : planned.plan)
        EXPECT_EQ(record.find("6000,2000"), std::string::npos) << record;
    // The preview draws every closed contour as drawn, the ones left out too.
    for (const std::string& drawn : {kPlate[0], circleRecord({6000, 2000}, 80), narrow[0]})
        EXPECT_NE(std::find(planned.kerf.drawn.begin(), planned.kerf.drawn.end(), drawn), planned.kerf.drawn.end())
            << drawn;
}

TEST(KerfOffset, AKerfThatLeavesNoHoleReportsThemAllAndCutsOnlyTheOutline)
{
    Records bodies = kPlate;
    for (const Records& hole : {rectangle({1000, 1000}, {3000, 3000}), slot({4000, 2000}, 1000, 400)})
        bodies.insert(bodies.end(), hole.begin(), hole.end());
    bodies.push_back(circleRecord({6000, 4500}, 900));
    const PlannedLayer planned = planWith(bodies, kerfOf(kLargestKerf));
    EXPECT_EQ(planned.kerf.vanished.size(), 3u);
    EXPECT_EQ(planContours(planned.plan).size(), 1u);
    const PlannedLayer onlyHoles = planWith({circleRecord({0, 0}, 100)}, kerfOf(kLargestKerf));
    EXPECT_EQ(onlyHoles.kerf.offset, 1) << "an outline grows, whatever the kerf";
}

TEST(KerfOffset, WithTheKerfOffThePlanIsAsDrawn)
{
    Records bodies = kPlate;
    const Records hole = rectangle({2000, 2000}, {4000, 3000});
    bodies.insert(bodies.end(), hole.begin(), hole.end());
    AdvancedOptions options;
    options.kerfWidth = 3;
    EXPECT_EQ(planWith(bodies, options).plan, planLayer(bodies, AdvancedOptions{}));
}

} // namespace
} // namespace dxfcut
