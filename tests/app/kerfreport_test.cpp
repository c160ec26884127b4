// The kerf compensation in the summary of `convert` and in the status bar: counts and what was left out.
#include "convert.h"
#include "kerfreport.h"

#include "fakes/fakefilesystem.h"
#include "fakes/templatelabels.h"

#include <gtest/gtest.h>

#include <sstream>

namespace dxfcut {
namespace {

// A square of 10 units, a hole of radius 0.05 in its middle and an open line beside it.
const char* const kPlate = "0\nSECTION\n2\nENTITIES\n"
                           "0\nLINE\n8\n0\n10\n0\n20\n0\n11\n10\n21\n0\n0\nLINE\n8\n0\n10\n10\n20\n0\n11\n10\n21\n10\n"
                           "0\nLINE\n8\n0\n10\n10\n20\n10\n11\n0\n21\n10\n0\nLINE\n8\n0\n10\n0\n20\n10\n11\n0\n21\n0\n"
                           "0\nCIRCLE\n8\n0\n10\n5\n20\n5\n40\n0.05\n"
                           "0\nLINE\n8\n0\n10\n20\n20\n0\n11\n30\n21\n0\n"
                           "0\nENDSEC\n0\nEOF\n";

struct Converted {
    std::string summary;
    std::string plan;
};

Converted convertWith(const AdvancedOptions& options)
{
    testing::FakeFileSystem files;
    files.files["part.dxf"] = kPlate;
    files.files["MAIN.txt"] = "HEAD\r\n";
    files.files["MAIN1.txt"] = "TAIL\r\n" + testing::kLabelsTail;
    JobRequest request;
    request.drawing = "part.dxf";
    request.options = options;
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(runConvert(request, files, out, err), kExitSuccess) << err.str();
    return {out.str(), files.files["LIST6.txt"]};
}

TEST(KerfReport, TheSummaryCountsTheOffsetsAndNamesWhatTheKerfLeftOut)
{
    AdvancedOptions options;
    options.kerf = true;
    options.kerfWidth = 0.2;
    const Converted run = convertWith(options);
    EXPECT_NE(run.summary.find("kerf:               1 contours offset, 1 open chains cut on their line, 1 left out\n"
                               "  a circle about (5, 5) leaves no room for the kerf: not cut\n"),
              std::string::npos)
        << run.summary;
    EXPECT_EQ(run.plan.find("CIRCLE"), std::string::npos) << run.plan;
    EXPECT_NE(run.plan.find("LINE 2000,0,3000,0"), std::string::npos) << run.plan;

    const Converted without = convertWith(AdvancedOptions{});
    EXPECT_EQ(without.summary.find("kerf"), std::string::npos) << without.summary;
    EXPECT_NE(without.plan.find("CIRCLE 500,500,5"), std::string::npos) << without.plan;
}

TEST(KerfReport, TheStatusBarSaysWhatWasOffsetAndWhereSomethingWasLeftOut)
{
    const struct {
        KerfFigures kerf;
        std::string text;
    } rows[] = {
        {{3, 0, {}, {}}, ";切縫補償 3 個輪廓"},
        {{1, 2, {}, {}}, ";切縫補償 1 個輪廓、2 條開放鏈沿線切割"},
        {{1, 0, {{FigureKind::Circle, {500, 250}}, {FigureKind::ClosedChain, {-1234.5, 0}}}, {}},
         ";切縫補償 1 個輪廓;2 個圖形容不下切縫,未切割:(5, 2.5)、(-12.345, 0)"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(kerfStatusText(row.kerf), row.text);
}

} // namespace
} // namespace dxfcut
