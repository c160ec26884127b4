// Bytes of the controller's Big5 text written where only ASCII is safe: a UTF-8 file or a message.
#include "readablebytes.h"

namespace dxfcut {

std::string readableBytes(const std::string& bytes)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        if (value >= 0x20 && value < 0x7f && value != '\\') {
            text += byte;
            continue;
        }
        text += "\\x";
        text += kDigits[value >> 4];
        text += kDigits[value & 0x0f];
    }
    return text;
}

} // namespace dxfcut
