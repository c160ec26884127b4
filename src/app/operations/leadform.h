// The 引入線 box of 進階設定 apart from its widgets: the lengths as typed, to options and back.
#pragma once

#include "advancedoptions.h"
#include "messagebox.h"

#include <string>

namespace dxfcut {

inline constexpr const char* kLeadsBoxName = "引入線";

// The box's fields as typed, in drawing units; an empty length, or 0, is off.
struct LeadFields {
    std::string leadInText;
    bool arc = false; // a quarter circle instead of a straight lead
    std::string leadOutText;
    std::string overcutText;
};

LeadFields leadFieldsOf(const AdvancedOptions& options);

// Takes the fields into `options`; false, after the message titled "訊息" naming the field and its range,
// when a length is no number above 0 and at most 1000 (options unchanged then).
bool checkLeadFields(const LeadFields& fields, AdvancedOptions& options, MessageBox& messages);

} // namespace dxfcut
