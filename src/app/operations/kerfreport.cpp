// The kerf compensation in words: what was offset, what was cut on its line, and what the kerf left out.
#include "kerfreport.h"

#include "jobreport.h"
#include "segmentindex.h"

namespace dxfcut {
namespace {

// Where a contour lies, in drawing units as the reports write them.
std::string place(Point hundredths)
{
    return "(" + reportNumber(hundredths.x / kHundredthsPerUnit) + ", " +
           reportNumber(hundredths.y / kHundredthsPerUnit) + ")";
}

} // namespace

std::vector<std::string> kerfReportLines(const KerfFigures& kerf)
{
    std::vector<std::string> lines = {"kerf:               " + std::to_string(kerf.offset) + " contours offset, " +
                                      std::to_string(kerf.openChains) + " open chains cut on their line, " +
                                      std::to_string(kerf.vanished.size()) + " left out"};
    for (const VanishedContour& left : kerf.vanished) {
        const char* what = left.kind == FigureKind::Circle ? "a circle" : "a closed chain";
        lines.push_back("  " + std::string(what) + " about " + place(left.position) +
                        " leaves no room for the kerf: not cut");
    }
    return lines;
}

std::string kerfStatusText(const KerfFigures& kerf)
{
    std::string text = ";切縫補償 " + std::to_string(kerf.offset) + " 個輪廓";
    if (kerf.openChains > 0)
        text += "、" + std::to_string(kerf.openChains) + " 條開放鏈沿線切割";
    if (kerf.vanished.empty())
        return text;
    text += ";" + std::to_string(kerf.vanished.size()) + " 個圖形容不下切縫,未切割:";
    for (std::size_t k = 0; k < kerf.vanished.size(); ++k)
        text += (k > 0 ? "、" : "") + place(kerf.vanished[k].position);
    return text;
}

} // namespace dxfcut
