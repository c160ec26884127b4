// Splits a byte stream into lines: CR LF, a lone LF and a lone CR each end a line.
#pragma once

#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace dxfcut {

// Reads in blocks, so a drawing of any size streams through in bounded memory (beyond its longest line).
class LineReader {
public:
    // No writer's DXF line is longer than 2,049 bytes. A longer one is taken as a damaged file, so that one
    // without line ends cannot make the reader hold all of it.
    static constexpr std::size_t kLongestLine = 1 << 20;
    // For texts that are not drawings (templates): a line of any length passes through whole.
    static constexpr std::size_t kAnyLength = static_cast<std::size_t>(-1);

    explicit LineReader(std::istream& input, std::size_t longestLine = kLongestLine);

    // The next line without its end; false when the input is exhausted. A last line without a line end
    // still counts; an input ending in a line end has no empty line after it.
    bool next(std::string& line);
    // The same line as a view, valid until the next call: into the block read, or for a line that
    // straddles two blocks into a copy the reader keeps, so that a line costs no copy of its own.
    bool next(std::string_view& line);
    // 1-based number of the line that next() returned last.
    long lineNumber() const { return m_lineNumber; }
    // True when the stream reported an error other than its end, or a line was longer than the longest;
    // next() then returns false, now and after.
    bool failed() const { return m_failed; }
    // True when reading stopped at a line longer than the longest (its number is lineNumber() + 1).
    bool lineTooLong() const { return m_lineTooLong; }

private:
    bool fill();
    bool nextAcrossBlocks(std::string_view& line);
    const char* lineEndFrom(const char* at) const;
    void passLineEnd(const char* stop);

    std::istream& m_input;
    std::size_t m_longestLine;
    std::vector<char> m_buffer; // the block, and after its last byte an LF that stops every search
    std::string m_straddling;   // the part of a line read before its block ran out
    std::size_t m_position = 0;
    std::size_t m_size = 0;
    long m_lineNumber = 0;
    bool m_failed = false;
    bool m_lineTooLong = false;
    bool m_pendingLineFeed = false; // a CR ended the last block; an LF that starts the next belongs to it
};

// The first CR or LF from `at`; the LF after the block when the block has none. Bytes above CR, nearly
// all of a drawing, are passed over with one comparison each.
inline const char* LineReader::lineEndFrom(const char* at) const
{
    for (;;) {
        while (static_cast<unsigned char>(*at) > '\r')
            ++at;
        if (*at == '\n' || *at == '\r')
            return at;
        ++at;
    }
}

// Steps over the line end at `stop`: a CR with an LF after it is one line end, whichever block the LF is in.
inline void LineReader::passLineEnd(const char* stop)
{
    m_position = static_cast<std::size_t>(stop - m_buffer.data()) + 1;
    if (*stop == '\r') {
        if (m_position == m_size)
            m_pendingLineFeed = true;
        else if (m_buffer[m_position] == '\n')
            ++m_position;
    }
    ++m_lineNumber;
}

// A line that ends inside the block is a view into it and is found here, inline; the rest (a block to read,
// a line across two blocks, the end of the input) takes the road across blocks.
inline bool LineReader::next(std::string_view& line)
{
    if (m_position < m_size && !m_pendingLineFeed) {
        const char* begin = m_buffer.data() + m_position;
        const char* stop = lineEndFrom(begin);
        const auto length = static_cast<std::size_t>(stop - begin);
        if (stop != m_buffer.data() + m_size && length <= m_longestLine) {
            line = std::string_view(begin, length);
            passLineEnd(stop);
            return true;
        }
    }
    return nextAcrossBlocks(line);
}

} // namespace dxfcut
