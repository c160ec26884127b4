// A tail template for fixtures whose templates are not the point: it defines every label the generated
// lines call or jump to, so that the upload does not refuse the program for want of one.
#pragma once

#include <string>

namespace dxfcut::testing {

inline const std::string kLabelsTail = "$UP:\r\n$DOWN:\r\n$WAIT:\r\n$END:\r\n";

} // namespace dxfcut::testing
