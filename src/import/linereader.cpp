// Splits a byte stream into lines: CR LF, a lone LF and a lone CR each end a line.
#include "linereader.h"

namespace dxfcut {

namespace {
constexpr std::size_t kBlockSize = 1 << 16;
}

LineReader::LineReader(std::istream& input) : m_input(input), m_buffer(kBlockSize) {}

bool LineReader::fill()
{
    if (m_failed || !m_input)
        return false;
    m_input.read(m_buffer.data(), static_cast<std::streamsize>(m_buffer.size()));
    m_size = static_cast<std::size_t>(m_input.gcount());
    m_position = 0;
    if (m_input.bad())
        m_failed = true;
    return m_size > 0;
}

bool LineReader::next(std::string& line)
{
    line.clear();
    bool any = false;
    for (;;) {
        if (m_position == m_size && !fill()) {
            if (any)
                ++m_lineNumber;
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
        const char* end = m_buffer.data() + m_size;
        const char* stop = begin;
        while (stop != end && *stop != '\n' && *stop != '\r')
            ++stop;
        line.append(begin, stop);
        any = true;
        m_position += static_cast<std::size_t>(stop - begin);
        if (stop != end) {
            m_pendingLineFeed = *stop == '\r';
            ++m_position;
            ++m_lineNumber;
            return true;
        }
    }
}

} // namespace dxfcut
