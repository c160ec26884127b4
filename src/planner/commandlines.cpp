// The controller's command lines as the planner writes them: fixed texts and the line builders.
#include "commandlines.h"

#include "numbertext.h"

namespace dxfcut {

std::string positionXLine(double x)
{
    return "XMA " + numberText(x);
}

std::string positionYLine(double y)
{
    return "YMA " + numberText(y);
}

namespace {

// A move's word, its point "x,y" and, for an arc, ",radius" (the comma even when the radius text is empty).
// The emission writes one of these for every cut, so the numbers go into a stack buffer and the line is
// sized once, not grown piece by piece.
std::string moveLine(std::string_view word, double x, double y, const std::string_view* radiusText = nullptr)
{
    char point[2 * kNumberTextRoom];
    std::size_t length = writeNumberText(x, point);
    point[length++] = ',';
    length += writeNumberText(y, point + length);
    std::string line;
    line.reserve(word.size() + length + (radiusText ? 1 + radiusText->size() : 0));
    line.append(word).append(point, length);
    if (radiusText)
        line.append(",").append(*radiusText);
    return line;
}

} // namespace

std::string straightMoveLine(double x, double y)
{
    return moveLine("MA ", x, y);
}

std::string arcLine(ArcDirection direction, double x, double y, std::string_view radiusText)
{
    return moveLine(direction == ArcDirection::Clockwise ? "AAR " : "AAL ", x, y, &radiusText);
}

} // namespace dxfcut
