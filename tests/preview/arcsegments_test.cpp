// CIR's one-degree segments against a literal loop that works out every point's cosine and sine afresh.
#include "angles.h"
#include "fakes/recordingcanvas.h"
#include "geometry.h"
#include "pathrenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace dxfcut {
namespace {

std::vector<testing::DrawnShape> literalSegments(double x, double y, double r, double start, double end)
{
    std::vector<testing::DrawnShape> shapes;
    double angle = start;
    const double last = Arc{{x, y}, r, start, end}.sweptEndAngle();
    double fromX = x + r * std::cos(ANG(angle)), fromY = y - r * std::sin(ANG(angle));
    while (angle < last) {
        angle = std::min(angle + 1, last);
        const double toX = x + r * std::cos(ANG(angle)), toY = y - r * std::sin(ANG(angle));
        shapes.push_back({testing::DrawnShape::Line,
                          static_cast<float>(fromX),
                          static_cast<float>(fromY),
                          static_cast<float>(toX),
                          static_cast<float>(toY),
                          0,
                          {255, 0, 0}});
        fromX = toX;
        fromY = toY;
    }
    return shapes;
}

TEST(ArcSegments, EveryPointIsTheOneItsOwnCosineAndSineGive)
{
    const struct {
        const char* name;
        double x, y, r, start, end;
    } rows[] = {
        {"whole degrees", 4000, 4000, 1234.5, 0, 90},
        {"through 0 degrees", -20.25, 7.5, 3.3, 300, 45},
        {"a fraction of a degree on", 100, 200, 50, 10.25, 350.75},
        {"tenths that do not add up exactly", 0, 0, 1e6, 0.1, 33.3},
        {"negative angles", 1, -0.0, 2, -90, -0.0},
        {"minus zero at the centre's height", 1, -0.0, 2, -0.0, 180},
        {"past one turn", 7, 7, 7, 700, 1079.5},
        {"at the ends of the whole degrees kept", 7, 7, 7, 1079, 1085},
        {"shorter than a degree", 5, 5, 1e-3, 45, 45.5},
        {"no sweep", 5, 5, 10, 30, 30},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        testing::RecordingCanvas canvas;
        CIR(canvas, row.x, row.y, row.r, row.start, row.end);
        const std::vector<testing::DrawnShape> expected = literalSegments(row.x, row.y, row.r, row.start, row.end);
        ASSERT_EQ(canvas.shapes.size(), expected.size());
        for (std::size_t k = 0; k < expected.size(); ++k) {
            const testing::DrawnShape& drawn = canvas.shapes[k];
            // Bit for bit, the sign of a zero too.
            for (const auto& [got, want] : {std::pair{drawn.a, expected[k].a}, std::pair{drawn.b, expected[k].b},
                                            std::pair{drawn.c, expected[k].c}, std::pair{drawn.d, expected[k].d}})
                ASSERT_EQ(std::bit_cast<std::uint32_t>(got), std::bit_cast<std::uint32_t>(want)) << "segment " << k;
        }
    }
}

} // namespace
} // namespace dxfcut
