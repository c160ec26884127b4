// How record values (hundredths of a drawing unit) become the numbers of command lines (drawing units).
#include "commandnumbers.h"

#include "numbertext.h"

namespace dxfcut {

// Every number goes through its rounded text and back, so the controller gets exactly the value the
// text shows and not the unrounded double behind it.
double commandCoordinate(double hundredths, int axisFactor)
{
    return axisFactor * textToNumber(ROUND(hundredths, 0)) / 100;
}

double arcRadius(double hundredths)
{
    return textToNumber(ROUND(hundredths, 2)) / 100;
}

std::string circleRadiusText(double hundredths)
{
    return ROUND(hundredths / 100, 2);
}

double circleCentreCoordinate(double hundredths)
{
    return textToNumber(ROUND(hundredths, 0)) / 100;
}

} // namespace dxfcut
