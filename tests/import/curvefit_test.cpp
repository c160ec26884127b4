// SPLINE and ELLIPSE read as arcs and lines: each record near the curve and the curve near its records,
// the records joined end to end from the curve's start to its end, none shorter than the tolerance.
#include "biarc.h"
#include "bspline.h"
#include "dxfreader.h"
#include "ellipse.h"
#include "numbertext.h"
#include "splineinterpolation.h"

#include "dxfsamples.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace dxfcut {
namespace {

using testing::entitiesDrawing;
using testing::lines;

constexpr double kScale = 100; // the reader's scale: records are in hundredths of a drawing unit
constexpr double kPi = std::numbers::pi;

ReadOptions curves(double tolerance = 0.01)
{
    ReadOptions options;
    options.curves = true;
    options.curveTolerance = tolerance;
    return options;
}

std::string number(double value)
{
    return numberText(value);
}

// A SPLINE entity on layer 7 with its numbers in the order writers give them.
std::string splineEntity(int flags, int degree, const std::vector<double>& knots, const std::vector<Point>& controls,
                         const std::vector<double>& weights = {}, const std::vector<Point>& fit = {},
                         const std::vector<std::string>& extra = {})
{
    std::vector<std::string> items = {"0",   "SPLINE",
                                      "8",   "7",
                                      "100", "AcDbSpline",
                                      "70",  std::to_string(flags),
                                      "71",  std::to_string(degree),
                                      "72",  std::to_string(knots.size()),
                                      "73",  std::to_string(controls.size()),
                                      "74",  std::to_string(fit.size())};
    items.insert(items.end(), extra.begin(), extra.end());
    for (const double knot : knots)
        items.insert(items.end(), {"40", number(knot)});
    for (const double weight : weights)
        items.insert(items.end(), {"41", number(weight)});
    for (const Point& control : controls)
        items.insert(items.end(), {"10", number(control.x), "20", number(control.y), "30", "0"});
    for (const Point& point : fit)
        items.insert(items.end(), {"11", number(point.x), "21", number(point.y), "31", "0"});
    std::string text;
    for (const std::string& item : items)
        text += item + "\n";
    return text;
}

std::string ellipseEntity(Point centre, Point major, double ratio, double start, double end, bool down = false)
{
    std::string text = lines({"0", "ELLIPSE", "8", "7", "100", "AcDbEllipse"});
    for (const auto& [code, value] : std::vector<std::pair<int, double>>{
             {10, centre.x}, {20, centre.y}, {11, major.x}, {21, major.y}, {40, ratio}, {41, start}, {42, end}})
        text += std::to_string(code) + "\n" + number(value) + "\n";
    if (down)
        text += lines({"210", "0", "220", "0", "230", "-1"});
    return text;
}

// A reference curve written out in the test, apart from the reader's own.
struct Reference {
    std::function<Point(double)> at;
    double first = 0;
    double last = 1;
};

Reference splineReference(const BSplineData& data)
{
    auto curve = std::make_shared<BSpline>(data);
    return {[curve](double t) { return curve->pointAt(t); }, curve->firstParameter(), curve->lastParameter()};
}

Reference ellipseReference(Point centre, Point major, double ratio, double start, double end, bool down)
{
    const Point minor = down ? Point{major.y * ratio, -major.x * ratio} : Point{-major.y * ratio, major.x * ratio};
    return {[=](double t) {
                return Point{centre.x + std::cos(t) * major.x + std::sin(t) * minor.x,
                             centre.y + std::cos(t) * major.y + std::sin(t) * minor.y};
            },
            start, end};
}

// A record read back, in drawing units.
struct Piece {
    bool arc = false;
    Point from; // LINE: its start; ARC: the point at its start angle
    Point to;
    Point centre;
    double radius = 0;
    double startAngle = 0;
    double endAngle = 0;
};

std::vector<double> numbersOf(const std::string& record)
{
    std::vector<double> numbers;
    std::size_t at = record.find(' ', record.find(' ') + 1) + 1;
    while (at != 0 && at <= record.size()) {
        const std::size_t comma = record.find(',', at);
        numbers.push_back(textToNumber(record.substr(at, comma == std::string::npos ? std::string::npos : comma - at)));
        at = comma == std::string::npos ? 0 : comma + 1;
    }
    return numbers;
}

Piece pieceOf(const std::string& record)
{
    const std::vector<double> n = numbersOf(record);
    Piece piece;
    piece.arc = record.find(" ARC ") != std::string::npos;
    if (piece.arc) {
        piece.centre = {n[0] / kScale, n[1] / kScale};
        piece.radius = n[2] / kScale;
        piece.startAngle = n[3];
        piece.endAngle = n[4];
        piece.to = {n[5] / kScale, n[6] / kScale};
        piece.from = {n[7] / kScale, n[8] / kScale};
    } else {
        piece.from = {n[0] / kScale, n[1] / kScale};
        piece.to = {n[2] / kScale, n[3] / kScale};
    }
    return piece;
}

double sweepOf(const Piece& piece)
{
    return piece.endAngle < piece.startAngle ? piece.endAngle + 360 - piece.startAngle
                                             : piece.endAngle - piece.startAngle;
}

double lengthOf(const Piece& piece)
{
    return piece.arc ? piece.radius * sweepOf(piece) * kPi / 180 : distance(piece.from, piece.to);
}

Point along(const Piece& piece, double share)
{
    if (!piece.arc)
        return {piece.from.x + share * (piece.to.x - piece.from.x), piece.from.y + share * (piece.to.y - piece.from.y)};
    const double angle = (piece.startAngle + share * sweepOf(piece)) * kPi / 180;
    return {piece.centre.x + piece.radius * std::cos(angle), piece.centre.y + piece.radius * std::sin(angle)};
}

double distanceTo(const Piece& piece, Point point)
{
    if (piece.arc) {
        double angle = std::atan2(point.y - piece.centre.y, point.x - piece.centre.x) * 180 / kPi - piece.startAngle;
        angle = std::fmod(angle, 360.0);
        if (angle < 0)
            angle += 360;
        if (angle <= sweepOf(piece))
            return std::fabs(distance(point, piece.centre) - piece.radius);
        return std::min(distance(point, piece.from), distance(point, piece.to));
    }
    const Point d{piece.to.x - piece.from.x, piece.to.y - piece.from.y};
    const double squared = d.x * d.x + d.y * d.y;
    const double share =
        squared > 0 ? std::clamp(((point.x - piece.from.x) * d.x + (point.y - piece.from.y) * d.y) / squared, 0.0, 1.0)
                    : 0;
    return distance(point, {piece.from.x + share * d.x, piece.from.y + share * d.y});
}

double distanceToPolyline(const std::vector<Point>& polyline, Point point)
{
    Piece segment;
    double nearest = INFINITY;
    for (std::size_t index = 1; index < polyline.size(); ++index) {
        segment.from = polyline[index - 1];
        segment.to = polyline[index];
        nearest = std::min(nearest, distanceTo(segment, point));
    }
    return nearest;
}

// Both ways, the largest distance between the curve sampled at `samples` + 1 points and the records.
void expectWithin(const Reference& curve, const std::vector<Piece>& pieces, double tolerance)
{
    const int samples = 400;
    std::vector<Point> dense;
    for (int index = 0; index <= 20 * samples; ++index)
        dense.push_back(curve.at(curve.first + (curve.last - curve.first) * index / (20 * samples)));
    double fromCurve = 0;
    for (int index = 0; index <= samples; ++index) {
        const Point point = curve.at(curve.first + (curve.last - curve.first) * index / samples);
        double nearest = INFINITY;
        for (const Piece& piece : pieces)
            nearest = std::min(nearest, distanceTo(piece, point));
        fromCurve = std::max(fromCurve, nearest);
    }
    double fromRecords = 0;
    for (const Piece& piece : pieces)
        for (int index = 0; index <= 20; ++index)
            fromRecords = std::max(fromRecords, distanceToPolyline(dense, along(piece, index / 20.0)));
    EXPECT_LE(fromCurve, tolerance * (1 + 1e-9));
    EXPECT_LE(fromRecords, tolerance * 1.01); // the dense polyline itself lies a little inside the curve
}

bool meets(Point a, Point b)
{
    return std::fabs(a.x - b.x) <= 1e-9 * (1 + std::fabs(a.x)) && std::fabs(a.y - b.y) <= 1e-9 * (1 + std::fabs(a.y));
}

// From the curve's start, each record starts where the one before ended (an arc may run either way), and
// the last ends at the curve's end.
void expectChained(const std::vector<Piece>& pieces, Point start, Point end)
{
    Point at = start;
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        const Piece& piece = pieces[index];
        if (meets(piece.from, at))
            at = piece.to;
        else if (meets(piece.to, at))
            at = piece.from;
        else
            ADD_FAILURE() << "record " << index << " does not start at (" << at.x << ", " << at.y << ")";
    }
    EXPECT_TRUE(meets(at, end)) << "ends at (" << at.x << ", " << at.y << ")";
}

