// How record values (hundredths of a drawing unit) become the numbers of command lines (drawing units).
#include "commandnumbers.h"

#include "numbertext.h"

#include <cmath>
#include <optional>

namespace dxfcut {
namespace {

// Below 1e13 a value's 15-digit text lies within 0.005 of it, and the text of a whole number below 1e13
// is the number itself, so the text rounds on the same side as the value whenever its fraction is more than
// 0.01 from a half: then the rounding is the value's own, half away from zero, with no text. A fraction of
// exactly a half is written exactly too (at most 14 digits), and the tie goes away from zero. The fraction
// is exact (a value and its whole part share their binary exponent or the whole part is 0).
std::optional<double> roundedAwayFromTie(double hundredths, double whole)
{
    if (!(std::fabs(hundredths) < 1e13))
        return std::nullopt;
    const double fraction = std::fabs(hundredths - whole);
    if (fraction != 0.5 && std::fabs(fraction - 0.5) <= 0.01)
        return std::nullopt;
    const double rounded = fraction < 0.5 ? whole : whole + (hundredths < 0 ? -1.0 : 1.0);
    return rounded == 0 ? 0.0 : rounded;
}

// A record value rounded to a whole hundredth through its text, as the controller will read it. A whole
// value below 1e15 has at most 15 digits, so its 15-digit text is exact and reads back as the same double:
// most coordinates are whole hundredths, and they skip the text. Zero of either sign reads back as +0.
double wholeHundredths(double hundredths)
{
    const double whole = std::trunc(hundredths);
    if (hundredths == whole && std::fabs(hundredths) < 1e15)
        return hundredths == 0 ? 0.0 : hundredths;
    if (const std::optional<double> rounded = roundedAwayFromTie(hundredths, whole))
        return *rounded;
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
