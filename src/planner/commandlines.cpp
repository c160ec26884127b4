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

std::string straightMoveLine(double x, double y)
{
    return "MA " + numberText(x) + "," + numberText(y);
}

std::string arcLine(ArcDirection direction, double x, double y, std::string_view radiusText)
{
    std::string line = direction == ArcDirection::Clockwise ? "AAR " : "AAL ";
    line.append(numberText(x)).append(",").append(numberText(y)).append(",").append(radiusText);
    return line;
}

} // namespace dxfcut
