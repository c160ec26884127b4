// The drawings read lately and the folder the file choice opens in, kept in dxfcut.ini between runs.
#pragma once

#include "filesystem.h"
#include "optionsstore.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace dxfcut {

// As many as the recent list keeps.
inline constexpr std::size_t kRecentDrawingCount = 8;

struct DrawingHistory {
    std::string lastFolder;          // where the last drawing was read from; empty: none yet
    std::vector<std::string> recent; // newest first, each once, at most kRecentDrawingCount
};

// The history under the keys last_folder and recent_1 ... recent_8; missing keys leave it empty.
DrawingHistory loadDrawingHistory(OptionsStore& store);
// Writes every key of the history, the unused recent ones empty, leaving the other keys of the file alone.
bool saveDrawingHistory(OptionsStore& store, const DrawingHistory& history);

// A drawing was read: its folder becomes the last folder and, when the read worked, it heads the recent
// list (moved up if it was on it, the oldest dropped past the limit).
void rememberDrawing(DrawingHistory& history, const std::string& path, bool readWorked);

// The recent drawings that are still regular files, in their order: the list the operator is offered.
std::vector<std::string> existingDrawings(const std::vector<std::string>& recent, FileSystem& files);

// The folder part of a path, without its last slash ("/" for a file at the root, "" without a folder).
std::string folderOf(const std::string& path);

// The first of the dropped paths whose name ends in .dxf (in any case); nullopt when there is none.
std::optional<std::string> droppedDrawing(const std::vector<std::string>& paths);

} // namespace dxfcut