BSplineData clampedCubic()
{
    BSplineData data;
    data.degree = 3;
    data.knots = {0, 0, 0, 0, 0.2, 0.4, 0.6, 0.8, 1, 1, 1, 1};
    data.controls = {{0, 0}, {10, 25}, {30, 30}, {40, 5}, {55, -10}, {70, 20}, {80, 40}, {100, 30}};
    return data;
}

BSplineData periodicLoop()
{
    BSplineData data;
    data.degree = 3;
    data.closed = true;
    data.knots = {0, 1, 2, 3, 4, 5, 6};
    for (int index = 0; index < 6; ++index)
        data.controls.push_back({20 + 10 * std::cos(index * kPi / 3), -5 + 14 * std::sin(index * kPi / 3)});
    return data;
}

BSplineData rationalCircle()
{
    const double w = std::sqrt(0.5);
    BSplineData data;
    data.degree = 2;
    data.closed = true;
    data.knots = {0, 0, 0, 0.25, 0.25, 0.5, 0.5, 0.75, 0.75, 1, 1, 1};
    data.controls = {{7, 3}, {7, 8}, {2, 8}, {-3, 8}, {-3, 3}, {-3, -2}, {2, -2}, {7, -2}, {7, 3}};
    data.weights = {1, w, 1, w, 1, w, 1, w, 1};
    return data;
}

