// Hostile SPLINE and ELLIPSE entities under the curves option: each incomplete or read, never a crash,
// never a record that is not finite, and no more records than a list holds.
#include "dxfreader.h"
#include "numbertext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace dxfcut {
namespace {

std::string drawingOf(const std::vector<std::string>& entity)
{
    std::string text = "0\nSECTION\n2\nENTITIES\n";
    for (const std::string& item : entity)
        text += item + "\n";
    return text + "0\nENDSEC\n0\nEOF\n";
}

std::vector<std::string> cubic(const std::vector<std::string>& knots, const std::vector<std::string>& points,
                               const std::vector<std::string>& extra = {})
{
    std::vector<std::string> items = {"0", "SPLINE", "8", "1", "70", "8", "71", "3"};
    items.insert(items.end(), extra.begin(), extra.end());
    for (const std::string& knot : knots)
        items.insert(items.end(), {"40", knot});
    for (std::size_t index = 0; index + 1 < points.size(); index += 2)
        items.insert(items.end(), {"10", points[index], "20", points[index + 1]});
    return items;
}

const std::vector<std::string> kKnots = {"0", "0", "0", "0", "1", "1", "1", "1"};

enum class Outcome { Incomplete, Read };

bool finiteRecord(const std::string& record)
{
    std::size_t at = record.find(' ', record.find(' ') + 1) + 1;
    while (at != 0) {
        const std::size_t comma = record.find(',', at);
        const std::string text = record.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
        const double value = textToNumber(text);
        if (!std::isfinite(value) || std::fabs(value) >= 1e300 || text.find_first_of("nN") != std::string::npos)
            return false;
        at = comma == std::string::npos ? 0 : comma + 1;
    }
    return true;
}

TEST(HostileCurves, EachIsIncompleteOrReadAndWritesOnlyFiniteRecords)
{
    std::vector<std::string> manyKnots;
    std::vector<std::string> manyPoints;
    for (int index = 0; index < 20000; ++index) {
        manyPoints.push_back(std::to_string(index));
        manyPoints.push_back(index % 2 ? "1" : "-1");
    }
    for (int index = 0; index < 20004; ++index)
        manyKnots.push_back(std::to_string(std::clamp(index - 3, 0, 19997)));
    const struct {
        const char* name;
        std::vector<std::string> entity;
        Outcome outcome;
    } rows[] = {
        {"a huge degree", {"0", "SPLINE", "8", "1", "71", "1e9", "40", "0", "10", "0", "20", "0"}, Outcome::Incomplete},
        {"a negative degree", cubic(kKnots, {"0", "0", "1", "1", "2", "0", "3", "1"}, {"71", "-3"}),
         Outcome::Incomplete},
        // Their span is infinite in doubles: no point of the curve can be worked out.
        {"knots spanning the doubles",
         cubic({"-1e308", "-1e308", "-1e308", "-1e308", "1e308", "1e308", "1e308", "1e308"},
               {"0", "0", "1", "1", "2", "0", "3", "1"}),
         Outcome::Incomplete},
        {"knots closer than a double can tell",
         cubic({"1", "1", "1", "1", "1.0000000000000002", "1.0000000000000002", "1.0000000000000002",
                "1.0000000000000002"},
               {"0", "0", "1", "1", "2", "0", "3", "1"}),
         Outcome::Read},
        {"weights of the smallest doubles",
         cubic(kKnots, {"0", "0", "1", "1", "2", "0", "3", "1"},
               {"41", "1e-320", "41", "1e-320", "41", "1", "41", "1"}),
         Outcome::Read},
        {"weights of the largest doubles",
         cubic(kKnots, {"0", "0", "1", "1", "2", "0", "3", "1"}, {"41", "1e308", "41", "1", "41", "1e308", "41", "1"}),
         Outcome::Incomplete},
        {"control points whose weighted sums overflow",
         cubic(kKnots, {"1e307", "1e307", "-1e307", "1e307", "1e307", "-1e307", "-1e307", "-1e307"},
               {"41", "1e10", "41", "1e10", "41", "1e10", "41", "1e10"}),
         Outcome::Incomplete},
        // Distances between such points overflow: the fit cannot be measured, long before a record's bound.
        {"control points past what a record holds",
         cubic(kKnots, {"1e299", "0", "2e299", "1", "3e299", "0", "4e299", "1"}), Outcome::Incomplete},
        {"every control point the same", cubic(kKnots, {"5", "5", "5", "5", "5", "5", "5", "5"}), Outcome::Read},
        {"fit points all the same",
         {"0", "SPLINE", "8", "1", "71", "3", "11", "2", "21", "2", "11", "2", "21", "2"},
         Outcome::Incomplete},
        {"fit points with a tangent of nothing",
         {"0", "SPLINE", "8", "1", "71", "3", "11", "0", "21", "0", "11", "5", "21", "5", "12", "0", "22", "0"},
         Outcome::Read},
        {"fit points far apart and close together",
         {"0", "SPLINE", "8", "1", "71", "3", "11", "0", "21", "0", "11", "1e-12", "21", "0", "11", "1e12", "21", "1"},
         Outcome::Read},
        {"a zigzag of 20,000 control points, more pieces than a list holds", cubic(manyKnots, manyPoints),
         Outcome::Incomplete},
        {"an ellipse of huge parameters",
         {"0", "ELLIPSE", "8", "1", "10", "0", "20", "0", "11", "5", "21", "0", "40", "0.5", "41", "1e300", "42",
          "-1e300"},
         Outcome::Read},
        {"an ellipse of the thinnest ratio",
         {"0", "ELLIPSE", "8", "1", "10", "0", "20", "0", "11", "5", "21", "0", "40", "1e-300"},
         Outcome::Read},
        {"an ellipse of no size at all",
         {"0", "ELLIPSE", "8", "1", "10", "0", "20", "0", "11", "1e-300", "21", "0", "40", "0.5"},
         Outcome::Read},
    };
    ReadOptions options;
    options.curves = true;
    options.curveTolerance = 0.0001;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::istringstream drawing(drawingOf(row.entity));
        WorkingList records("List1");
        const ReadReport report = readDrawing(drawing, 100, 100, records, options);
        EXPECT_FALSE(report.failed) << report.failure;
        const std::string kind = row.entity[1];
        EXPECT_EQ(report.incomplete.count(kind), row.outcome == Outcome::Incomplete ? 1u : 0u);
        if (row.outcome == Outcome::Read) {
            EXPECT_EQ(report.read.count(kind), 1u);
        }
        for (const std::string& record : records.lines())
            EXPECT_TRUE(finiteRecord(record)) << record;
    }
}

} // namespace
} // namespace dxfcut
