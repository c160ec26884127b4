// The upload window's settings logic without widgets: its fields, its two axis boxes and their handlers.
#include "uploadform.h"

#include "numbertext.h"
#include "planpass.h"
#include "speedfield.h"

#include <cstddef>

namespace dxfcut {
namespace {

std::int16_t& axisFactor(SharedState& state, int index)
{
    return index == 0 ? state.XDirection : state.YDirection;
}

std::size_t axisEntry(int index)
{
    return static_cast<std::size_t>(index) + 1;
}

} // namespace

void Check1_Click(UploadForm& form, SharedState& state, int index)
{
    const bool ticked = form.Check1.at(static_cast<std::size_t>(index));
    axisFactor(state, index) = ticked ? -1 : 1;
    form.setupValues[axisEntry(index)] = ticked ? "-1" : "1";
    // The same plan emitted with other signs has as many lines as before, so this cannot fill a list.
    emitPlan(state);
}

void Form_Load(UploadForm& form, SharedState& state, FileSystem& files, const std::string& settingsFolder)
{
    form.setupValues = LoadSettings(files, settingsFolder);
    const SetupValues& values = form.setupValues;
    form.Text3 = values[0];
    form.Text1 = {values[3], values[7], values[5]};
    form.Text2 = {values[4], values[8], values[6]};
    for (int index = 0; index < 2; ++index) {
        const bool ticked = textToNumber(values[axisEntry(index)]) != 1;
        form.Check1[static_cast<std::size_t>(index)] = ticked;
        if (ticked)
            Check1_Click(form, state, index);
        else
            axisFactor(state, index) = 1; // the entry stays as read: "1.0" is saved back as "1.0"
    }
    emitPlan(state);
}

SetupValues settingsToSave(const UploadForm& form)
{
    const SetupValues& values = form.setupValues;
    return {form.Text3,    values[1],     values[2],     form.Text1[0], form.Text2[0],
            form.Text1[2], form.Text2[2], form.Text1[1], form.Text2[1]};
}

bool Command3_Click(const UploadForm& form, FileSystem& files, MessageBox& messages, const std::string& settingsFolder)
{
    // A speed saved as it is would be refused by every upload after it.
    if (!isLowSpeed(form.Text2[0])) {
        messages.show(badLowSpeedMessage(form.Text2[0]), MessageButtons::Ok, kMessageTitle);
        return false;
    }
    const SettingsSaveResult result = SaveSettings(files, settingsFolder, settingsToSave(form));
    if (!result.saved)
        messages.show(result.failure, MessageButtons::Ok, kMessageTitle);
    return result.saved;
}

} // namespace dxfcut