BSplineData withKink()
{
    BSplineData data;
    data.degree = 3;
    data.knots = {0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 2};
    data.controls = {{0, 0}, {2, 4}, {5, 4}, {8, 0}, {8, 4}, {11, 6}, {14, 4}};
    return data;
}

BSplineData straightSegments()
{
    BSplineData data;
    data.degree = 1;
    data.knots = {0, 0, 1, 2, 3, 3};
    data.controls = {{0, 0}, {10, 0}, {10, 5}, {20, 8}};
    return data;
}

std::string entityOf(const BSplineData& data, int flags)
{
    return splineEntity(flags, data.degree, data.knots, data.controls, data.weights);
}

const std::vector<Point> kFitPoints = {{0, 0}, {3, 4}, {7, 5}, {12, 2}, {15, -3}, {20, 0}};
const std::vector<Point> kLoopPoints = {{10, 0}, {7, 7}, {0, 10}, {-7, 7}, {-10, 0}, {-7, -7}, {0, -10}, {7, -7}};

struct CurveRow {
    const char* name;
    std::string entity;
    std::function<Reference()> reference; // built when the row runs, from what the row gives
    Point start;
    Point end;
    const char* kind = "SPLINE";
    double tolerance = 0.01;
};

std::vector<CurveRow> curveRows()
{
    const auto fitData = [](std::optional<Point> startTangent, std::optional<Point> endTangent) {
        return [=] {
            FitPoints fit{kFitPoints, startTangent, endTangent};
            return splineReference(*interpolatedSpline(fit));
        };
    };
    const Point centre{5, -2};
    const Point major{6, 8}; // 10 long, 53.13 degrees up
    return {
        {"open clamped cubic",
         entityOf(clampedCubic(), 8),
         [] { return splineReference(clampedCubic()); },
         {0, 0},
         {100, 30}},
        {"closed periodic", entityOf(periodicLoop(), 11), [] { return splineReference(periodicLoop()); },
         BSpline(periodicLoop()).startPoint(), BSpline(periodicLoop()).startPoint()},
        {"rational circle",
         entityOf(rationalCircle(), 13),
         [] { return splineReference(rationalCircle()); },
         {7, 3},
         {7, 3}},
        {"rational circle, fine tolerance",
         entityOf(rationalCircle(), 13),
         [] { return splineReference(rationalCircle()); },
         {7, 3},
         {7, 3},
         "SPLINE",
         0.0001},
        {"fit points, natural ends",
         splineEntity(8, 3, {}, {}, {}, kFitPoints),
         fitData(std::nullopt, std::nullopt),
         {0, 0},
         {20, 0}},
        {"fit points with tangents",
         splineEntity(8, 3, {}, {}, {}, kFitPoints, {"12", "0", "22", "1", "32", "0", "13", "1", "23", "0", "33", "0"}),
         fitData(Point{0, 1}, Point{1, 0}),
         {0, 0},
         {20, 0}},
        {"closed through its fit points", splineEntity(9, 3, {}, {}, {}, kLoopPoints),
         [] {
             std::vector<Point> closed = kLoopPoints;
             closed.push_back(kLoopPoints.front());
             return splineReference(*interpolatedSpline({closed, std::nullopt, std::nullopt}));
         },
         kLoopPoints.front(), kLoopPoints.front()},
        {"kink", entityOf(withKink(), 8), [] { return splineReference(withKink()); }, {0, 0}, {14, 4}},
        {"degree 1",
         entityOf(straightSegments(), 8),
         [] { return splineReference(straightSegments()); },
         {0, 0},
         {20, 8}},
        {"full ellipse",
         ellipseEntity(centre, major, 0.5, 0, 2 * kPi),
         [=] { return ellipseReference(centre, major, 0.5, 0, 2 * kPi, false); },
         {11, 6},
         {11, 6},
         "ELLIPSE"},
        {"partial rotated ellipse", ellipseEntity(centre, major, 0.4, 0.5, 4),
         [=] { return ellipseReference(centre, major, 0.4, 0.5, 4, false); },
         ellipseReference(centre, major, 0.4, 0.5, 4, false).at(0.5),
         ellipseReference(centre, major, 0.4, 0.5, 4, false).at(4), "ELLIPSE"},
        {"ellipse of ratio 1",
         ellipseEntity(centre, major, 1, 0, 2 * kPi),
         [=] { return ellipseReference(centre, major, 1, 0, 2 * kPi, false); },
         {11, 6},
         {11, 6},
         "ELLIPSE"},
        {"ellipse of ratio 0.05",
         ellipseEntity(centre, major, 0.05, 0, 2 * kPi),
         [=] { return ellipseReference(centre, major, 0.05, 0, 2 * kPi, false); },
         {11, 6},
         {11, 6},
         "ELLIPSE"},
        {"mirrored ellipse", ellipseEntity(centre, major, 0.4, 5.5, 1, true),
         [=] { return ellipseReference(centre, major, 0.4, 5.5, 1 + 2 * kPi, true); },
         ellipseReference(centre, major, 0.4, 5.5, 1, true).at(5.5),
         ellipseReference(centre, major, 0.4, 5.5, 1, true).at(1), "ELLIPSE"},
    };
}

