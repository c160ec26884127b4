// The port field of the upload window (RS232-COM): a port number or a device path, turned into a device.
#include "portfield.h"

#include "fieldnumbers.h"
#include "numbertext.h"

#include <cmath>

namespace dxfcut {
namespace {

// Half to even, without touching the floating-point environment's rounding mode.
double roundHalfToEven(double value)
{
    const double below = std::floor(value);
    const double fraction = value - below;
    if (fraction < 0.5)
        return below;
    if (fraction > 0.5)
        return below + 1;
    return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

} // namespace

std::optional<std::string> portDevice(std::string_view fieldText, PortNaming naming)
{
    if (!fieldText.empty() && fieldText.front() == '/')
        return std::string(fieldText);
    if (!isWholeNumber(fieldText))
        return std::nullopt;
    const double rounded = roundHalfToEven(textToNumber(fieldText));
    if (!(rounded >= 1 && rounded <= kHighestPortNumber))
        return std::nullopt;
    const int number = static_cast<int>(rounded);
    if (naming == PortNaming::Windows)
        return "COM" + std::to_string(number);
    return "/dev/ttyS" + std::to_string(number - 1);
}

} // namespace dxfcut
