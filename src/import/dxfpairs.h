// The second stage of the reader: the drawing's lines taken two by two as group-code/value pairs.
#pragma once

#include "linereader.h"

#include <istream>
#include <string>
#include <string_view>

namespace dxfcut {

struct DxfPair {
    int code = 0;
    std::string_view value; // trimmed of spaces; valid until the next pair is read (a view into the reader)
    long codeLine = 0;      // 1-based line of the group code
    long valueLine = 0;     // 1-based line of the value
};

// The line without the spaces at its ends. Tabs are kept: DXF pads with spaces only, and a tab is data.
inline std::string_view trimSpaces(std::string_view line)
{
    std::size_t begin = 0;
    std::size_t end = line.size();
    while (begin < end && line[begin] == ' ')
        ++begin;
    while (end > begin && line[end - 1] == ' ')
        --end;
    return line.substr(begin, end - begin);
}

// Reads the group code of a trimmed line into `code`: an optional "-" and at least one digit, nothing
// else; false for any other line ("+10", "", "1.5"). Codes beyond a billion, which no drawing uses,
// read as a billion.
inline bool groupCode(std::string_view line, int& code)
{
    constexpr int kLargestCode = 1'000'000'000;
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

// Streams the pairs of a text drawing, holding only the current two lines. A UTF-8 byte-order mark at
// the start of the file is skipped; a file of nothing else (a line end after it aside) has no pairs.
class DxfPairReader {
public:
    explicit DxfPairReader(std::istream& drawing) : m_lines(drawing) {}

    // The next pair; false at the end of the drawing. Throws DxfError for a code line that is no group
    // code, for a drawing that ends after a code line, for a line longer than LineReader::kLongestLine, and
    // when the stream fails.
    bool next(DxfPair& pair);
    // 1-based number of the last line read.
    long lineNumber() const { return m_lines.lineNumber(); }

private:
    bool nextLine(std::string_view& line);
    bool endOfLines() const;
    bool skipByteOrderMark(std::string_view& codeText, long codeLine);
    [[noreturn]] static void throwNoGroupCode(long line);
    [[noreturn]] static void throwNoValue(long line);

    LineReader m_lines;
};

// Inline, for it runs once for every value of the drawing; the byte-order mark of the first line and the
// failures go out of line.
inline bool DxfPairReader::next(DxfPair& pair)
{
    // The code line is a view into the line reader, gone once the value line is read: it is used up first.
    std::string_view codeText;
    if (!nextLine(codeText))
        return false;
    pair.codeLine = m_lines.lineNumber();
    if (pair.codeLine == 1 && !skipByteOrderMark(codeText, pair.codeLine))
        return false;
    if (!groupCode(trimSpaces(codeText), pair.code))
        throwNoGroupCode(pair.codeLine);
    std::string_view valueLine;
    if (!nextLine(valueLine))
        throwNoValue(pair.codeLine);
    pair.value = trimSpaces(valueLine);
    pair.valueLine = m_lines.lineNumber();
    return true;
}

inline bool DxfPairReader::nextLine(std::string_view& line)
{
    return m_lines.next(line) || endOfLines();
}

} // namespace dxfcut
