// The second stage of the reader: the drawing's lines taken two by two as group-code/value pairs.
#include "dxfpairs.h"

#include "dxferror.h"

namespace dxfcut {
namespace {
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr int kLargestCode = 1'000'000'000;
} // namespace

std::string_view trimSpaces(std::string_view line)
{
    std::size_t begin = 0;
    std::size_t end = line.size();
    while (begin < end && line[begin] == ' ')
        ++begin;
    while (end > begin && line[end - 1] == ' ')
        --end;
    return line.substr(begin, end - begin);
}

bool groupCode(std::string_view line, int& code)
{
    const bool negative = !line.empty() && line.front() == '-';
    const std::string_view digits = negative ? line.substr(1) : line;
    if (digits.empty())
        return false;
    int value = 0;
    for (const char c : digits) {
        const int digit = c - '0';
        if (digit < 0 || digit > 9)
            return false;
        value = value < kLargestCode / 10 ? value * 10 + digit : kLargestCode;
    }
    code = negative ? -value : value;
    return true;
}

bool DxfPairReader::nextLine(std::string_view& line)
{
    if (m_lines.next(line))
        return true;
    if (m_lines.lineTooLong())
        throw DxfError(m_lines.lineNumber() + 1, "這一行超過 1048576 個位元組,不是 DXF 圖檔的內容");
    if (m_lines.failed())
        throw DxfError(m_lines.lineNumber() + 1, "讀取圖檔時發生錯誤");
    return false;
}

bool DxfPairReader::next(DxfPair& pair)
{
    // The code line is a view into the line reader, gone once the value line is read: it is used up first.
    std::string_view codeText;
    if (!nextLine(codeText))
        return false;
    pair.codeLine = m_lines.lineNumber();
    if (pair.codeLine == 1 && codeText.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        codeText.remove_prefix(kByteOrderMark.size());
        // A file of the mark alone is as empty as a file of no bytes.
        std::string_view nextLineText;
        if (codeText.empty() && !nextLine(nextLineText))
            return false;
        if (codeText.empty())
            throw DxfError(pair.codeLine, "群組碼必須是整數");
    }
    if (!groupCode(trimSpaces(codeText), pair.code))
        throw DxfError(pair.codeLine, "群組碼必須是整數");
    std::string_view valueLine;
    if (!nextLine(valueLine))
        throw DxfError(pair.codeLine, "圖檔在群組碼之後結束,缺少它的值");
    pair.value = trimSpaces(valueLine);
    pair.valueLine = m_lines.lineNumber();
    return true;
}

} // namespace dxfcut
