// The direction closed contours are cut in: outlines one way round and holes the other.
#include "cutdirection.h"

#include "numbertext.h"
#include "offsetcurve.h"

#include <algorithm>

namespace dxfcut {
namespace {

bool wantsClockwise(const CutContour& contour, CutDirection direction)
{
    const bool outline = contour.depth % 2 == 0;
    return outline == (direction == CutDirection::OuterClockwise);
}

void reverseChain(CutContour& chain)
{
    std::reverse(chain.records.begin(), chain.records.end());
    for (PlacedRecord& record : chain.records)
        record.reversed = !record.reversed;
    chain.cuts.clear();
}

// Two arcs of half a turn, written clockwise and cut reversed: from the top down the left, then up the right.
void circleAsHalves(CutContour& contour)
{
    const Circle circle = readCircle(contour.records.front().text);
    const std::string centre = numberText(circle.centre.x) + "," + numberText(circle.centre.y);
    const std::string top = numberText(circle.centre.x) + "," + numberText(circle.centre.y + circle.radius);
    const std::string bottom = numberText(circle.centre.x) + "," + numberText(circle.centre.y - circle.radius);
    const std::string arc = "ARC " + centre + "," + numberText(circle.radius) + ",";
    contour.kind = FigureKind::ClosedChain;
    contour.cuts.clear();
    contour.records = {{arc + "90,270," + bottom + "," + top, true}, {arc + "270,90," + top + "," + bottom, true}};
}

} // namespace

std::vector<CutContour> orientContours(std::vector<CutContour> contours, CutDirection direction)
{
    if (direction == CutDirection::AsDrawn)
        return contours;
    for (CutContour& contour : contours) {
        const bool clockwise = wantsClockwise(contour, direction);
        if (contour.kind == FigureKind::Circle) {
            if (!clockwise && readCircle(contour.records.front().text).radius > 0)
                circleAsHalves(contour);
        } else if (contour.kind == FigureKind::ClosedChain) {
            const double area = contour.turn != 0 ? contour.turn : twiceSignedArea(piecesOf(cutsOf(contour)));
            if (area != 0 && (area < 0) != clockwise) {
                reverseChain(contour);
                contour.turn = area < 0 ? 1 : -1;
            }
        }
    }
    return contours;
}

} // namespace dxfcut
