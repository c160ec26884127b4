// Whether the templates define every label the assembled program calls or jumps to, before the controller
// is touched: a controller stops at a CALL or JP whose label it cannot find.
#include "templatecheck.h"

#include "readablebytes.h"

#include <algorithm>
#include <set>
#include <string_view>

namespace dxfcut {
namespace {

// Bytes that end a label's name. None of them is a Big5 trail byte (those are 0x40 and above), so a
// Chinese name such as $鑽 never ends inside a character, and a keyword is never found inside one.
bool endsName(char byte)
{
    return byte == ';' || byte == ':' || byte == ',' || byte == ' ' || byte == '\t';
}

bool isBlank(char byte)
{
    return byte == ' ' || byte == '\t';
}

// The name from `start` (its '$') to the first byte that ends it.
std::string nameAt(std::string_view line, std::size_t start)
{
    std::size_t end = start + 1;
    while (end < line.size() && !endsName(line[end]))
        ++end;
    return std::string(line.substr(start, end - start));
}

// The label a line defines: "$X:" at its start, after blanks; empty when it defines none.
std::string definedLabel(std::string_view line)
{
    std::size_t start = 0;
    while (start < line.size() && isBlank(line[start]))
        ++start;
    if (start >= line.size() || line[start] != '$')
        return {};
    const std::string name = nameAt(line, start);
    const std::size_t after = start + name.size();
    return name.size() > 1 && after < line.size() && line[after] == ':' ? name : std::string();
}

enum class Reference { Call, Jump };

struct FoundReference {
    Reference kind;
    std::string name;
};

// Every "CALL $X" and "JP $X" of a line, each keyword standing as a word of its own: at the line's start or
// after a blank, ';' or ':' (a statement after a label), never after another byte of a word.
std::vector<FoundReference> referencesIn(std::string_view line)
{
    std::vector<FoundReference> found;
    for (std::size_t at = 0; at < line.size(); ++at) {
        if (at > 0 && !isBlank(line[at - 1]) && line[at - 1] != ';' && line[at - 1] != ':')
            continue;
        const std::string_view rest = line.substr(at);
        const bool call = rest.substr(0, 4) == "CALL";
        if (!call && rest.substr(0, 2) != "JP")
            continue;
        std::size_t name = at + (call ? 4 : 2);
        if (name >= line.size() || !isBlank(line[name]))
            continue;
        while (name < line.size() && isBlank(line[name]))
            ++name;
        if (name < line.size() && line[name] == '$' && nameAt(line, name).size() > 1)
            found.push_back({call ? Reference::Call : Reference::Jump, nameAt(line, name)});
    }
    return found;
}

struct ProgramPart {
    const std::vector<std::string>& lines;
    const std::string& templateName; // the template itself, or MAIN1.txt for the generated lines
};

std::string homeOf(const FoundReference& reference, const ProgramPart& part)
{
    if (reference.kind == Reference::Call)
        return kHeadTemplateName;
    return reference.name == "$END" ? kTailTemplateName : part.templateName;
}

} // namespace

std::vector<MissingLabel> missingLabels(const std::vector<std::string>& head, const std::vector<std::string>& generated,
                                        const std::vector<std::string>& tail)
{
    const ProgramPart parts[] = {{head, kHeadTemplateName}, {generated, kTailTemplateName}, {tail, kTailTemplateName}};
    std::set<std::string> defined;
    for (const ProgramPart& part : parts)
        for (const std::string& line : part.lines)
            if (std::string name = definedLabel(line); !name.empty())
                defined.insert(std::move(name));

    std::vector<MissingLabel> missing;
    std::set<std::string> reported;
    for (const ProgramPart& part : parts)
        for (const std::string& line : part.lines)
            for (const FoundReference& reference : referencesIn(line))
                if (!defined.count(reference.name) && reported.insert(reference.name).second)
                    missing.push_back({reference.name, line, homeOf(reference, part)});
    return missing;
}

std::string missingLabelsMessage(const std::vector<MissingLabel>& missing)
{
    std::string text = "範本缺少標籤,控制器執行到呼叫處會停止:";
    for (const MissingLabel& label : missing)
        text += "\n" + readableBytes(label.name) + ":(" + readableBytes(label.reference) + " 需要)應寫在 " +
                label.templateName;
    return text + "\n請補上標籤後再上傳;沒有傳送任何資料。";
}

std::vector<std::string> missingLabelLines(const std::vector<MissingLabel>& missing)
{
    std::vector<std::string> lines;
    for (const MissingLabel& label : missing)
        lines.push_back(readableBytes(label.name) + ": (" + readableBytes(label.reference) + ") belongs in " +
                        label.templateName);
    return lines;
}

} // namespace dxfcut
