// What the 進階設定 window does apart from its widgets: the form's texts to options, loading and saving.
#include "advancedform.h"

#include <iterator>

namespace dxfcut {

AdvancedForm formOf(const AdvancedOptions& options)
{
    AdvancedForm form{options.polylines, options.blocks, options.shortestTravel, options.insideFirst,
                      toleranceText(options.tolerance)};
    form.toMillimetres = options.toMillimetres;
    form.removeDuplicates = options.removeDuplicates;
    form.curves = options.curves;
    form.curveTolerance = options.curveTolerance;
    form.kerf = options.kerf;
    form.kerfWidthText = toleranceText(options.kerfWidth);
    form.direction = static_cast<int>(options.direction);
    form.leads = leadFieldsOf(options);
    return form;
}

namespace {

// The kerf's part of the form into `options`; false, after the message, when its width will not do.
bool takeKerf(const AdvancedForm& form, MessageBox& messages, const AdvancedOptions& earlier, AdvancedOptions& options)
{
    const std::optional<double> width = readKerfWidth(form.kerfWidthText);
    if (!width && form.kerf) {
        messages.show("切縫寬度須為 " + toleranceText(kSmallestKerf) + " 到 " + toleranceText(kLargestKerf) +
                          " 之間的數字,「" + form.kerfWidthText + "」不是",
                      MessageButtons::Ok, kMessageTitle);
        return false;
    }
    options.kerf = form.kerf;
    options.kerfWidth = width.value_or(earlier.kerfWidth);
    const int choices = static_cast<int>(std::size(kDirectionChoices));
    options.direction = static_cast<CutDirection>(form.direction >= 0 && form.direction < choices ? form.direction : 0);
    return true;
}

} // namespace

std::optional<AdvancedOptions> checkForm(const AdvancedForm& form, MessageBox& messages, const AdvancedOptions& earlier)
{
    const std::optional<double> tolerance = readTolerance(form.toleranceText);
    if (!tolerance) {
        messages.show("端點公差須為 " + toleranceText(kSmallestTolerance) + " 到 " + toleranceText(kLargestTolerance) +
                          " 之間的數字,「" + form.toleranceText + "」不是",
                      MessageButtons::Ok, kMessageTitle);
        return std::nullopt;
    }
    AdvancedOptions options;
    options.polylines = form.polylines;
    options.blocks = form.blocks;
    options.shortestTravel = form.shortestTravel;
    options.insideFirst = form.insideFirst;
    options.tolerance = *tolerance;
    options.toMillimetres = form.toMillimetres;
    options.removeDuplicates = form.removeDuplicates;
    options.curves = form.curves;
    options.curveTolerance = form.curveTolerance;
    if (!takeKerf(form, messages, earlier, options))
        return std::nullopt;
    if (!checkLeadFields(form.leads, options, messages))
        return std::nullopt;
    return options;
}

AdvancedOptions loadAdvancedOptions(OptionsStore& store, MessageBox& messages)
{
    const OptionsLoad load = loadOptions(store);
    if (!load.rejected.empty()) {
        std::string entries;
        for (const std::string& entry : load.rejected)
            entries += (entries.empty() ? "" : "、") + entry;
        messages.show(store.location() + " 中的設定 " + entries + " 無法使用,已改用預設值", MessageButtons::Ok,
                      kMessageTitle);
    }
    return load.options;
}

bool saveAdvancedOptions(OptionsStore& store, const AdvancedOptions& options, MessageBox& messages)
{
    if (saveOptions(store, options))
        return true;
    messages.show("無法寫入 " + store.location() + ",這些進階設定只在這次執行中有效", MessageButtons::Ok,
                  kMessageTitle);
    return false;
}

} // namespace dxfcut
