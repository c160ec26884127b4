// How record values (hundredths of a drawing unit) become the numbers of command lines (drawing units).
#include "commandnumbers.h"

#include "numbertext.h"

#include <cmath>

namespace dxfcut {
namespace {

// A record value rounded to a whole hundredth through its text, as the controller will read it. A whole
// value below 1e15 has at most 15 digits, so its 15-digit text is exact and reads back as the same double:
// most coordinates are whole hundredths, and they skip the text. Zero of either sign reads back as +0.
double wholeHundredths(double hundredths)
{
    if (hundredths == std::trunc(hundredths) && std::fabs(hundredths) < 1e15)
        return hundredths == 0 ? 0.0 : hundredths;
    return textToNumber(ROUND(hundredths, 0));
}

} // namespace

// Every number goes through its rounded text and back, so the controller gets exactly the value the
// text shows and not the unrounded double behind it.
double commandCoordinate(double hundredths, int axisFactor)
{
    return axisFactor * wholeHundredths(hundredths) / 100;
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
    return wholeHundredths(hundredths) / 100;
}

} // namespace dxfcut
