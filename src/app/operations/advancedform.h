// What the 進階設定 window does apart from its widgets: the form's texts to options, loading and saving.
#pragma once

#include "advancedoptions.h"
#include "leadform.h"
#include "messagebox.h"
#include "optionsfile.h"

#include <optional>
#include <string>

namespace dxfcut {

// The names of the options that read more of a drawing, as the window's boxes show them.
inline constexpr const char* kPolylinesOptionName = "讀取聚合線";
inline constexpr const char* kBlocksOptionName = "放置圖塊";
inline constexpr const char* kToMillimetresOptionName = "換算為公釐";
inline constexpr const char* kRemoveDuplicatesOptionName = "移除重複線段";

// The window's fields: four boxes and the tolerance as typed, in drawing units.
struct AdvancedForm {
    bool polylines = false;
    bool blocks = false;
    bool shortestTravel = false;
    bool insideFirst = false;
    std::string toleranceText;
    bool toMillimetres = false;
    bool removeDuplicates = false;
    LeadFields leads{};
};

AdvancedForm formOf(const AdvancedOptions& options);

// The options the form holds; nullopt, after the message titled "訊息", when the tolerance is no number
// from 0.00001 to 0.1, or a lead's length is none above 0 and at most 1000.
std::optional<AdvancedOptions> checkForm(const AdvancedForm& form, MessageBox& messages);

// At start-up: the options of the store, and one message naming the file and every entry that could not
// be taken (each keeps its default).
AdvancedOptions loadAdvancedOptions(OptionsStore& store, MessageBox& messages);

// The 確定 button: writes the options to the store; false, after a message naming the file, when that failed
// (the options then hold until the program ends).
bool saveAdvancedOptions(OptionsStore& store, const AdvancedOptions& options, MessageBox& messages);

} // namespace dxfcut