TEST(CurveFit, EveryCurveOfTheTableLiesWithinTheToleranceOfItsRecords)
{
    for (const CurveRow& row : curveRows()) {
        SCOPED_TRACE(row.name);
        const testing::SampleRead read = testing::readSample(entitiesDrawing(row.entity), curves(row.tolerance));
        ASSERT_FALSE(read.report.failed) << read.report.failure;
        EXPECT_EQ(read.report.incomplete, (std::map<std::string, int>{}));
        EXPECT_EQ(read.report.read, (std::map<std::string, int>{{row.kind, 1}}));
        ASSERT_FALSE(read.records.empty());
        std::vector<Piece> pieces;
        for (const std::string& record : read.records) {
            EXPECT_EQ(record.rfind("7 ", 0), 0u) << record;
            pieces.push_back(pieceOf(record));
            EXPECT_GE(lengthOf(pieces.back()), row.tolerance) << record;
        }
        expectChained(pieces, row.start, row.end);
        expectWithin(row.reference(), pieces, row.tolerance);
        const CurveCount& count = read.report.curves.at(row.kind);
        EXPECT_EQ(count.curves, 1);
        EXPECT_EQ(count.arcs + count.lines, static_cast<int>(read.records.size()));
        EXPECT_LE(count.largestDeviation, row.tolerance);
        EXPECT_GT(count.largestDeviation, 0);
    }
}

