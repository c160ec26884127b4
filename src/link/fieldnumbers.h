// Recognising numbers in the upload window's fields, by the same grammar textToNumber reads them with.
#pragma once

#include <string_view>

namespace dxfcut {

// True when textToNumber finds a number at the start of the text (after leading spaces), so that a
// result of 0 can be told from "no number at all". "-1x" has one, "x1" and "" have none.
bool hasLeadingNumber(std::string_view text);

// True when the whole text is one number, with only spaces around it: " 3 ", "2.5", "1e1"; not "3a", "".
bool isWholeNumber(std::string_view text);

} // namespace dxfcut
