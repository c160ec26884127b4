// Lead-in, lead-out and overcut lengths as they are typed and kept in dxfcut.ini, and the lead's shape.
#pragma once

#include "advancedoptions.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dxfcut {

// A length in drawing units from a text that is a number as a whole (blanks around it allowed), above 0 and
// at most kLargestLead; nullopt otherwise (a NaN, an infinity, 0 or a negative number among them).
std::optional<double> readLeadLength(std::string_view text);
// The shortest text that reads back as the same length; "0" for a length that is off.
std::string leadLengthText(double length);
// The range as a message names it: "above 0 and at most 1000".
std::string leadLengthRange();

// "line" or "arc", as dxfcut.ini and the command line write a lead's shape.
std::optional<LeadShape> readLeadShape(std::string_view text);
const char* leadShapeText(LeadShape shape);

// The lead keys of dxfcut.ini: each one read into `options`, or, when it cannot be taken, listed as
// "key=text" in `rejected` with its default kept. A length of "0" is off.
struct LeadKey {
    const char* key;
    double AdvancedOptions::*length; // nullptr for the shape
};
inline constexpr LeadKey kLeadKeys[] = {{"lead_in", &AdvancedOptions::leadIn},
                                        {"lead_type", nullptr},
                                        {"lead_out", &AdvancedOptions::leadOut},
                                        {"overcut", &AdvancedOptions::overcut}};
bool readLeadKey(const LeadKey& key, const std::string& text, AdvancedOptions& options);
std::string leadKeyText(const LeadKey& key, const AdvancedOptions& options);

} // namespace dxfcut