TEST(CurveFit, EachStepReachesFartherThanEqualSpansDo)
{
    // The longest arc of each step, where equal spans must all be as short as the most bent part needs (the
    // curves have no corners, which equal spans would not keep).
    EllipseData ellipse;
    ellipse.centre = {5, -2};
    ellipse.majorAxis = {6, 8};
    ellipse.ratio = 0.3;
    ellipse.end = 2 * kPi;
    const struct {
        const char* name;
        std::shared_ptr<PlaneCurve> curve;
        double tolerance;
    } rows[] = {
        {"open clamped cubic", std::make_shared<BSpline>(clampedCubic()), 0.01},
        {"open clamped cubic, coarse tolerance", std::make_shared<BSpline>(clampedCubic()), 0.5},
        {"closed periodic", std::make_shared<BSpline>(periodicLoop()), 0.01},
        {"closed periodic, fine tolerance", std::make_shared<BSpline>(periodicLoop()), 0.0001},
        {"ellipse of ratio 0.3", std::make_shared<Ellipse>(ellipse), 0.01},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const CurveFit fit = fitArcs(*row.curve, row.tolerance);
        const int uniform = uniformArcCount(*row.curve, row.tolerance, 4096);
        ASSERT_GT(uniform, 0);
        EXPECT_LE(static_cast<int>(fit.shapes.size()), uniform);
        EXPECT_LE(fit.largestDeviation, row.tolerance);
        EXPECT_EQ(fit.arcs + fit.lines, static_cast<int>(fit.shapes.size()));
    }
}

TEST(CurveFit, StraightPiecesAreLinesAndCornersStayCorners)
{
    // The polyline of a spline of degree 1 is itself: three LINE records through its control points.
    const testing::SampleRead straight =
        testing::readSample(entitiesDrawing(entityOf(straightSegments(), 8)), curves());
    EXPECT_EQ(straight.records,
              (std::vector<std::string>{"7 LINE 0,0,1000,0", "7 LINE 1000,0,1000,500", "7 LINE 1000,500,2000,800"}));
    // The kink at (8, 0) is the end of one record and the start of the next.
    const testing::SampleRead kink = testing::readSample(entitiesDrawing(entityOf(withKink(), 8)), curves());
    bool cornerFound = false;
    for (const std::string& record : kink.records) {
        const Piece piece = pieceOf(record);
        cornerFound = cornerFound || meets(piece.from, {8, 0}) || meets(piece.to, {8, 0});
    }
    EXPECT_TRUE(cornerFound);
}

TEST(CurveFit, TheFirstAndLastRecordsEndWhereALineOfTheCurvesEndsWould)
{
    // Ends of many digits, as a LINE between them would write them: a LINE record repeats them to the digit;
    // an ARC record computes its ends from its centre and angles, which puts them within rounding (far inside
    // the 0.01 at which the chaining joins two ends).
    BSplineData data = clampedCubic();
    data.controls.front() = {0.123456789012345, -3.33333333333333};
    data.controls.back() = {97.6543210987654, 31.4159265358979};
    data.controls[6] = {90, 31.4159265358979}; // the last span runs nearly straight: its record is a LINE
    data.controls[5] = {80, 31.4159265358979};
    data.controls[4] = {70, 31.4159265358979};
    const testing::SampleRead read = testing::readSample(entitiesDrawing(entityOf(data, 8)), curves());
    const testing::SampleRead line = testing::readSample(
        entitiesDrawing(lines({"0", "LINE", "8", "7", "10", "0.123456789012345", "20", "-3.33333333333333", "11",
                               "97.6543210987654", "21", "31.4159265358979"})));
    ASSERT_GE(read.records.size(), 2u);
    const std::vector<double> ends = numbersOf(line.records.at(0));
    const Point start{ends[0], ends[1]};
    const Point end{ends[2], ends[3]};
    const auto endsOf = [](const std::string& record) {
        const std::vector<double> n = numbersOf(record);
        return record.find(" ARC ") != std::string::npos ? std::pair{Point{n[7], n[8]}, Point{n[5], n[6]}}
                                                         : std::pair{Point{n[0], n[1]}, Point{n[2], n[3]}};
    };
    const auto [firstFrom, firstTo] = endsOf(read.records.front());
    EXPECT_TRUE(meets(firstFrom, start) || meets(firstTo, start)) << read.records.front();
    ASSERT_NE(read.records.back().find(" LINE "), std::string::npos) << read.records.back();
    EXPECT_EQ(endsOf(read.records.back()).second, end) << read.records.back();
}

