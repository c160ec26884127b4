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
std::string_view trimSpaces(std::string_view line);

// Reads the group code of a trimmed line into `code`: an optional "-" and at least one digit, nothing
// else; false for any other line ("+10", "", "1.5"). Codes beyond a billion, which no drawing uses,
// read as a billion.
bool groupCode(std::string_view line, int& code);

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

    LineReader m_lines;
};

} // namespace dxfcut
