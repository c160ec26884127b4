// Where closed contours start with leads on, and that leads, lead-outs and overcuts keep clear and close.
#include "contour.h"
#include "contourrecords.h"
#include "numbertext.h"
#include "planchecks.h"
#include "plancut.h"
#include "recordfields.h"
#include "startpoint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <utility>

namespace dxfcut {
namespace {

using testing::brokenInvariant;
using testing::Lines;

constexpr double kUnit = 100; // hundredths per drawing unit
constexpr double kTolerance = 0.01;

std::string number(double units)
{
    return numberText(units * kUnit);
}

std::string line(double x1, double y1, double x2, double y2)
{
    return "LINE " + number(x1) + "," + number(y1) + "," + number(x2) + "," + number(y2);
}

std::string circle(double x, double y, double radius)
{
    return "CIRCLE " + number(x) + "," + number(y) + "," + number(radius);
}

std::string arc(double x, double y, double radius, double a50, double a51)
{
    const auto at = [&](double degrees) {
        const double radians = degrees * std::numbers::pi / 180;
        return number(x + radius * std::cos(radians)) + "," + number(y + radius * std::sin(radians));
    };
    return "ARC " + number(x) + "," + number(y) + "," + number(radius) + "," + numberText(a50) + "," + numberText(a51) +
           "," + at(a51) + "," + at(a50);
}

// Counter-clockwise from the bottom left corner, the bottom edge first; `rotate` puts later edges first.
Lines rectangle(double x, double y, double width, double height, int rotate = 0)
{
    Lines edges{line(x, y, x + width, y), line(x + width, y, x + width, y + height),
                line(x + width, y + height, x, y + height), line(x, y + height, x, y)};
    std::rotate(edges.begin(), edges.begin() + rotate, edges.end());
    return edges;
}

// The same rectangle drawn clockwise.
Lines clockwise(double x, double y, double width, double height)
{
    return {line(x, y, x, y + height), line(x, y + height, x + width, y + height),
            line(x + width, y + height, x + width, y), line(x + width, y, x, y)};
}

struct Planned {
    Lines plan;
    PassResult result;
};

Planned planWith(const std::vector<Lines>& contours, const AdvancedOptions& options,
                 const std::vector<Point>& chosenStarts = {})
{
    SharedState state;
    state.Options = options;
    state.chosenStarts = chosenStarts;
    for (const Lines& contour : contours) {
        for (const std::string& record : contour)
            state.List1.append(record);
    }
    PassResult result = extendPlan(state);
    return {state.List6.lines(), std::move(result)};
}

AdvancedOptions leads(double length, LeadShape shape = LeadShape::Line)
{
    AdvancedOptions options;
    options.leadIn = length;
    options.leadShape = shape;
    return options;
}

// The cuts between travel marks, in order.
std::vector<Lines> runsOf(const Lines& plan)
{
    std::vector<Lines> runs;
    for (const std::string& record : plan) {
        if (record == "UP")
            runs.emplace_back();
        else
            runs.back().push_back(record);
    }
    while (!runs.empty() && runs.back().empty())
        runs.pop_back();
    return runs;
}

Cut cutOf(const std::string& record)
{
    return *readCut(record);
}

// A drawn contour as pieces, a circle as one whole turn.
Contour piecesOf(const Lines& contour)
{
    Contour pieces;
    for (const std::string& record : contour) {
        if (selectionKind(record) == RecordKind::Circle) {
            const Circle round = readCircle(record);
            ArcRecord whole;
            whole.centre = round.centre;
            whole.radius = round.radius;
            whole.endAngle = 360;
            whole.atStartAngle = whole.atEndAngle = {round.centre.x + round.radius, round.centre.y};
            pieces.push_back(whole);
        } else {
            pieces.push_back(readSegment(record));
        }
    }
    return pieces;
}

double distanceToContour(Point point, const Contour& contour)
{
    double nearest = INFINITY;
    for (const Segment& piece : contour)
        nearest = std::min(nearest, distanceTo(point, piece));
    return nearest;
}

// Points along a lead from its start (where the tool is when it begins) to its end.
std::vector<Point> samplesOf(const std::string& lead)
{
    const Segment piece = readSegment(lead);
    const bool backwards = !isReversed(lead) && std::holds_alternative<ArcRecord>(piece);
    std::vector<Point> points;
    for (int step = 0; step <= 400; ++step) {
        const double fraction = step / 400.0;
        points.push_back(pointAlong(piece, backwards ? 1 - fraction : fraction));
    }
    return points;
}

// The drawn contour a lead leads to: the one its cut's end lies on.
int contourAt(Point point, const std::vector<Contour>& contours)
{
    for (std::size_t k = 0; k < contours.size(); ++k) {
        if (distanceToContour(point, contours[k]) <= kTolerance)
            return static_cast<int>(k);
    }
    return -1;
}

struct LeadRow {
    const char* name;
    std::vector<Lines> contours; // each closed, the first the plate
    std::vector<bool> holes;     // which contours are holes, where the pierce must lie inside
    AdvancedOptions options;
    int withLead;
    int withoutLead;
};

// A lead runs from off its part up to its contour, and neither crosses nor touches any other contour.
TEST(Leads, NoLeadCrossesOrTouchesAnotherContourAndEachPiercesOffThePart)
{
    const std::vector<LeadRow> rows = {
        {"a plate with four holes",
         {rectangle(0, 0, 100, 60), rectangle(10, 10, 10, 10), rectangle(30, 10, 10, 10), rectangle(60, 30, 10, 10),
          rectangle(80, 40, 10, 10)},
         {false, true, true, true, true},
         leads(3),
         5,
         0},
        {"the same with arc leads",
         {rectangle(0, 0, 100, 60), rectangle(10, 10, 10, 10), rectangle(30, 10, 10, 10), rectangle(60, 30, 10, 10),
          rectangle(80, 40, 10, 10)},
         {false, true, true, true, true},
         leads(3, LeadShape::Arc),
         5,
         0},
        // The facing edges come first, so the first place tried points each lead at the other plate.
        {"a plate and a hole drawn clockwise",
         {clockwise(0, 0, 100, 60), clockwise(10, 10, 30, 10)},
         {false, true},
         leads(3, LeadShape::Arc),
         2,
         0},
        {"two plates closer than the lead",
         {rectangle(0, 0, 100, 60, 2), rectangle(0, 61, 100, 60)},
         {false, false},
         leads(5),
         2,
         0},
        {"two plates closer than an arc lead",
         {rectangle(0, 0, 100, 60, 2), rectangle(0, 61, 100, 60)},
         {false, false},
         leads(5, LeadShape::Arc),
         2,
         0},
        {"a hole near the plate's edge",
         {rectangle(0, 0, 100, 60), rectangle(45, 0.5, 10, 10)},
         {false, true},
         leads(3),
         2,
         0},
        {"a circle beside a plate and one in it",
         {rectangle(0, 0, 100, 60), {circle(120, 30, 10)}, {circle(50, 30, 10)}},
         {false, false, true},
         leads(3, LeadShape::Arc),
         3,
         0},
        {"an island in a hole with no room around it",
         {rectangle(0, 0, 100, 60), rectangle(20, 20, 20, 20), rectangle(20.1, 20.1, 19.8, 19.8)},
         {false, true, false},
         leads(3),
         1,
         2},
    };
    for (const LeadRow& row : rows) {
        SCOPED_TRACE(row.name);
        const Planned planned = planWith(row.contours, row.options);
        EXPECT_EQ(brokenInvariant(planned.plan, kTolerance), "");
        EXPECT_EQ(planned.result.contoursWithLead, row.withLead);
        EXPECT_EQ(planned.result.contoursWithoutLead, row.withoutLead);
        std::vector<Contour> contours;
        for (const Lines& contour : row.contours)
            contours.push_back(piecesOf(contour));
        int leadsSeen = 0;
        for (const Lines& run : runsOf(planned.plan)) {
            const Point pierce = cutStart(cutOf(run.front()));
            if (contourAt(pierce, contours) >= 0)
                continue; // no lead: the cut starts on its contour
            ++leadsSeen;
            const int own = contourAt(cutEnd(cutOf(run.front())), contours);
            ASSERT_GE(own, 0) << run.front();
            EXPECT_EQ(insideContour(pierce, contours[static_cast<std::size_t>(own)]),
                      row.holes[static_cast<std::size_t>(own)])
                << run.front();
            const std::vector<Point> samples = samplesOf(run.front());
            for (std::size_t other = 0; other < contours.size(); ++other) {
                if (static_cast<int>(other) == own)
                    continue;
                const bool pierceInside = insideContour(pierce, contours[other]);
                for (const Point& sample : samples) {
                    ASSERT_GT(distanceToContour(sample, contours[other]), kTolerance) << run.front();
                    ASSERT_EQ(insideContour(sample, contours[other]), pierceInside) << run.front();
                }
            }
        }
        EXPECT_EQ(leadsSeen, row.withLead);
    }
}

// The run whose first cut ends on the contour: the one its lead leads to.
const Lines& runLeadingTo(const std::vector<Lines>& runs, const Lines& contour)
{
    const Contour pieces = piecesOf(contour);
    for (const Lines& run : runs) {
        if (distanceToContour(cutEnd(cutOf(run.front())), pieces) <= kTolerance)
            return run;
    }
    ADD_FAILURE() << "no run leads to " << contour.front();
    return runs.front();
}

// A record's fields as written, read from the right as every field.
Lines fields(std::string record)
{
    if (isReversed(record))
        record.resize(record.size() - 2);
    record = record.substr(record.find(' ') + 1);
    Lines out;
    std::size_t from = 0;
    for (std::size_t comma; (comma = record.find(',', from)) != std::string::npos; from = comma + 1)
        out.push_back(record.substr(from, comma - from));
    out.push_back(record.substr(from));
    return out;
}

// The texts of the point where a record's cut starts, and where it ends.
std::pair<std::string, std::string> startTexts(const std::string& record)
{
    const Lines f = fields(record);
    const bool reversed = isReversed(record);
    if (selectionKind(record) == RecordKind::Arc)
        return reversed ? std::pair{f[7], f[8]} : std::pair{f[5], f[6]};
    return reversed ? std::pair{f[2], f[3]} : std::pair{f[0], f[1]};
}

std::pair<std::string, std::string> endTexts(const std::string& record)
{
    const Lines f = fields(record);
    const bool reversed = isReversed(record);
    if (selectionKind(record) == RecordKind::Arc)
        return reversed ? std::pair{f[5], f[6]} : std::pair{f[7], f[8]};
    return reversed ? std::pair{f[0], f[1]} : std::pair{f[2], f[3]};
}

double cutLengthOf(const Lines& records)
{
    double length = 0;
    for (const std::string& record : records)
        length += cutLength(cutOf(record));
    return length;
}

void expectNear(Point actual, Point expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
}

struct StartRow {
    const char* name;
    Lines contour;
    Point start;      // hundredths
    double perimeter; // hundredths
};

// The contour starts at the middle of its longest line, or of its longest arc where it has none; the two
// parts of the split record meet on one text, as do the lead and the contour, and nothing of it is lost.
TEST(Leads, TheStartSplitsTheLongestPieceAndTheContourClosesOnTheSplitText)
{
    const std::vector<StartRow> rows = {
        {"a plate", rectangle(0, 0, 100, 60), {5000, 0}, 32000},
        {"a triangle whose longest edge comes last",
         {line(0, 0, 30, 0), line(30, 0, 30, 40), line(30, 40, 0, 0)},
         {1500, 2000},
         12000},
        {"a hole inside a plate", rectangle(10, 10, 30, 10), {2500, 1000}, 8000},
        {"a round of two arcs, the longer split in its middle",
         {arc(0, 0, 10, 0, 270), arc(0, 0, 10, 270, 360)},
         {1000 * std::cos(0.75 * std::numbers::pi), 1000 * std::sin(0.75 * std::numbers::pi)},
         2000 * std::numbers::pi},
    };
    for (const StartRow& row : rows) {
        SCOPED_TRACE(row.name);
        const Planned planned = planWith({rectangle(-50, -50, 200, 200), row.contour}, leads(2));
        const std::vector<Lines> runs = runsOf(planned.plan);
        ASSERT_EQ(runs.size(), 2u);
        const Lines& run = runLeadingTo(runs, row.contour);
        ASSERT_EQ(run.size(), row.contour.size() + 2) << "a lead and one record more than drawn";
        expectNear(cutEnd(cutOf(run.front())), row.start);
        EXPECT_EQ(endTexts(run.front()), startTexts(run[1]));
        EXPECT_EQ(endTexts(run.back()), startTexts(run[1])) << "closed on the split point's text";
        EXPECT_NEAR(cutLengthOf(Lines(run.begin() + 1, run.end())), row.perimeter, 1e-6);
    }
}

TEST(Leads, HolesNarrowerThanTwiceTheLeadArePiercedAtTheirMiddleWithAStraightLead)
{
    const std::vector<std::pair<Lines, Point>> holes = {
        {rectangle(20, 20, 4, 4), {2200, 2200}},
        {rectangle(20, 20, 5, 30), {2250, 3500}},
        {{circle(30, 30, 2.5)}, {3000, 3000}},
    };
    for (const auto& [hole, middle] : holes) {
        SCOPED_TRACE(hole.front());
        const Planned planned = planWith({rectangle(0, 0, 100, 60), hole}, leads(3, LeadShape::Arc));
        EXPECT_EQ(planned.result.contoursWithLead, 2);
        const std::vector<Lines> runs = runsOf(planned.plan);
        const Lines& run = runLeadingTo(runs, hole);
        ASSERT_EQ(selectionKind(run.front()), RecordKind::Line) << run.front();
        expectNear(cutStart(cutOf(run.front())), middle);
        EXPECT_EQ(endTexts(run.front()), startTexts(run[1]));
    }
}

struct FinishRow {
    const char* name;
    LeadShape shape;
    Point pierce; // hundredths
    Point leftAt; // where the lead-out ends
    double leadsLength;
};

// A plate alone, cut counter-clockwise from the middle of its bottom edge at (50, 0): off the part is below.
// The overcut cuts 2 more along the bottom edge, then the lead-out of 4 leaves downwards.
TEST(Leads, AnOvercutCutsTheFirstStretchAgainAndTheLeadOutLeavesFromItsEnd)
{
    const double quarter = std::numbers::pi / 2;
    const std::vector<FinishRow> rows = {
        {"straight", LeadShape::Line, {5000, -300}, {5200, -400}, 300 + 400},
        {"on quarter circles", LeadShape::Arc, {4700, -300}, {5600, -400}, (300 + 400) * quarter},
    };
    for (const FinishRow& row : rows) {
        SCOPED_TRACE(row.name);
        AdvancedOptions options = leads(3, row.shape);
        options.overcut = 2;
        options.leadOut = 4;
        const Planned planned = planWith({rectangle(0, 0, 100, 60)}, options);
        EXPECT_EQ(brokenInvariant(planned.plan, kTolerance), "");
        const std::vector<Lines> runs = runsOf(planned.plan);
        ASSERT_EQ(runs.size(), 1u);
        const Lines& run = runs.front();
        ASSERT_EQ(run.size(), 1 + 5 + 1 + 1u) << "lead-in, the split plate, the overcut, the lead-out";
        expectNear(cutStart(cutOf(run.front())), row.pierce);
        const std::string& overcut = run[6];
        EXPECT_EQ(startTexts(overcut), startTexts(run[1])) << "the overcut starts where the contour did";
        expectNear(cutEnd(cutOf(overcut)), {5200, 0});
        EXPECT_EQ(endTexts(overcut), startTexts(run.back()));
        expectNear(cutEnd(cutOf(run.back())), row.leftAt);
        EXPECT_NEAR(cutLengthOf(run), 32000 + 200 + row.leadsLength, 1e-6);
    }
}

TEST(Leads, AnOvercutOrALeadOutWithoutALeadInChangesNothing)
{
    AdvancedOptions options;
    options.overcut = 2;
    options.leadOut = 4;
    const std::vector<Lines> drawing = {rectangle(0, 0, 100, 60), rectangle(10, 10, 10, 10), {circle(50, 30, 5)}};
    EXPECT_EQ(planWith(drawing, options).plan, planWith(drawing, AdvancedOptions{}).plan);
}

// A start chosen on a contour (as the preview's click leaves it) is where the lead meets it; one that lies on
// no contour changes nothing.
TEST(Leads, AChosenStartOnAContourIsWhereItsLeadMeetsIt)
{
    const std::vector<Lines> drawing = {rectangle(0, 0, 100, 60), {circle(30, 30, 5)}};
    struct Row {
        const char* name;
        Point chosen;  // hundredths
        Lines contour; // the contour it lies on
        Point meets;   // where the lead ends
        Point pierce;  // and where it starts
    };
    const std::vector<Row> rows = {
        {"the plate's right edge", {10000, 3000}, drawing[0], {10000, 3000}, {10300, 3000}},
        {"near the plate's top edge", {2500, 6000.5}, drawing[0], {2500, 6000}, {2500, 6300}},
        {"a corner of the plate", {10000, 6000}, drawing[0], {10000, 6000}, {10000, 6300}},
        {"the bottom of the hole", {3000, 2500}, drawing[1], {3000, 2500}, {3000, 2800}},
        {"on nothing", {5000, 3000}, drawing[0], {5000, 0}, {5000, -300}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Planned planned = planWith(drawing, leads(3), {row.chosen});
        EXPECT_EQ(brokenInvariant(planned.plan, kTolerance), "");
        EXPECT_EQ(planned.result.contoursWithLead, 2);
        const std::vector<Lines> runs = runsOf(planned.plan);
        const Lines& run = runLeadingTo(runs, row.contour);
        expectNear(cutEnd(cutOf(run.front())), row.meets);
        expectNear(cutStart(cutOf(run.front())), row.pierce);
        EXPECT_EQ(endTexts(run.back()), startTexts(run[1]));
    }
}

// The upload plans again with nothing new before it emits: a plan with leads must come out as it was.
TEST(Leads, APassWithNothingNewLeavesAPlanWithLeadsAsItWas)
{
    // Leads alone, and on contours offset by a kerf of 1 and turned with outlines clockwise.
    for (const bool shaped : {false, true}) {
        SCOPED_TRACE(shaped);
        SharedState state;
        state.Options = leads(3, LeadShape::Arc);
        state.Options.overcut = 1;
        state.Options.kerf = shaped;
        state.Options.kerfWidth = 1;
        state.Options.direction = shaped ? CutDirection::OuterClockwise : CutDirection::AsDrawn;
        for (const Lines& contour : {rectangle(0, 0, 100, 60), Lines{circle(30, 30, 5)}, rectangle(60, 20, 2, 2)}) {
            for (const std::string& record : contour)
                state.List1.append(record);
        }
        extendPlan(state);
        const Lines plan = state.List6.lines();
        ASSERT_EQ(runsOf(plan).size(), 3u);
        state.List1.clear();
        const PassResult again = extendPlan(state);
        EXPECT_EQ(state.List6.lines(), plan);
        EXPECT_EQ(again.contoursWithLead + again.contoursWithoutLead, 0);
    }
}

struct ShapedRow {
    const char* name;
    double kerf; // drawing units, 0 for none
    CutDirection direction;
    LeadShape shape;
};

AdvancedOptions shapedLeads(const ShapedRow& row)
{
    AdvancedOptions options = leads(3, row.shape);
    options.kerf = row.kerf > 0;
    if (options.kerf)
        options.kerfWidth = row.kerf;
    options.direction = row.direction;
    return options;
}

// The drawn contour a cut contour was made from: the one its start lies nearest.
std::size_t drawnOf(const Lines& cut, const std::vector<Contour>& drawn)
{
    const Point start = cutStart(cutOf(cut.front()));
    std::size_t nearest = 0;
    for (std::size_t k = 1; k < drawn.size(); ++k) {
        if (distanceToContour(start, drawn[k]) < distanceToContour(start, drawn[nearest]))
            nearest = k;
    }
    return nearest;
}

std::vector<ContourRecord> contourRecordsOf(const Lines& records)
{
    std::vector<ContourRecord> read;
    for (const std::string& record : records)
        read.push_back(ContourRecord::read(record));
    return read;
}

// A cut contour as chords of its records, so that a point on the line between an arc's ends, as the middle
// of a circle cut in two halves is, still counts as inside it.
Contour chordsOf(const Lines& records)
{
    Contour chords;
    for (const std::string& record : records) {
        const std::vector<Point> samples = samplesOf(record);
        for (std::size_t k = 1; k < samples.size(); ++k)
            chords.push_back(Line{samples[k - 1], samples[k]});
    }
    return chords;
}

// The run whose lead ends on the offset of a drawn contour: `offset` (hundredths) from it.
const Lines& runCutFrom(const std::vector<Lines>& runs, const Lines& contour, double offset)
{
    const Contour pieces = piecesOf(contour);
    for (const Lines& run : runs) {
        if (std::abs(distanceToContour(cutEnd(cutOf(run.front())), pieces) - offset) <= 1e-4)
            return run;
    }
    ADD_FAILURE() << "no run leads to the offset of " << contour.front();
    return runs.front();
}

// With the kerf or a direction, each lead is laid on the contour as it is cut: it joins the offset contour
// on its start's texts, pierces off the offset part, and keeps clear of every other contour, drawn or cut.
TEST(Leads, LeadsOnShapedContoursPierceOffTheOffsetPartAndCrossNothing)
{
    const std::vector<Lines> drawnPlate = {rectangle(0, 0, 100, 60), rectangle(10, 10, 10, 10), {circle(60, 30, 5)}};
    const std::vector<bool> holes = {false, true, true};
    const std::vector<ShapedRow> rows = {
        {"kerf 1, straight leads", 1, CutDirection::AsDrawn, LeadShape::Line},
        {"kerf 1, arc leads", 1, CutDirection::AsDrawn, LeadShape::Arc},
        {"outlines clockwise, no kerf", 0, CutDirection::OuterClockwise, LeadShape::Line},
        {"kerf 1, outlines counter-clockwise, arc leads", 1, CutDirection::OuterCounterClockwise, LeadShape::Arc},
        {"kerf 1, outlines clockwise, arc leads", 1, CutDirection::OuterClockwise, LeadShape::Arc},
    };
    std::vector<Contour> drawn;
    for (const Lines& contour : drawnPlate)
        drawn.push_back(piecesOf(contour));
    for (const ShapedRow& row : rows) {
        SCOPED_TRACE(row.name);
        const Planned planned = planWith(drawnPlate, shapedLeads(row));
        EXPECT_EQ(brokenInvariant(planned.plan, kTolerance), "");
        EXPECT_EQ(planned.result.contoursWithLead, 3);
        EXPECT_EQ(planned.result.contoursWithoutLead, 0);
        const std::vector<Lines> runs = runsOf(planned.plan);
        ASSERT_EQ(runs.size(), 3u);
        std::vector<Contour> cut;
        std::vector<std::size_t> owners;
        for (const Lines& run : runs) {
            cut.push_back(chordsOf(Lines(run.begin() + 1, run.end())));
            owners.push_back(drawnOf(Lines(run.begin() + 1, run.end()), drawn));
        }
        for (std::size_t k = 0; k < runs.size(); ++k) {
            const Lines& run = runs[k];
            const Lines contour(run.begin() + 1, run.end());
            SCOPED_TRACE(contour.front());
            const std::size_t own = owners[k];
            EXPECT_EQ(endTexts(run.front()), startTexts(contour.front()));
            EXPECT_EQ(endTexts(contour.back()), startTexts(contour.front()));
            for (const std::string& record : contour) {
                for (const Point& sample : samplesOf(record))
                    ASSERT_NEAR(distanceToContour(sample, drawn[own]), row.kerf * kUnit / 2, 1e-4) << record;
            }
            if (row.direction != CutDirection::AsDrawn) {
                const bool clockwise = holes[own] != (row.direction == CutDirection::OuterClockwise);
                EXPECT_EQ(turning(contourRecordsOf(contour)) < 0, clockwise);
            }
            const Point pierce = cutStart(cutOf(run.front()));
            EXPECT_EQ(insideContour(pierce, cut[k]), holes[own]);
            EXPECT_EQ(insideContour(pierce, drawn[own]), holes[own]);
            for (const Point& sample : samplesOf(run.front())) {
                for (std::size_t other = 0; other < runs.size(); ++other) {
                    if (other == k)
                        continue;
                    for (const Contour* near : {&cut[other], &drawn[owners[other]]}) {
                        ASSERT_GT(distanceToContour(sample, *near), kTolerance) << run.front();
                        ASSERT_EQ(insideContour(sample, *near), insideContour(pierce, *near)) << run.front();
                    }
                }
            }
        }
    }
}

// Narrowness is judged on the hole as it is cut: holes of 6.5 leave room for a lead of 3 as drawn, but not
// once the kerf of 1 takes half a unit off each side, so they are pierced at their middle, straight. A hole
// the kerf leaves nothing of gets no lead and no cut.
TEST(Leads, HolesTheKerfNarrowsBelowTwiceTheLeadArePiercedAtTheirMiddle)
{
    const std::vector<Lines> drawnPlate = {
        rectangle(0, 0, 100, 60), rectangle(20, 20, 6.5, 6.5), {circle(60, 30, 3.25)}, {circle(80, 40, 0.4)}};
    const std::vector<std::pair<Lines, Point>> middles = {{drawnPlate[1], {2325, 2325}}, {drawnPlate[2], {6000, 3000}}};
    for (const CutDirection direction :
         {CutDirection::AsDrawn, CutDirection::OuterClockwise, CutDirection::OuterCounterClockwise}) {
        SCOPED_TRACE(static_cast<int>(direction));
        const Planned planned = planWith(drawnPlate, shapedLeads({"", 1, direction, LeadShape::Arc}));
        EXPECT_EQ(brokenInvariant(planned.plan, kTolerance), "");
        EXPECT_EQ(planned.result.contoursWithLead, 3);
        ASSERT_EQ(planned.result.kerf.vanished.size(), 1u);
        expectNear(planned.result.kerf.vanished[0].position, {8000, 4000});
        const std::vector<Lines> runs = runsOf(planned.plan);
        ASSERT_EQ(runs.size(), 3u);
        for (const auto& [hole, middle] : middles) {
            SCOPED_TRACE(hole.front());
            const Lines& run = runCutFrom(runs, hole, 50);
            ASSERT_EQ(selectionKind(run.front()), RecordKind::Line) << run.front();
            expectNear(cutStart(cutOf(run.front())), middle);
            EXPECT_EQ(endTexts(run.front()), startTexts(run[1]));
        }
    }
}

// The preview chooses a start on the plan's cuts, which with the kerf are the offset contours: a start
// chosen there is where the lead meets the offset contour, as the plan is made again.
TEST(Leads, AChosenStartOnAnOffsetContourIsWhereItsLeadMeetsIt)
{
    const std::vector<Lines> drawing = {rectangle(0, 0, 100, 60), {circle(30, 30, 5)}};
    struct Row {
        const char* name;
        Point chosen; // hundredths, on the offset contour
        Lines contour;
        Point pierce;
    };
    const std::vector<Row> rows = {
        {"the offset plate's right edge", {10050, 3000}, drawing[0], {10350, 3000}},
        {"the offset hole's bottom", {3000, 2550}, drawing[1], {3000, 2850}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Planned planned =
            planWith(drawing, shapedLeads({"", 1, CutDirection::AsDrawn, LeadShape::Line}), {row.chosen});
        EXPECT_EQ(brokenInvariant(planned.plan, kTolerance), "");
        EXPECT_EQ(planned.result.contoursWithLead, 2);
        const std::vector<Lines> runs = runsOf(planned.plan);
        const Lines& run = runCutFrom(runs, row.contour, 50);
        expectNear(cutEnd(cutOf(run.front())), row.chosen);
        expectNear(cutStart(cutOf(run.front())), row.pierce);
        EXPECT_EQ(endTexts(run.back()), startTexts(run[1]));
    }
}

// Two cuts are the same when every number of them is: the contour's records are to cut exactly what their
// texts say.
void expectSameCut(const Cut& made, const Cut& read, const std::string& text)
{
    ASSERT_EQ(made.index(), read.index()) << text;
    if (const ArcCut* arc = std::get_if<ArcCut>(&made)) {
        const ArcCut& other = std::get<ArcCut>(read);
        const std::vector<double> numbers = {arc->arc.centre.x,     arc->arc.centre.y,       arc->arc.radius,
                                             arc->arc.startAngle,   arc->arc.endAngle,       arc->arc.atEndAngle.x,
                                             arc->arc.atEndAngle.y, arc->arc.atStartAngle.x, arc->arc.atStartAngle.y};
        const std::vector<double> expected = {
            other.arc.centre.x,     other.arc.centre.y,       other.arc.radius,
            other.arc.startAngle,   other.arc.endAngle,       other.arc.atEndAngle.x,
            other.arc.atEndAngle.y, other.arc.atStartAngle.x, other.arc.atStartAngle.y};
        EXPECT_EQ(numbers, expected) << text;
        EXPECT_EQ(arc->reversed, other.reversed) << text;
        return;
    }
    const LineCut& line = std::get<LineCut>(made);
    const LineCut& other = std::get<LineCut>(read);
    EXPECT_EQ((std::vector<double>{line.line.start.x, line.line.start.y, line.line.end.x, line.line.end.y}),
              (std::vector<double>{other.line.start.x, other.line.start.y, other.line.end.x, other.line.end.y}))
        << text;
    EXPECT_EQ(line.reversed, other.reversed) << text;
}

// A contour's records are made without reading their texts again: each must cut what its text reads as,
// however the drawn record was written.
TEST(Leads, EveryContourRecordCutsWhatItsTextReadsAs)
{
    const Lines circles = {
        circle(10, 20, 5),     "CIRCLE -1.5E+03,2.25E-02,7.125",
        "CIRCLE  100,200,50",  // two blanks after the kind word
        "CIRCLE 100,200,50,B", // a reversal mark on a circle
        "CIRCLE 1,2,3,4",      // one field more than a circle has: its centre field holds a comma
        "CIRCLE 5,6",          // a field too few
        "CIRCLE 12.5x,3,2",    // a field with more than its number
    };
    for (const std::string& record : circles) {
        for (const ContourRecord& half : circleRecords(record))
            expectSameCut(half.cut, ContourRecord::read(half.text).cut, record + " -> " + half.text);
    }

    // A closed chain of a line, an arc cut reversed and a line whose pool record carries a mark of its own.
    const Lines pool = {line(0, 0, 10, 0), arc(10, 5, 5, 270, 90), "LINE 1E+03,1000,0,0,B"};
    const Chain chain = {{0, false}, {1, true}, {2, false}, {2, true}};
    std::vector<Segment> segments;
    for (const ChainLink& link : chain)
        segments.push_back(readSegment(pool[static_cast<std::size_t>(link.record)]));
    const std::vector<ContourRecord> records = chainRecords(pool, chain, segments);
    ASSERT_EQ(records.size(), chain.size());
    for (const ContourRecord& record : records)
        expectSameCut(record.cut, ContourRecord::read(record.text).cut, record.text);
}

TEST(Leads, ACirclesHalvesCopyItsFieldsAndWriteItsTopAndBottom)
{
    struct Case {
        const char* circle;
        const char* down;
        const char* up;
    };
    const Case cases[] = {
        {"CIRCLE 1000,2500,400", "ARC 1000,2500,400,-90,90,1000,2900,1000,2100",
         "ARC 1000,2500,400,90,270,1000,2100,1000,2900"},
        {"CIRCLE  100,200,50", "ARC  100,200,50,-90,90, 100,250, 100,150", "ARC  100,200,50,90,270, 100,150, 100,250"},
        {"CIRCLE 100,200,50,B", "ARC 100,200,50,-90,90,100,250,100,150", "ARC 100,200,50,90,270,100,150,100,250"},
        {"CIRCLE 5,6", "ARC ,,6,-90,90,,6,,-6", "ARC ,,6,90,270,,-6,,6"},
        {"CIRCLE 1,,3", "ARC 1,,3,-90,90,1,3,1,-3", "ARC 1,,3,90,270,1,-3,1,3"},
    };
    for (const Case& test : cases) {
        const std::vector<ContourRecord> halves = circleRecords(test.circle);
        ASSERT_EQ(halves.size(), 2u) << test.circle;
        EXPECT_EQ(halves[0].text, test.down) << test.circle;
        EXPECT_EQ(halves[1].text, test.up) << test.circle;
    }
}

// A start that finds no room for its lead gives the contour back for the next place: as it was, record by
// record, wherever the start lay and whether it split a record or not.
TEST(Leads, AContourStartedAndGivenBackIsAsItWas)
{
    const Lines drawn = {line(0, 0, 40, 0), line(40, 0, 40, 20), arc(30, 20, 10, 0, 180) + ",B", line(20, 20, 0, 20),
                         line(0, 20, 0, 0)};
    const std::vector<StartPlace> places = {{0, 0}, {0, 0.5}, {2, 0.25}, {4, 0}, {4, 0.75}};
    for (const StartPlace& place : places) {
        const std::string name = "record " + std::to_string(place.record) + " at " + std::to_string(place.fraction);
        StartedContour started = startAt(contourRecordsOf(drawn), place);
        EXPECT_EQ(started.records.size(), drawn.size() + (place.fraction > 0 ? 1 : 0)) << name;
        const std::vector<ContourRecord> back = unstarted(std::move(started));
        ASSERT_EQ(back.size(), drawn.size()) << name;
        for (std::size_t k = 0; k < drawn.size(); ++k) {
            EXPECT_EQ(back[k].text, drawn[k]) << name;
            expectSameCut(back[k].cut, ContourRecord::read(drawn[k]).cut, name);
        }
    }
}

// Started where its records lie, a contour is cut record by record as the turned list cuts it, with the same
// start, and its overcut runs over the same records.
TEST(Leads, AContourStartedInPlaceIsCutAsTheTurnedListIs)
{
    const Lines drawn = {line(0, 0, 40, 0), line(40, 0, 40, 20), arc(30, 20, 10, 0, 180) + ",B", line(20, 20, 0, 20),
                         line(0, 20, 0, 0)};
    const std::vector<StartPlace> places = {{0, 0}, {0, 0.5}, {2, 0.25}, {4, 0}, {4, 0.75}};
    for (const StartPlace& place : places) {
        const std::string name = "record " + std::to_string(place.record) + " at " + std::to_string(place.fraction);
        const std::vector<ContourRecord> records = contourRecordsOf(drawn);
        NumberMemo numbers;
        const ContourStart inPlace = startOn(records, place, numbers);
        const StartedContour turned = startAt(contourRecordsOf(drawn), place);
        EXPECT_EQ(inPlace.start.x, turned.start.x) << name;
        EXPECT_EQ(inPlace.start.y, turned.start.y) << name;
        ASSERT_EQ(cutCount(records, inPlace), turned.records.size()) << name;
        for (std::size_t k = 0; k < turned.records.size(); ++k) {
            EXPECT_EQ(cutRecord(records, inPlace, k).text, turned.records[k].text) << name << " record " << k;
            expectSameCut(cutRecord(records, inPlace, k).cut, turned.records[k].cut, name);
        }
        for (const double overcut : {0.0, 500.0, 4500.0}) {
            CutEnd inPlaceEnd{inPlace.start, inPlace.direction};
            CutEnd turnedEnd{turned.start, turned.direction};
            const std::vector<ContourRecord> again = overcutRecords(records, inPlace, overcut, inPlaceEnd, numbers);
            const std::vector<ContourRecord> expected = overcutRecords(turned, overcut, turnedEnd);
            ASSERT_EQ(again.size(), expected.size()) << name << " overcut " << overcut;
            for (std::size_t k = 0; k < again.size(); ++k)
                EXPECT_EQ(again[k].text, expected[k].text) << name << " overcut " << overcut;
            EXPECT_EQ(inPlaceEnd.at.x, turnedEnd.at.x) << name << " overcut " << overcut;
            EXPECT_EQ(inPlaceEnd.at.y, turnedEnd.at.y) << name << " overcut " << overcut;
        }
    }
}

// A record's start and end texts are the fields its cut starts and ends at, as written: an arc's forward cut
// runs from a51's point to a50's, a line's from its first point. The fields count from the right: a record
// short of fields gives those it lacks empty.
TEST(Leads, TheTextsOfACutsEndsAreThoseItsRecordHolds)
{
    struct Case {
        std::string text;
        bool arc;
        bool reversed;
        std::string start; // "x y"
        std::string end;
    };
    const std::vector<Case> cases = {
        {"ARC 0,0,100,0,90,0,100,100,0", true, false, "0 100", "100 0"},
        {"ARC 0,0,100,0,90,0,100,100,0,B", true, true, "100 0", "0 100"},
        {"ARC 1.5,-2,30,-90,90,1.5,28,1.5,-32", true, false, "1.5 28", "1.5 -32"},
        {"ARC 90,0,100,0", true, false, " 0", "100 0"},
        {"ARC 100,0,100,0,B", true, true, "100 0", " 0"},
        {"ARC 7", true, false, " ", " "},
        {"LINE 10,20,30,40", false, false, "10 20", "30 40"},
        {"LINE 10,20,30,40,B", false, true, "30 40", "10 20"},
        {"LINE -1E+05,2,3.25,-4", false, false, "-1E+05 2", "3.25 -4"},
    };
    for (const Case& test : cases) {
        ContourRecord record{test.text, LineCut{{}, test.reversed}};
        if (test.arc)
            record.cut = ArcCut{ArcRecord{}, test.reversed};
        const PointText start = startText(record);
        const PointText end = endText(record);
        EXPECT_EQ(start.x + " " + start.y, test.start) << test.text;
        EXPECT_EQ(end.x + " " + end.y, test.end) << test.text;
    }
}

// The mark told from a record's last two characters is the reading rules' mark, whatever stands before it.
TEST(Leads, TheReversalMarkIsToldAsTheReadingRulesTellIt)
{
    const std::vector<std::string> records = {
        "LINE 1,2,3,4,B", "LINE 1,2,3,4",   "LINE 1,2,3,4B", "LINE 1,2,3,4,b", "LINE 1,2,3,4,BB", ",B", "B", "", ",,B",
        "ARC B",          "LINE 1,2,3,4, B"};
    for (const std::string& record : records)
        EXPECT_EQ(endsReversed(record), isReversed(record)) << record;
}

} // namespace
} // namespace dxfcut
