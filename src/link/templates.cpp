// Reading the controller program's head and tail templates, MAIN.txt and MAIN1.txt.
#include "templates.h"

#include "boundedstream.h"
#include "linereader.h"

namespace dxfcut {

std::optional<std::vector<std::string>> readTemplateLines(FileSystem& files, const std::string& path)
{
    auto opened = files.openRead(path);
    if (!opened)
        return std::nullopt;
    const auto stream = boundedStream(std::move(opened), kLargestTemplate);
    // A template is the operator's own text, not a drawing: a line of any length passes through whole.
    LineReader reader(*stream, LineReader::kAnyLength);
    std::vector<std::string> lines;
    std::string line;
    while (reader.next(line))
        lines.push_back(line);
    if (reader.failed())
        return std::nullopt;
    return lines;
}

} // namespace dxfcut
