// Reading the controller program's head and tail templates, MAIN.txt and MAIN1.txt.
#include "templates.h"

#include "linereader.h"

namespace dxfcut {

std::optional<std::vector<std::string>> readTemplateLines(FileSystem& files, const std::string& path)
{
    auto stream = files.openRead(path);
    if (!stream)
        return std::nullopt;
    LineReader reader(*stream);
    std::vector<std::string> lines;
    std::string line;
    while (reader.next(line))
        lines.push_back(line);
    if (reader.failed())
        return std::nullopt;
    return lines;
}

} // namespace dxfcut
