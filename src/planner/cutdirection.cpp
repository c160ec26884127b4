// The direction closed contours are cut in: outlines one way round and holes the other.
#include "cutdirection.h"

#include "numbermemo.h"
#include "numbertext.h"
#include "offsetcurve.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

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

// A number text written once, with the value it reads as.
struct WrittenText {
    char text[kNumberTextRoom];
    WrittenNumber written;

    WrittenText(double value, NumberMemo& memo) : written(memo.write(value, text)) {}
    std::string_view view() const { return {text, written.length}; }
};

// "ARC cx,cy,r,a50,a51,xE,yE,xS,yS" from its fields' texts, in one string of the length it needs.
std::string halfArcText(std::initializer_list<std::string_view> fields)
{
    std::size_t length = 3;
    for (const std::string_view field : fields)
        length += field.size() + 1;
    std::string text;
    text.reserve(length);
    text.append("ARC");
    char separator = ' ';
    for (const std::string_view field : fields) {
        text.push_back(separator);
        text.append(field);
        separator = ',';
    }
    return text;
}

// Two arcs of half a turn, written clockwise and cut reversed: from the top down the left, then up the right.
void circleAsHalves(CutContour& contour, const Circle& circle, NumberMemo& memo)
{
    // Each number written once, the centre's x for the top and the bottom too.
    const WrittenText x(circle.centre.x, memo);
    const WrittenText y(circle.centre.y, memo);
    const WrittenText radius(circle.radius, memo);
    const WrittenText top(circle.centre.y + circle.radius, memo);
    const WrittenText bottom(circle.centre.y - circle.radius, memo);
    contour.kind = FigureKind::ClosedChain;
    contour.records.clear();
    contour.records.push_back(
        {halfArcText({x.view(), y.view(), radius.view(), "90", "270", x.view(), bottom.view(), x.view(), top.view()}),
         true});
    contour.records.push_back(
        {halfArcText({x.view(), y.view(), radius.view(), "270", "90", x.view(), top.view(), x.view(), bottom.view()}),
         true});
    const Point centre{x.written.value, y.written.value};
    const Point topPoint{x.written.value, top.written.value};
    const Point bottomPoint{x.written.value, bottom.written.value};
    const ArcRecord left{{centre, radius.written.value, 90, 270}, bottomPoint, topPoint};
    const ArcRecord right{{centre, radius.written.value, 270, 90}, topPoint, bottomPoint};
    contour.cuts.clear();
    contour.cuts.push_back(ArcCut{left, true});
    contour.cuts.push_back(ArcCut{right, true});
}

} // namespace

void orientContour(CutContour& contour, CutDirection direction, NumberMemo& memo)
{
    if (direction == CutDirection::AsDrawn)
        return;
    const bool clockwise = wantsClockwise(contour, direction);
    if (contour.kind == FigureKind::Circle) {
        const Circle circle = circleOf(contour);
        if (!clockwise && circle.radius > 0)
            circleAsHalves(contour, circle, memo);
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
