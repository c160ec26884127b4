// Splits a byte stream into lines: CR LF, a lone LF and a lone CR each end a line.
#include "linereader.h"

#include <algorithm>
#include <cstring>

namespace dxfcut {

namespace {
constexpr std::size_t kBlockSize = 1 << 16;
}

LineReader::LineReader(std::istream& input, std::size_t longestLine)
    : m_input(input), m_longestLine(longestLine), m_buffer(kBlockSize)
{
}

bool LineReader::fill()
{
    if (m_failed || !m_input)
        return false;
    m_input.read(m_buffer.data(), static_cast<std::streamsize>(m_buffer.size()));
    m_size = static_cast<std::size_t>(m_input.gcount());
    m_position = 0;
    m_nextLineFeed = findInBlock('\n');
    m_nextCarriageReturn = findInBlock('\r');
    if (m_input.bad())
        m_failed = true;
    return m_size > 0;
}

std::size_t LineReader::findInBlock(char wanted) const
{
    const void* found = std::memchr(m_buffer.data() + m_position, wanted, m_size - m_position);
    return found ? static_cast<std::size_t>(static_cast<const char*>(found) - m_buffer.data()) : m_size;
}

std::size_t LineReader::nextLineEnd()
{
    if (m_nextLineFeed < m_position)
        m_nextLineFeed = findInBlock('\n');
    if (m_nextCarriageReturn < m_position)
        m_nextCarriageReturn = findInBlock('\r');
    return std::min(m_nextLineFeed, m_nextCarriageReturn);
}

bool LineReader::next(std::string& line)
{
    std::string_view view;
    const bool found = next(view);
    line.assign(view);
    return found;
}

bool LineReader::next(std::string_view& line)
{
    m_straddling.clear();
    bool any = false;
    for (;;) {
        if (m_position == m_size && !fill()) {
            if (any)
                ++m_lineNumber;
            line = m_straddling;
            return any;
        }
        if (m_pendingLineFeed) {
            m_pendingLineFeed = false;
            if (m_buffer[m_position] == '\n') {
                ++m_position;
                continue;
            }
        }
        const std::size_t stop = nextLineEnd();
        const std::string_view piece(m_buffer.data() + m_position, stop - m_position);
        if (m_straddling.size() + piece.size() > m_longestLine) {
            m_failed = true;
            m_lineTooLong = true;
            m_position = m_size = 0; // nothing after it is read: fill() gives no more once failed
            m_straddling.clear();
            line = {};
            return false;
        }
        any = true;
        m_position = stop;
        if (stop == m_size) {
            m_straddling.append(piece);
            continue;
        }
        if (m_straddling.empty()) {
            line = piece;
        } else {
            m_straddling.append(piece);
            line = m_straddling;
        }
        m_pendingLineFeed = m_buffer[stop] == '\r';
        ++m_position;
        ++m_lineNumber;
        return true;
    }
}

} // namespace dxfcut
