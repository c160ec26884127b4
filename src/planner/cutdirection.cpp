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
    // A cut reversed is the same record cut the other way: the cuts turn with their records.
    std::reverse(chain.cuts.begin(), chain.cuts.end());
    for (Cut& cut : chain.cuts) {
        if (LineCut* line = std::get_if<LineCut>(&cut))
            line->reversed = !line->reversed;
        else if (ArcCut* arc = std::get_if<ArcCut>(&cut))
            arc->reversed = !arc->reversed;
    }
}

Circle circleOf(const CutContour& contour)
{
    if (contour.cuts.size() == 1)
        return std::get<CircleCut>(contour.cuts.front()).circle;
    return readCircle(contour.records.front().text);
}

// A number text and the value it reads as, appended to a record's text.
double appendNumber(std::string& text, double value)
{
    char buffer[kNumberTextRoom];
    const WrittenNumber written = writeNumberTextAndValue(value, buffer);
    text.append(buffer, written.length);
    return written.value;
}

// Two arcs of half a turn, written clockwise and cut reversed: from the top down the left, then up the right.
void circleAsHalves(CutContour& contour, const Circle& circle)
{
    // "ARC cx,cy,r," and the two ends' texts, each number written once.
    std::string arc = "ARC ";
    Arc half;
    half.centre.x = appendNumber(arc, circle.centre.x);
    arc.push_back(',');
    half.centre.y = appendNumber(arc, circle.centre.y);
    arc.push_back(',');
    half.radius = appendNumber(arc, circle.radius);
    arc.push_back(',');
    std::string top;
    std::string bottom;
    const double x = appendNumber(top, circle.centre.x);
    bottom = top;
    top.push_back(',');
    bottom.push_back(',');
    const Point topPoint{x, appendNumber(top, circle.centre.y + circle.radius)};
    const Point bottomPoint{x, appendNumber(bottom, circle.centre.y - circle.radius)};
    contour.kind = FigureKind::ClosedChain;
    contour.records = {{arc + "90,270," + bottom + "," + top, true}, {arc + "270,90," + top + "," + bottom, true}};
    half.startAngle = 90;
    half.endAngle = 270;
    const ArcRecord left{half, bottomPoint, topPoint};
    half.startAngle = 270;
    half.endAngle = 90;
    const ArcRecord right{half, topPoint, bottomPoint};
    contour.cuts = {ArcCut{left, true}, ArcCut{right, true}};
}

} // namespace

void orientContour(CutContour& contour, CutDirection direction)
{
    if (direction == CutDirection::AsDrawn)
        return;
    const bool clockwise = wantsClockwise(contour, direction);
    if (contour.kind == FigureKind::Circle) {
        const Circle circle = circleOf(contour);
        if (!clockwise && circle.radius > 0)
            circleAsHalves(contour, circle);
    } else if (contour.kind == FigureKind::ClosedChain) {
        double area = contour.turn;
        if (contour.turn == 0)
            area = contour.cuts.size() == contour.records.size() ? twiceSignedArea(contour.cuts)
                                                                 : twiceSignedArea(cutsOf(contour));
        if (area != 0 && (area < 0) != clockwise) {
            reverseChain(contour);
            contour.turn = area < 0 ? 1 : -1;
        }
    }
}

} // namespace dxfcut
