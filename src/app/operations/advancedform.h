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
inline constexpr const char* kCurvesOptionName = "讀取曲線";

// The names of the kerf's box and of the cut direction's choices, as the window shows them.
inline constexpr const char* kKerfOptionName = "切縫補償";
inline constexpr const char* kDirectionChoices[] = {"依圖面", "外側順時針、內側逆時針", "外側逆時針、內側順時針"};

// The window's fields: four boxes and the tolerance as typed, in drawing units; then the kerf's box, its
// width as typed, and the cut direction as the index of its choice in kDirectionChoices.
struct AdvancedForm {
    bool polylines = false;
    bool blocks = false;
    bool shortestTravel = false;
    bool insideFirst = false;
    std::string toleranceText;
    bool toMillimetres = false;
    bool removeDuplicates = false;
    bool curves = false;
    double curveTolerance = 0.01; // not in the window: kept as dxfcut.ini or the defaults give it
    bool kerf = false;
    std::string kerfWidthText = "0.2";
    int direction = 0;
    LeadFields leads{};
};

AdvancedForm formOf(const AdvancedOptions& options);

// The options the form holds; nullopt, after the message titled "訊息", when the tolerance is no number
// from 0.00001 to 0.1, the kerf is on and its width no number from 0.001 to 100, a lead's length is none
// above 0 and at most 1000. With the kerf off, a width that does not read leaves the one of `earlier`.
std::optional<AdvancedOptions> checkForm(const AdvancedForm& form, MessageBox& messages,
                                         const AdvancedOptions& earlier = {});

// At start-up: the options of the store, and one message naming the file and every entry that could not
// be taken (each keeps its default).
AdvancedOptions loadAdvancedOptions(OptionsStore& store, MessageBox& messages);

// The 確定 button: writes the options to the store; false, after a message naming the file, when that failed
// (the options then hold until the program ends).
bool saveAdvancedOptions(OptionsStore& store, const AdvancedOptions& options, MessageBox& messages);

} // namespace dxfcut
