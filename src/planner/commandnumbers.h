// How record values (hundredths of a drawing unit) become the numbers of command lines (drawing units).
#pragma once

#include <string>

namespace dxfcut {

// A coordinate of a travel or a cut: the record value rounded to a whole hundredth, in drawing units,
// times the axis factor (1 or -1). 1234.5 hundredths with factor 1 give 12.35.
double commandCoordinate(double hundredths, int axisFactor);

// The radius of an arc segment: the record radius rounded to 0.01 hundredth, in drawing units, so an
// arc keeps up to four decimals (1234.5678 hundredths give 12.3457).
double arcRadius(double hundredths);

// A circle's radius text with exactly two decimals in drawing units: 500 hundredths give "5.00".
std::string circleRadiusText(double hundredths);

// A circle's centre coordinate rounded to a whole hundredth, in drawing units, before any axis factor:
// the quarter points and the travel to the top point are sums of it and the radius.
double circleCentreCoordinate(double hundredths);

} // namespace dxfcut
