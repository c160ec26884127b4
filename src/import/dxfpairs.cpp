// The second stage of the reader: the drawing's lines taken two by two as group-code/value pairs.
#include "dxfpairs.h"

#include "dxferror.h"

namespace dxfcut {
namespace {
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
} // namespace

// Throws for a line too long or a failed stream; false at the clean end of the drawing.
bool DxfPairReader::endOfLines() const
{
    if (m_lines.lineTooLong())
        throw DxfError(m_lines.lineNumber() + 1, "這一行超過 1048576 個位元組,不是 DXF 圖檔的內容");
    if (m_lines.failed())
        throw DxfError(m_lines.lineNumber() + 1, "讀取圖檔時發生錯誤");
    return false;
}

void DxfPairReader::throwNoGroupCode(long line)
{
    throw DxfError(line, "群組碼必須是整數");
}

void DxfPairReader::throwNoValue(long line)
{
    throw DxfError(line, "圖檔在群組碼之後結束,缺少它的值");
}

// Takes a UTF-8 byte-order mark off the first line; false when the file holds nothing else.
bool DxfPairReader::skipByteOrderMark(std::string_view& codeText, long codeLine)
{
    if (codeText.substr(0, kByteOrderMark.size()) != kByteOrderMark)
        return true;
    codeText.remove_prefix(kByteOrderMark.size());
    if (!codeText.empty())
        return true;
    // A file of the mark alone is as empty as a file of no bytes.
    std::string_view nextLineText;
    if (!nextLine(nextLineText))
        return false;
    throwNoGroupCode(codeLine);
}

} // namespace dxfcut
