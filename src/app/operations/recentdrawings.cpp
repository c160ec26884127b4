// The drawings read lately and the folder the file choice opens in, kept in dxfcut.ini between runs.
#include "recentdrawings.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace dxfcut {
namespace {

const char* const kLastFolderKey = "last_folder";

std::string recentKey(std::size_t index)
{
    return "recent_" + std::to_string(index + 1);
}

// A name with something before ".dxf": "/p/.dxf" is a hidden file of no drawing's name.
bool endsWithDxf(const std::string& path)
{
    const std::string ending = ".dxf";
    const std::size_t slash = path.find_last_of('/');
    const std::size_t nameLength = slash == std::string::npos ? path.size() : path.size() - slash - 1;
    if (nameLength <= ending.size())
        return false;
    return std::equal(
        ending.begin(), ending.end(), path.end() - static_cast<std::ptrdiff_t>(ending.size()),
        [](char wanted, char given) { return wanted == std::tolower(static_cast<unsigned char>(given)); });
}

} // namespace

DrawingHistory loadDrawingHistory(OptionsStore& store)
{
    DrawingHistory history;
    history.lastFolder = store.value(kLastFolderKey).value_or("");
    for (std::size_t index = 0; index < kRecentDrawingCount; ++index) {
        const std::string path = store.value(recentKey(index)).value_or("");
        if (!path.empty() && std::find(history.recent.begin(), history.recent.end(), path) == history.recent.end())
            history.recent.push_back(path);
    }
    return history;
}

bool saveDrawingHistory(OptionsStore& store, const DrawingHistory& history)
{
    std::vector<std::pair<std::string, std::string>> entries{{kLastFolderKey, history.lastFolder}};
    for (std::size_t index = 0; index < kRecentDrawingCount; ++index)
        entries.emplace_back(recentKey(index), index < history.recent.size() ? history.recent[index] : "");
    return store.write(entries);
}

void rememberDrawing(DrawingHistory& history, const std::string& path, bool readWorked)
{
    history.lastFolder = folderOf(path);
    if (!readWorked)
        return;
    std::vector<std::string>& recent = history.recent;
    recent.erase(std::remove(recent.begin(), recent.end(), path), recent.end());
    recent.insert(recent.begin(), path);
    if (recent.size() > kRecentDrawingCount)
        recent.resize(kRecentDrawingCount);
}

std::vector<std::string> existingDrawings(const std::vector<std::string>& recent, FileSystem& files)
{
    std::vector<std::string> existing;
    for (const std::string& path : recent)
        if (files.isRegularFile(path))
            existing.push_back(path);
    return existing;
}

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return "";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::optional<std::string> droppedDrawing(const std::vector<std::string>& paths)
{
    for (const std::string& path : paths)
        if (endsWithDxf(path))
            return path;
    return std::nullopt;
}

} // namespace dxfcut
