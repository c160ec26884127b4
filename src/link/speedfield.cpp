// The low speed field (低速度): which texts the controller may be given as #VL, and what the operator is told of the
// rest.
#include "speedfield.h"

#include "fieldnumbers.h"
#include "numbertext.h"

#include <cmath>

namespace dxfcut {
namespace {

std::string visibleBytes(std::string_view text)
{
    static constexpr char kHexDigits[] = "0123456789ABCDEF";
    std::string shown;
    for (const char byte : text) {
        const auto code = static_cast<unsigned char>(byte);
        if (code >= 0x20 && code != 0x7F) {
            shown += byte;
            continue;
        }
        shown += "\\x";
        shown += kHexDigits[code >> 4];
        shown += kHexDigits[code & 0x0F];
    }
    return shown;
}

} // namespace

bool isLowSpeed(std::string_view fieldText)
{
    if (!isWholeNumber(fieldText))
        return false;
    const double speed = textToNumber(fieldText);
    return std::isfinite(speed) && speed > 0;
}

std::string badLowSpeedMessage(std::string_view fieldText)
{
    return "低速度必須是大於 0 的數字:「" + visibleBytes(fieldText) + "」";
}

} // namespace dxfcut
