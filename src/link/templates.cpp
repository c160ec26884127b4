// Reading the controller program's head and tail templates, MAIN.txt and MAIN1.txt.
#include "templates.h"

#include "boundedstream.h"

namespace dxfcut {
namespace {

// The lines of a text, each without its end: CR LF, a lone LF and a lone CR each end a line.
std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

} // namespace

std::optional<std::vector<std::string>> readTemplateLines(FileSystem& files, const std::string& path)
{
    auto opened = files.openRead(path);
    if (!opened)
        return std::nullopt;
    const auto stream = boundedStream(std::move(opened), kLargestTemplate);
    // A template is the operator's own text, not a drawing: a line of any length passes through whole.
    std::string text;
    char block[1 << 16];
    while (stream->read(block, sizeof block) || stream->gcount() > 0)
        text.append(block, static_cast<std::size_t>(stream->gcount()));
    if (stream->bad())
        return std::nullopt;
    return splitLines(text);
}

} // namespace dxfcut
