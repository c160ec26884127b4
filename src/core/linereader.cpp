// Splits a byte stream into lines: CR LF, a lone LF and a lone CR each end a line.
#include "linereader.h"

namespace dxfcut {

namespace {
constexpr std::size_t kBlockSize = 1 << 16;
}

LineReader::LineReader(std::istream& input, std::size_t longestLine)
    : m_input(input), m_longestLine(longestLine), m_buffer(kBlockSize + 1, '\n')
{
}

bool LineReader::fill()
{
    if (m_failed || !m_input)
        return false;
    m_input.read(m_buffer.data(), static_cast<std::streamsize>(kBlockSize));
    m_size = static_cast<std::size_t>(m_input.gcount());
    m_position = 0;
    m_buffer[m_size] = '\n';
    if (m_input.bad())
        m_failed = true;
    return m_size > 0;
}

bool LineReader::next(std::string& line)
{
    std::string_view view;
    const bool found = next(view);
    line.assign(view);
    return found;
}

bool LineReader::nextAcrossBlocks(std::string_view& line)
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
        const char* begin = m_buffer.data() + m_position;
        const char* stop = lineEndFrom(begin);
        const std::string_view piece(begin, static_cast<std::size_t>(stop - begin));
        if (m_straddling.size() + piece.size() > m_longestLine) {
            m_failed = true;
            m_lineTooLong = true;
            m_position = m_size = 0; // nothing after it is read: fill() gives no more once failed
            m_straddling.clear();
            line = {};
            return false;
        }
        any = true;
        if (stop == m_buffer.data() + m_size) {
            m_straddling.append(piece);
            m_position = m_size;
            continue;
        }
        if (m_straddling.empty()) {
            line = piece;
        } else {
            m_straddling.append(piece);
            line = m_straddling;
        }
        passLineEnd(stop);
        return true;
    }
}

} // namespace dxfcut