std::string textOf(const std::vector<std::string>& items)
{
    std::string text;
    for (const std::string& item : items)
        text += item + "\n";
    return text;
}

// A cubic SPLINE on layer 7 with these numbers after its flags and degree.
std::string cubicWith(const std::vector<std::string>& items)
{
    return lines({"0", "SPLINE", "8", "7", "70", "8", "71", "3"}) + textOf(items);
}

// A valid cubic of four control points, which the rows below spoil one thing at a time.
const std::vector<std::string> kKnots = {"40", "0", "40", "0", "40", "0", "40", "0",
                                         "40", "1", "40", "1", "40", "1", "40", "1"};
const std::vector<std::string> kControls = {"10", "0", "20", "0", "10", "1", "20", "2",
                                            "10", "3", "20", "2", "10", "4", "20", "0"};

std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

TEST(CurveFit, WhatCannotBeDrawnIsIncompleteAndWritesNothing)
{
    const std::vector<std::string> threeControls(kControls.begin(), kControls.end() - 4);
    const struct {
        const char* name;
        std::string entity;
        const char* kind;
    } rows[] = {
        {"fewer control points than the degree needs",
         cubicWith(joined({{"40", "0", "40", "0", "40", "0", "40", "1", "40", "1", "40", "1"}, threeControls})),
         "SPLINE"},
        {"a knot too few", cubicWith(joined({std::vector<std::string>(kKnots.begin(), kKnots.end() - 2), kControls})),
         "SPLINE"},
        {"72 names more knots than are given", cubicWith(joined({{"72", "9"}, kKnots, kControls})), "SPLINE"},
        {"knots that decrease",
         cubicWith(joined(
             {{"40", "0", "40", "0", "40", "0", "40", "0.5", "40", "0.2", "40", "1", "40", "1", "40", "1", "40", "1"},
              kControls,
              {"10", "5", "20", "5"}})),
         "SPLINE"},
        {"a weight of 0", cubicWith(joined({kKnots, {"41", "1", "41", "0", "41", "1", "41", "1"}, kControls})),
         "SPLINE"},
        {"a negative weight", cubicWith(joined({kKnots, {"41", "1", "41", "1", "41", "-2", "41", "1"}, kControls})),
         "SPLINE"},
        {"weights fewer than control points", cubicWith(joined({kKnots, {"41", "1", "41", "2"}, kControls})), "SPLINE"},
        {"a y without its x", cubicWith(joined({kKnots, {"20", "3"}, kControls})), "SPLINE"},
        {"no degree", lines({"0", "SPLINE", "8", "7", "70", "8"}) + textOf(joined({kKnots, kControls})), "SPLINE"},
        {"one fit point", cubicWith({"11", "1", "21", "1"}), "SPLINE"},
        {"nothing at all", lines({"0", "SPLINE", "8", "7"}), "SPLINE"},
        {"a ratio of 0", ellipseEntity({0, 0}, {5, 0}, 0, 0, 1), "ELLIPSE"},
        {"a ratio above 1", ellipseEntity({0, 0}, {5, 0}, 1.5, 0, 1), "ELLIPSE"},
        {"a negative ratio", ellipseEntity({0, 0}, {5, 0}, -0.5, 0, 1), "ELLIPSE"},
        {"no major axis", ellipseEntity({0, 0}, {0, 0}, 0.5, 0, 1), "ELLIPSE"},
        {"no ratio", lines({"0", "ELLIPSE", "8", "7", "10", "0", "20", "0", "11", "5", "21", "0"}), "ELLIPSE"},
        {"no centre", lines({"0", "ELLIPSE", "8", "7", "11", "5", "21", "0", "40", "0.5"}), "ELLIPSE"},
        // Finite numbers whose products are not: the pieces would lie at infinity.
        {"a major axis beyond the doubles", ellipseEntity({0, 0}, {1e308, 1e308}, 0.5, 0, 1), "ELLIPSE"},
        {"control points beyond the doubles",
         cubicWith(joined({kKnots,
                           {"41", "1e300", "41", "1e300", "41", "1e300", "41", "1e300"},
                           {"10", "1e300", "20", "0", "10", "1e300", "20", "1e300", "10", "0", "20", "1e300", "10",
                            "-1e300", "20", "0"}})),
         "SPLINE"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const testing::SampleRead read = testing::readSample(
            entitiesDrawing(row.entity + lines({"0", "LINE", "10", "0", "20", "0", "11", "1", "21", "1"})), curves());
        EXPECT_FALSE(read.report.failed) << read.report.failure;
        EXPECT_EQ(read.report.incomplete, (std::map<std::string, int>{{row.kind, 1}}));
        // The LINE after it still reads, on the curve's layer as every entity after a layered one does.
        EXPECT_EQ(read.records, (std::vector<std::string>{"0 LINE 0,0,100,100"}));
        EXPECT_TRUE(read.report.curves.empty());
    }
}

TEST(CurveFit, WithoutTheOptionCurvesArePassedOverAsBefore)
{
    const std::string drawing = entitiesDrawing(entityOf(clampedCubic(), 8) + ellipseEntity({0, 0}, {5, 0}, 0.5, 0, 1) +
                                                ellipseEntity({0, 0}, {5, 0}, 0.5, 0, 1, true) +
                                                lines({"0", "SPLINE", "8", "7", "67", "1", "71", "3"}));
    const testing::SampleRead off = testing::readSample(drawing);
    EXPECT_TRUE(off.records.empty());
    EXPECT_EQ(off.report.passedOver, (std::map<std::string, int>{{"ELLIPSE", 2}, {"SPLINE", 2}}));
    EXPECT_TRUE(off.report.incomplete.empty());
    EXPECT_TRUE(off.report.curves.empty());
}

TEST(CurveFit, CurvesOfPaperSpaceOrTiltedArePassedOverWhereTheyLie)
{
    const std::string tilted = lines({"210", "0.5", "220", "0", "230", "0.8"});
    const std::string paper = lines({"67", "1"});
    const std::string drawing =
        entitiesDrawing(ellipseEntity({0, 0}, {5, 0}, 0.5, 0, 1) + tilted + ellipseEntity({0, 0}, {5, 0}, 0.5, 0, 1) +
                        paper + splineEntity(8, 3, {}, {}, {}, kFitPoints, {"67", "1"}) +
                        splineEntity(8, 3, {}, {}, {}, kFitPoints, {"210", "1", "220", "0", "230", "0"}) +
                        // Along -Z a spline's points are still world points: it reads as it stands.
                        splineEntity(8, 3, {}, {}, {}, kFitPoints, {"210", "0", "220", "0", "230", "-1"}));
    const testing::SampleRead read = testing::readSample(drawing, curves());
    EXPECT_EQ(read.report.passedOver, (std::map<std::string, int>{{"ELLIPSE (paper space)", 1},
                                                                  {"ELLIPSE (tilted)", 1},
                                                                  {"SPLINE (paper space)", 1},
                                                                  {"SPLINE (tilted)", 1}}));
    EXPECT_EQ(read.report.read, (std::map<std::string, int>{{"SPLINE", 1}}));
    const testing::SampleRead upward =
        testing::readSample(entitiesDrawing(splineEntity(8, 3, {}, {}, {}, kFitPoints)), curves());
    EXPECT_EQ(read.records, upward.records);
}

TEST(CurveFit, AScalarCodeGivenTwiceKeepsItsLastValue)
{
    // Ratio 0 first, then 0.5: the ellipse of ratio 0.5; and the same ellipse given once.
    const std::string twice = lines({"0",  "ELLIPSE", "8",  "7", "10", "1", "20", "2", "11", "4",
                                     "21", "0",       "40", "0", "41", "0", "42", "3", "40", "0.5"});
    const testing::SampleRead read = testing::readSample(entitiesDrawing(twice), curves());
    const testing::SampleRead once =
        testing::readSample(entitiesDrawing(ellipseEntity({1, 2}, {4, 0}, 0.5, 0, 3)), curves());
    EXPECT_TRUE(read.report.incomplete.empty());
    ASSERT_FALSE(read.records.empty());
    EXPECT_EQ(read.records, once.records);
}

} // namespace
} // namespace dxfcut
