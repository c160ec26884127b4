// Writing the program's own text files (dumps, CSR.txt, LIST4.txt): one line each, ended by CR LF.
#pragma once

#include "filesystem.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace dxfcut {

// Writes every line followed by `suffix` and CR LF, replacing the file whole (see replaceWhole): a write that
// fails leaves the old file as it was. False when the open, any write, the close or the rename failed.
bool writeTextFile(FileSystem& files, const std::string& path, const std::vector<std::string>& lines,
                   std::string_view suffix = {});

// Holds the output folder for one job's writing, so that two runs never mix their files in it, and clears
// the temporary files that killed runs left there; nullptr when another run holds it still after the wait.
std::unique_ptr<FolderLock> holdOutputFolder(FileSystem& files, const std::string& folder);

// The operator's message for an output folder that another run holds.
std::string folderBusyMessage(const std::string& folder);

// Collects the dump files (TRY1, LIST1, LIST6) that could not be written during one read or upload,
// so that the operator is told once, naming each file, and not once per planner pass.
class DumpWriter {
public:
    DumpWriter(FileSystem& files, std::string folder) : m_files(files), m_folder(std::move(folder)) {}

    void dump(std::string_view fileName, const std::vector<std::string>& lines);
    const std::vector<std::string>& failedPaths() const { return m_failedPaths; }
    // The message naming every file that failed, empty when all were written.
    std::string failureMessage() const;
    const std::string& folder() const { return m_folder; }

private:
    FileSystem& m_files;
    std::string m_folder;
    std::vector<std::string> m_failedPaths;
};

} // namespace dxfcut
