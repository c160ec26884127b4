// A shaped layer's segments are what its pool's texts read as, bit for bit, on drawn and random layers.
#include "figures.h"
#include "kerfshapes.h"
#include "shapedlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

namespace dxfcut {
namespace {

using namespace testing;

struct ShapeCase {
    std::string name;
    Records records;  // hundredths
    double kerfWidth; // drawing units; 0 for no kerf
    CutDirection direction;
};

ShapedLayer shaped(const ShapeCase& row, KerfFigures& kerf)
{
    AdvancedOptions options;
    options.kerf = row.kerfWidth > 0;
    options.kerfWidth = row.kerfWidth;
    options.direction = row.direction;
    std::vector<std::string> pool;
    std::vector<std::string> circles;
    for (const std::string& record : row.records)
        (selectionKind(record) == RecordKind::Circle ? circles : pool).push_back(record);
    const double tolerance = recordTolerance(options.tolerance);
    const std::vector<PoolSegment> segments = readPool(pool);
    const std::vector<Chain> chains = chainPool(segments, tolerance);
    const std::vector<Figure> figures = layerFigures(segments, chains, circles, tolerance);
    return shapeLayer(pool, segments, chains, circles, figures, options, kerfHundredths(row.kerfWidth) / 2, tolerance,
                      kerf);
}

std::uint64_t bitsOf(double value)
{
    return std::bit_cast<std::uint64_t>(value);
}

void expectSamePoint(Point carried, Point read)
{
    EXPECT_EQ(bitsOf(carried.x), bitsOf(read.x));
    EXPECT_EQ(bitsOf(carried.y), bitsOf(read.y));
}

// Every segment of the layer against its pool text read again, each number to the bit.
void expectSegmentsAsTheTextsRead(const ShapedLayer& layer)
{
    const std::vector<PoolSegment> read = readPool(layer.pool);
    ASSERT_EQ(layer.segments.size(), read.size());
    for (std::size_t k = 0; k < read.size(); ++k) {
        SCOPED_TRACE(layer.pool[k]);
        EXPECT_EQ(layer.segments[k].joinable, read[k].joinable);
        ASSERT_EQ(layer.segments[k].segment.index(), read[k].segment.index());
        if (const Line* line = std::get_if<Line>(&read[k].segment)) {
            const Line& carried = std::get<Line>(layer.segments[k].segment);
            expectSamePoint(carried.start, line->start);
            expectSamePoint(carried.end, line->end);
            continue;
        }
        const ArcRecord& arc = std::get<ArcRecord>(read[k].segment);
        const ArcRecord& carried = std::get<ArcRecord>(layer.segments[k].segment);
        expectSamePoint(carried.centre, arc.centre);
        EXPECT_EQ(bitsOf(carried.radius), bitsOf(arc.radius));
        EXPECT_EQ(bitsOf(carried.startAngle), bitsOf(arc.startAngle));
        EXPECT_EQ(bitsOf(carried.endAngle), bitsOf(arc.endAngle));
        expectSamePoint(carried.atEndAngle, arc.atEndAngle);
        expectSamePoint(carried.atStartAngle, arc.atStartAngle);
    }
}

// Every circle's carried centre and radius against its record read again, to the bit.
void expectCirclesAsTheTextsRead(const ShapedLayer& layer)
{
    ASSERT_EQ(layer.circleValues.size(), layer.circles.size());
    for (std::size_t k = 0; k < layer.circles.size(); ++k) {
        SCOPED_TRACE(layer.circles[k]);
        const Circle read = readCircle(layer.circles[k]);
        expectSamePoint(layer.circleValues[k].centre, read.centre);
        EXPECT_EQ(bitsOf(layer.circleValues[k].radius), bitsOf(read.radius));
    }
}

Records joined(std::initializer_list<Records> parts)
{
    Records records;
    for (const Records& part : parts)
        records.insert(records.end(), part.begin(), part.end());
    return records;
}

Records circleAsPolygon(Point centre, double radius, int sides)
{
    std::vector<Point> corners;
    for (int k = 0; k < sides; ++k)
        corners.push_back(atAngle(centre, radius, 360.0 * k / sides));
    return polygon(corners);
}

const Records kPlateWithHoles = joined({rectangle({0, 0}, {8000, 5000}),
                                        rectangle({500, 500}, {2000, 2000}),
                                        {circleRecord({1250, 3750}, 400), circleRecord({6000, 2500}, 750.123456789)}});
const Records kIslandInAHole =
    joined({rectangle({0, 0}, {8000, 6000}), rectangle({1000, 1000}, {7000, 5000}), slot({3000, 3000}, 2000, 600)});
// Offset outward by a wide kerf, the notch closes and the outline crosses itself.
const Records kNotched =
    polygon({{0, 0}, {6000, 0}, {6000, 4000}, {3100, 4000}, {3100, 1000}, {2900, 1000}, {2900, 4000}, {0, 4000}});
const Records kL = polygon({{0, 0}, {6000, 0}, {6000, 2000}, {2000, 2000}, {2000, 5000}, {0, 5000}});
const Records kOpenChain{lineRecord({0, 0}, {1000, 0}), lineRecord({1000, 0}, {1000, 1000})};

std::vector<ShapeCase> drawnCases()
{
    std::vector<ShapeCase> cases;
    const struct {
        const char* name;
        Records records;
    } layers[] = {
        {"plate with holes", kPlateWithHoles},
        {"rectangle with a round corner", roundedRectangle({0, 0}, {6000, 4000}, 500)},
        {"slot", slot({1000.5, 1000.25}, 3000.125, 600)},
        {"L with a concave corner", kL},
        {"polygon of 200 short lines", circleAsPolygon({3000.3, 3000.7}, 2000, 200)},
        {"island in a hole", kIslandInAHole},
        {"outline that crosses itself once offset", kNotched},
        {"open chain", kOpenChain},
    };
    const struct {
        double width;
        CutDirection direction;
    } options[] = {{1, CutDirection::AsDrawn},
                   {0.3, CutDirection::OuterClockwise},
                   {2, CutDirection::OuterCounterClockwise},
                   {0, CutDirection::OuterClockwise},
                   {0, CutDirection::OuterCounterClockwise}};
    for (const auto& layer : layers) {
        for (const auto& option : options)
            cases.push_back({layer.name, layer.records, option.width, option.direction});
    }
    return cases;
}

TEST(ShapedLayer, SegmentsAreWhatThePoolTextsReadAsOnATableOfLayers)
{
    for (const ShapeCase& row : drawnCases()) {
        SCOPED_TRACE(row.name + " kerf " + numberText(row.kerfWidth) + " direction " +
                     std::to_string(static_cast<int>(row.direction)));
        KerfFigures kerf;
        const ShapedLayer layer = shaped(row, kerf);
        EXPECT_FALSE(layer.pool.empty());
        expectSegmentsAsTheTextsRead(layer);
        expectCirclesAsTheTextsRead(layer);
    }
}

// How deep each figure lies, found for each figure by the low corner of its box: the holders are listed
// smallest first and mixed with figures that hold nothing, so that an order of settling other than the
// largest holder first gives an island, or a circle in it, a depth too shallow.
TEST(ShapedLayer, NestingDepthsCountTheHoldersOfEachFigure)
{
    const struct {
        const char* name;
        Records records;
        std::vector<std::pair<Point, int>> depths; // a figure's box's low corner, its depth
    } cases[] = {
        {"plate with holes",
         kPlateWithHoles,
         {{{0, 0}, 0}, {{500, 500}, 1}, {{850, 3350}, 1}, {{5249.876543211, 1749.876543211}, 1}}},
        {"island in a hole, innermost first",
         joined(
             {slot({3000, 3000}, 2000, 600), rectangle({1000, 1000}, {7000, 5000}), rectangle({0, 0}, {8000, 6000})}),
         {{{0, 0}, 0}, {{1000, 1000}, 1}, {{2700, 2700}, 2}}},
        {"a circle in an island, two plates side by side",
         joined({{circleRecord({3000, 3000}, 100)},
                 rectangle({2000, 2000}, {4000, 4000}),
                 rectangle({9000, 0}, {9500, 500}),
                 rectangle({1000, 1000}, {5000, 5000}),
                 rectangle({0, 0}, {6000, 6000}),
                 rectangle({10000, 0}, {12000, 2000})}),
         {{{2900, 2900}, 3}, {{2000, 2000}, 2}, {{9000, 0}, 0}, {{1000, 1000}, 1}, {{0, 0}, 0}, {{10000, 0}, 0}}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        std::vector<std::string> pool;
        std::vector<std::string> circles;
        for (const std::string& record : row.records)
            (selectionKind(record) == RecordKind::Circle ? circles : pool).push_back(record);
        const double tolerance = recordTolerance(AdvancedOptions{}.tolerance);
        const std::vector<PoolSegment> segments = readPool(pool);
        const std::vector<Figure> figures = layerFigures(segments, chainPool(segments, tolerance), circles, tolerance);
        const std::vector<int> depths = nestingDepths(figures, tolerance);
        ASSERT_EQ(depths.size(), row.depths.size());
        for (const auto& [low, depth] : row.depths) {
            const auto figure = std::find_if(figures.begin(), figures.end(), [low = low](const Figure& found) {
                return std::fabs(found.bounds.low.x - low.x) < 1e-6 && std::fabs(found.bounds.low.y - low.y) < 1e-6;
            });
            ASSERT_NE(figure, figures.end()) << low.x << "," << low.y;
            EXPECT_EQ(depths[static_cast<std::size_t>(figure - figures.begin())], depth) << low.x << "," << low.y;
        }
    }
}

// A star of straight sides about a centre, of radii and positions with every digit used, a rounded
// corner and a circle inside: coordinates whose texts round to fifteen digits.
Records randomLayer(std::mt19937& random)
{
    std::uniform_real_distribution<double> unit(0, 1);
    const Point centre{1e5 * unit(random), -1e5 * unit(random)};
    const int sides = 3 + static_cast<int>(unit(random) * 12);
    std::vector<Point> corners;
    for (int k = 0; k < sides; ++k)
        corners.push_back(atAngle(centre, 2000 + 3000 * unit(random), (k + 0.8 * unit(random)) * 360 / sides));
    const Point low{centre.x + 8000 + 1000 * unit(random), centre.y + 1000 * unit(random)};
    const Point high{low.x + 2000 + 3000 * unit(random), low.y + 2000 + 3000 * unit(random)};
    return joined({polygon(corners),
                   roundedRectangle(low, high, 100 + 500 * unit(random)),
                   {circleRecord(centre, 200 + 1000 * unit(random))}});
}

TEST(ShapedLayer, SegmentsAreWhatThePoolTextsReadAsOnRandomLayers)
{
    std::mt19937 random(20261225);
    const CutDirection directions[] = {CutDirection::AsDrawn, CutDirection::OuterClockwise,
                                       CutDirection::OuterCounterClockwise};
    for (int layer = 0; layer < 200; ++layer) {
        const ShapeCase row{"random layer " + std::to_string(layer), randomLayer(random),
                            std::uniform_real_distribution<double>(0.01, 3)(random), directions[layer % 3]};
        SCOPED_TRACE(row.name);
        KerfFigures kerf;
        const ShapedLayer shapedLayer = shaped(row, kerf);
        expectSegmentsAsTheTextsRead(shapedLayer);
        expectCirclesAsTheTextsRead(shapedLayer);
    }
}

} // namespace
} // namespace dxfcut
