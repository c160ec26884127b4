// Fuzzes DATACAD.TXT: any bytes load as the nine lines they hold, and save and load again unchanged.
#include "fakes/fakefilesystem.h"
#include "fieldnumbers.h"
#include "fuzzcheck.h"
#include "settingsfile.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using dxfcut::fuzz::require;
using dxfcut::fuzz::visible;

namespace {

// The file's lines, split again here: CR LF, a lone LF and a lone CR each end a line, and a file that
// ends with a line end has no empty line after it.
std::vector<std::string> linesOf(std::string_view bytes)
{
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        if (bytes[at] != '\r' && bytes[at] != '\n') {
            line.push_back(bytes[at]);
            continue;
        }
        if (bytes[at] == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n')
            ++at;
        lines.push_back(line);
        line.clear();
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

// What the file should load as: its first nine lines, the default where it has fewer, and "1" for an
// axis line (2 or 3) that holds no number.
dxfcut::SetupValues expectedValues(std::string_view bytes)
{
    dxfcut::SetupValues values = dxfcut::defaultSetupValues();
    const std::vector<std::string> lines = linesOf(bytes);
    for (std::size_t entry = 0; entry < values.size() && entry < lines.size(); ++entry) {
        const bool axisEntry = entry == 1 || entry == 2;
        if (!axisEntry || dxfcut::hasLeadingNumber(lines[entry]))
            values[entry] = lines[entry];
    }
    return values;
}

std::string shown(const dxfcut::SetupValues& values)
{
    std::string text;
    for (const std::string& value : values)
        text += visible(value) + " ";
    return text;
}

bool holdsLineEnd(const dxfcut::SetupValues& values)
{
    for (const std::string& value : values)
        if (value.find_first_of("\r\n") != std::string::npos)
            return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    dxfcut::testing::FakeFileSystem files;
    files.files[dxfcut::kSettingsFileName] = bytes;

    const dxfcut::SetupValues loaded = dxfcut::LoadSettings(files, "");
    require(loaded == expectedValues(bytes), "the file loads as its first nine lines",
            visible(bytes) + " loaded as " + shown(loaded) + " instead of " + shown(expectedValues(bytes)));
    if (holdsLineEnd(loaded))
        return 0;

    const dxfcut::SettingsSaveResult saved = dxfcut::SaveSettings(files, "", loaded);
    require(saved.saved, "saving to a working file system works", saved.failure);
    require(files.files.size() == 1, "a save leaves no temporary file behind", shown(loaded));
    const dxfcut::SetupValues reloaded = dxfcut::LoadSettings(files, "");
    require(reloaded == loaded, "what was loaded saves and loads again unchanged",
            shown(loaded) + " came back as " + shown(reloaded) + " from " +
                visible(files.files[dxfcut::kSettingsFileName]));
    return 0;
}
