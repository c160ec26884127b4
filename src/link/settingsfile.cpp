// DATACAD.TXT, the upload window's nine settings lines, kept between runs in the current folder.
#include "settingsfile.h"

#include "fieldnumbers.h"
#include "linereader.h"
#include "textfiles.h"

#include <vector>

namespace dxfcut {

SetupValues defaultSetupValues()
{
    return {"1", "1", "1", "100", "1", "800", "100", "1", "1"};
}

SetupValues LoadSettings(FileSystem& files, const std::string& folder)
{
    SetupValues values = defaultSetupValues();
    const std::string path = pathInFolder(folder, kSettingsFileName);
    auto stream = files.isRegularFile(path) ? files.openRead(path) : nullptr;
    if (!stream)
        return values;

    LineReader reader(*stream);
    std::string line;
    for (std::size_t entry = 0; entry < values.size() && reader.next(line); ++entry) {
        // An axis line without a number would read as 0 and tick its box: the file did not ask for a
        // reversed axis, so the entry keeps its default "1".
        const bool axisEntry = entry == 1 || entry == 2;
        if (!axisEntry || hasLeadingNumber(line))
            values[entry] = line;
    }
    return values;
}

SettingsSaveResult SaveSettings(FileSystem& files, const std::string& folder, const SetupValues& values)
{
    const std::string path = pathInFolder(folder, kSettingsFileName);
    const std::vector<std::string> lines(values.begin(), values.end());
    files.removeLeftoverTemporaries(folder);
    if (writeTextFile(files, path, lines))
        return {};
    return {false, "無法儲存設定檔:\n" + path + "\n原來的設定檔沒有改變。"};
}

} // namespace dxfcut
