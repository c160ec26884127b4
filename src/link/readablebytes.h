// Bytes of the controller's Big5 text written where only ASCII is safe: a UTF-8 file or a message.
#pragma once

#include <string>

namespace dxfcut {

// Printable ASCII as it stands; every other byte (Big5, control bytes, a line end) as "\xNN", upper-case
// hex, so that the text stays one line and no byte is lost or mistaken.
std::string readableBytes(const std::string& bytes);

} // namespace dxfcut
