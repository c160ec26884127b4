// Real drawings written by other programs: our reader finds every LINE, ARC and CIRCLE they hold.
#include "dxfreader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

namespace dxfcut {
namespace {

struct CorpusDrawing {
    const char* file;
    int lines;
    int arcs;
    int circles;
};

// The entities at the top level of each drawing's ENTITIES section, as count_entities.py (beside the
// drawings) counts them with its own pair reader: `python3 count_entities.py --json .`
// A table in columns, kept as laid out by hand.
// clang-format off
const CorpusDrawing kCorpus[] = {
    {"bjdxf--Ceco.NET-Architecture-Tm-53.dxf",                             628,   9,  18},
    {"bjdxf--floorplan.dxf",                                               624,  20,   9},
    {"bjdxf--issue42.dxf",                                                  10,   6,   7},
    {"bjdxf--openscad_export.dxf",                                         452,   0,   0},
    {"bjdxf--squareandcircle.dxf",                                           0,   0,   1},
    {"crkbd--case_crkbd.dxf",                                                1,   0,  78},
    {"crkbd--crkbd-Edge.Cuts.dxf",                                        2222,   0,   0},
    {"crkbd--plates_mini_top-bottom.dxf",                                    0,   0,   0},
    {"ezdxf--AC1003_LINE_Example.dxf",                                      13,   9,   0},
    {"ezdxf--Leica_Disto_S910.dxf",                                         10,   0,   0},
    {"ezdxf--R12_with_trash_beyond_EOF.dxf",                                 0,   0,   1},
    {"ezdxf--duplicate_handles.dxf",                                       111,   0,   0},
    {"ezdxf--empty_handles.dxf",                                             8,   0,   0},
    {"ezdxf--forms.dxf",                                                     0,   0,   5},
    {"ezdxf--issue1106.dxf",                                                 5,   2,   3},
    {"ezdxf--recover01.dxf",                                              1441,   0,   0},
    {"ezdxf--transform_hatch_pattern.dxf",                                   0,   0,   0},
    {"lcad--doors_d2.dxf",                                                  36,   2,   0},
    {"lcad--ed128.dxf",                                                      5,   3,   0},
    {"lcad--ed135.dxf",                                                     39,   0,   0},
    {"lcad--kin110.dxf",                                                    52,   0,   0},
    {"lcad--t-part.dxf",                                                    24,  15,   0},
    {"lcad--tux.dxf",                                                        0,  87,   0},
    {"netdxf--sample.dxf",                                                  16,   2,   3},
    {"oscad--example009.dxf",                                               26,  24,  12},
    {"oscad--far-out-shape.dxf",                                             0,   0,   0},
    {"oscad--multiple-layers.dxf",                                          10,   0,   1},
    {"oscad--nothing-decimal-comma-separated.dxf",                           4,   0,   0},
    {"pd2g--2916.1P.dxf",                                                   49,  11,   7},
    {"pd2g--8999.08P.dxf",                                                  31,  24,   2},
    {"plasma--1.dxf",                                                        6,   2,   1},
    {"plasma--132_2000.dxf",                                                26,   4,   4},
    {"plasma--132_R14.dxf",                                                 26,   4,   4},
    {"plasma--1997_simplified.dxf",                                        454,   0,   0},
    {"plasma--2010-06-13_test.dxf",                                          0,   0,   0},
    {"plasma--AFluegel_Rippen_b2_0201.dxf",                                144,  72,   5},
    {"plasma--ATT00079.dxf",                                               174, 180,  57},
    {"plasma--BreakExample_Circle.dxf",                                     36,   0,   1},
    {"plasma--DEMO.dxf",                                                    73,   5,   7},
    {"plasma--Drawing2.dxf",                                                 0,   0,   0},
    {"plasma--Inkspace_dxf_export_kreis_splines.dxf",                        1,   0,   0},
    {"plasma--J_test.dxf",                                                   4,   0,   0},
    {"plasma--Lueftergitter_R14.dxf",                                        0,   0,   0},
    {"plasma--Stir_1.dxf",                                                  28,  40,   5},
    {"plasma--Teile.dxf",                                                  148, 152,   0},
    {"plasma--UAP_212718.dxf",                                            1450, 207,  24},
    {"plasma--fc_mounting.dxf",                                              0,   0,   8},
    {"plasma--fc_mounting_R12.dxf",                                          0,   0,   8},
    {"plasma--problem_with_arc_and_problem_with_G41-G42_auto_switch.dxf",   87,  54,   0},
    {"plasma--problem_with_arc_in_block.dxf",                                0,   0,   0},
    {"plasma--pumpenteile.dxf",                                             48,  18,  48},
    {"plasma--vdr_Fraeskontur_Fraesermitte.dxf",                          2809,   0,   0},
    {"prusa--MK3-front-plate.dxf",                                         552,   0,   0},
    {"prusa--MK3v8b.dxf",                                                  184,  12,  71},
    {"redox--RedoxRev2Top_2d.dxf",                                         144,   7,   5},
    {"voron--250_Deck_Panel.dxf",                                            0,   0,   1},
    {"voron--VORON_Design_-_2.4Build_Plate_250mm.dxf",                      43,   2,  10},
};
// clang-format on

// The one binary drawing: no text reader can take it, and ours must say so rather than read nothing.
constexpr const char* kBinaryDrawing = "ezdxf--bin_dxf_r12.dxf";

std::string corpusPath(const std::string& file)
{
    return std::string(DXFCUT_CORPUS_DIR) + "/" + file;
}

ReadReport readCorpusDrawing(const std::string& file, WorkingList& records)
{
    std::ifstream drawing(corpusPath(file), std::ios::binary);
    EXPECT_TRUE(drawing.is_open()) << corpusPath(file);
    return readDrawing(drawing, 100, 100, records);
}

int countOf(const std::map<std::string, int>& counts, const std::string& kind)
{
    const auto found = counts.find(kind);
    return found == counts.end() ? 0 : found->second;
}

TEST(Corpus, EveryLineArcAndCircleOfEveryDrawingIsRead)
{
    for (const CorpusDrawing& row : kCorpus) {
        SCOPED_TRACE(row.file);
        WorkingList records("List1");
        const ReadReport report = readCorpusDrawing(row.file, records);
        EXPECT_FALSE(report.failed) << report.failure;
        // The script counts every entity of the kind; those of a layout or tilted out of the plane are passed
        // over under their kind and where they lie, and make no record.
        const auto counted = [&report](const std::string& kind) {
            return countOf(report.read, kind) + countOf(report.passedOver, kind + " (paper space)") +
                   countOf(report.passedOver, kind + " (tilted)");
        };
        EXPECT_EQ(counted("LINE"), row.lines);
        EXPECT_EQ(counted("ARC"), row.arcs);
        EXPECT_EQ(counted("CIRCLE"), row.circles);
        EXPECT_EQ(records.count(),
                  countOf(report.read, "LINE") + countOf(report.read, "ARC") + countOf(report.read, "CIRCLE"));
    }
}

TEST(Corpus, TheBinaryDrawingFailsOnItsFirstLine)
{
    WorkingList records("List1");
    const ReadReport report = readCorpusDrawing(kBinaryDrawing, records);
    EXPECT_TRUE(report.failed);
    EXPECT_EQ(report.failureLine, 1);
    EXPECT_EQ(records.count(), 0);
}

TEST(Corpus, WholeNumbersThatLookLikeCodesKeepTheirPlace)
{
    // ed128 writes whole values without decimals ("10", "40", "21"); every record must carry the
    // drawing's own values. Worked out from its pairs: arc centre (0, 40) radius 10 from 0 to 180
    // degrees, so the end point (at 180) is (-10, 40) and the start point (at 0) is (10, 40), times 100.
    WorkingList records("List1");
    const ReadReport report = readCorpusDrawing("lcad--ed128.dxf", records);
    ASSERT_FALSE(report.failed) << report.failure;
    const std::vector<std::string> expected = {
        "0 ARC 0,4000,1000,0,180,-1000,4000,1000,4000",
        "0 LINE -1000,4000,1000,4000",
        "0 ARC 0,2000,1000,180,0,1000,2000,-1000,2000",
        "0 ARC 0,2000,1000,180,0,1000,2000,-1000,2000",
        "0 LINE -1000,2000,-1000,4000",
        "0 LINE 1000,4000,1000,2000",
        "0 LINE 0,1000,0,0",
        "0 LINE 0,5000,0,6000",
    };
    EXPECT_EQ(records.lines(), expected);
}

TEST(Corpus, TheTableCoversEveryDrawingOfTheFolder)
{
    std::set<std::string> listed = {kBinaryDrawing};
    for (const CorpusDrawing& row : kCorpus)
        listed.insert(row.file);
    std::set<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(DXFCUT_CORPUS_DIR))
        if (entry.path().extension() == ".dxf")
            found.insert(entry.path().filename().string());
    EXPECT_EQ(found, listed);
}

} // namespace
} // namespace dxfcut
