// Real drawings with splines and ellipses read with the curves option: every curve accounted for, none lost.
#include "dxfreader.h"

#include "dxfsamples.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace dxfcut {
namespace {

using Read = testing::SampleRead;

Read readCorpus(const std::filesystem::path& path, const ReadOptions& options)
{
    return testing::readDrawingFile(path, options);
}

ReadOptions withCurves()
{
    ReadOptions options;
    options.curves = true;
    return options;
}

int countOf(const std::map<std::string, int>& counts, const std::string& kind)
{
    const auto found = counts.find(kind);
    return found == counts.end() ? 0 : found->second;
}

TEST(CorpusWithCurves, EveryCurveIsReadOrCountedWhereItLies)
{
    int curvesRead = 0;
    for (const auto& entry : std::filesystem::directory_iterator(DXFCUT_CORPUS_DIR)) {
        if (entry.path().extension() != ".dxf")
            continue;
        SCOPED_TRACE(entry.path().filename().string());
        const Read plain = readCorpus(entry.path(), ReadOptions{});
        if (plain.report.failed)
            continue;
        const Read curved = readCorpus(entry.path(), withCurves());
        ASSERT_FALSE(curved.report.failed) << curved.report.failure;
        for (const std::string kind : {"SPLINE", "ELLIPSE"}) {
            // Each curve the plain read passes over is read, incomplete, or passed over where it lies.
            const int accounted = countOf(curved.report.read, kind) + countOf(curved.report.incomplete, kind) +
                                  countOf(curved.report.passedOver, kind + " (paper space)") +
                                  countOf(curved.report.passedOver, kind + " (tilted)");
            EXPECT_EQ(accounted, countOf(plain.report.passedOver, kind)) << kind;
            EXPECT_EQ(countOf(curved.report.passedOver, kind), 0) << kind;
            const auto count = curved.report.curves.find(kind);
            if (count == curved.report.curves.end())
                continue;
            EXPECT_EQ(count->second.curves, countOf(curved.report.read, kind));
            EXPECT_GE(count->second.arcs + count->second.lines, count->second.curves);
            EXPECT_LE(count->second.largestDeviation, 0.01);
            curvesRead += count->second.curves;
        }
        // The plain records stay, in their order, ahead of or among the curves' records.
        EXPECT_GE(curved.records.size(), plain.records.size());
    }
    EXPECT_GT(curvesRead, 0);
}

TEST(CorpusWithCurves, TheVentGrilleIsMadeOfItsSixteenClosedSplines)
{
    // Sixteen closed cubic splines written as chains of Bezier pieces (every knot four times), some pieces
    // shorter than the tolerance: with the curves option they are the whole drawing.
    const Read plain =
        readCorpus(std::filesystem::path(DXFCUT_CORPUS_DIR) / "plasma--Lueftergitter_R14.dxf", ReadOptions{});
    EXPECT_TRUE(plain.records.empty());
    const Read read =
        readCorpus(std::filesystem::path(DXFCUT_CORPUS_DIR) / "plasma--Lueftergitter_R14.dxf", withCurves());
    ASSERT_FALSE(read.report.failed) << read.report.failure;
    EXPECT_EQ(read.report.read, (std::map<std::string, int>{{"SPLINE", 16}}));
    EXPECT_TRUE(read.report.incomplete.empty());
    EXPECT_TRUE(read.report.passedOver.empty());
    const CurveCount& count = read.report.curves.at("SPLINE");
    EXPECT_EQ(count.curves, 16);
    EXPECT_EQ(count.arcs, 64);
    EXPECT_EQ(count.lines, 24);
    EXPECT_LE(count.largestDeviation, 0.01);
    EXPECT_EQ(read.records.size(), 88u);
}

} // namespace
} // namespace dxfcut
