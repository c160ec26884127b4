// The low speed field (低速度): which texts the controller may be given as #VL, and what the operator is told of the
// rest.
#pragma once

#include <string>
#include <string_view>

namespace dxfcut {

// True when the whole text, spaces around it allowed, reads as one finite number above 0: "60", " 60 ",
// "1e2", ".5". Not "0", "-5", "nan", "6O", "", "60" followed by a NUL, nor "1e400" (infinite) or "1e-400"
// (0 in a double). A text that passes goes out as it stands.
bool isLowSpeed(std::string_view fieldText);

// The refusal shown for a low speed that does not pass, quoting it; control bytes such as a NUL, which the
// operator could not see, are written as \xNN.
std::string badLowSpeedMessage(std::string_view fieldText);

} // namespace dxfcut
