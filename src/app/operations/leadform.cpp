// The 引入線 box of 進階設定 apart from its widgets: the lengths as typed, to options and back.
#include "leadform.h"

#include "leadlengths.h"

#include <optional>

namespace dxfcut {
namespace {

std::string shown(double length)
{
    return length > 0 ? leadLengthText(length) : std::string();
}

// 0 for a field left empty or 0; nothing for any other text that is no length in the range.
std::optional<double> lengthOf(const std::string& text)
{
    if (text.find_first_not_of(' ') == std::string::npos || text == "0")
        return 0.0;
    return readLeadLength(text);
}

} // namespace

LeadFields leadFieldsOf(const AdvancedOptions& options)
{
    return {shown(options.leadIn), options.leadShape == LeadShape::Arc, shown(options.leadOut), shown(options.overcut)};
}

bool checkLeadFields(const LeadFields& fields, AdvancedOptions& options, MessageBox& messages)
{
    const std::pair<const char*, const std::string*> named[] = {
        {"引入線長度", &fields.leadInText}, {"引出線長度", &fields.leadOutText}, {"過切長度", &fields.overcutText}};
    double lengths[3] = {};
    for (std::size_t k = 0; k < 3; ++k) {
        const std::optional<double> length = lengthOf(*named[k].second);
        if (!length) {
            messages.show(std::string(named[k].first) + "須為大於 0、最多 " + leadLengthText(kLargestLead) +
                              " 的數字(留空為不用),「" + *named[k].second + "」不是",
                          MessageButtons::Ok, kMessageTitle);
            return false;
        }
        lengths[k] = *length;
    }
    options.leadIn = lengths[0];
    options.leadOut = lengths[1];
    options.overcut = lengths[2];
    options.leadShape = fields.arc ? LeadShape::Arc : LeadShape::Line;
    return true;
}

} // namespace dxfcut
