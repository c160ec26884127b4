// Writing the program's own text files (dumps, CSR.txt, LIST4.txt): one line each, ended by CR LF.
#include "textfiles.h"

#include "replacewhole.h"

#include <algorithm>

namespace dxfcut {

bool writeTextFile(FileSystem& files, const std::string& path, const std::vector<std::string>& lines,
                   std::string_view suffix)
{
    return replaceWhole(files, path, [&](OutputFile& file) {
        // One write per block of lines keeps a 32,767-line program to a few system calls. The lines are
        // copied into a buffer that holds a full block and one more line, since appending three pieces
        // to a string costs more than the copies themselves on lines of ten bytes.
        constexpr std::size_t kBlockBytes = 1 << 16;
        std::vector<char> block(kBlockBytes);
        std::size_t filled = 0;
        for (const std::string& line : lines) {
            const std::size_t needed = filled + line.size() + suffix.size() + 2;
            if (needed > block.size())
                block.resize(needed);
            char* at = block.data() + filled;
            at = std::copy(line.begin(), line.end(), at);
            at = std::copy(suffix.begin(), suffix.end(), at);
            *at++ = '\r';
            *at++ = '\n';
            filled = needed;
            if (filled >= kBlockBytes) {
                if (!file.write({block.data(), filled}))
                    return false;
                filled = 0;
            }
        }
        return filled == 0 || file.write({block.data(), filled});
    });
}

std::unique_ptr<FolderLock> holdOutputFolder(FileSystem& files, const std::string& folder)
{
    auto hold = files.lockFolder(folder);
    if (hold)
        files.removeLeftoverTemporaries(folder);
    return hold;
}

std::string folderBusyMessage(const std::string& folder)
{
    return "輸出資料夾正由另一個工作寫入中,請稍後再試:\n" + (folder.empty() ? std::string(".") : folder);
}

void DumpWriter::dump(std::string_view fileName, const std::vector<std::string>& lines)
{
    const std::string path = pathInFolder(m_folder, fileName);
    if (writeTextFile(m_files, path, lines))
        return;
    if (std::find(m_failedPaths.begin(), m_failedPaths.end(), path) == m_failedPaths.end())
        m_failedPaths.push_back(path);
}

std::string DumpWriter::failureMessage() const
{
    if (m_failedPaths.empty())
        return {};
    std::string text = "無法寫入記錄檔:";
    for (const std::string& path : m_failedPaths)
        text.append("\n").append(path);
    return text;
}

} // namespace dxfcut
