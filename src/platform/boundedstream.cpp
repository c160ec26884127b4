// Streams over a file's bytes that read at most a given number of them.
#include "boundedstream.h"

#include <array>
#include <stdexcept>
#include <streambuf>

namespace dxfcut {
namespace {

class BoundedBuffer : public std::streambuf {
public:
    BoundedBuffer(std::unique_ptr<std::istream> source, std::size_t largest)
        : m_source(std::move(source)), m_left(largest)
    {
    }

protected:
    int_type underflow() override
    {
        // One byte beyond the bound is asked for, to tell a source of exactly `largest` bytes from a longer one.
        const std::size_t wanted = m_left < m_block.size() ? m_left + 1 : m_block.size();
        m_source->read(m_block.data(), static_cast<std::streamsize>(wanted));
        const auto got = static_cast<std::size_t>(m_source->gcount());
        if (m_source->bad())
            throw std::runtime_error("the file could not be read"); // the stream turns bad, as its source did
        if (got > m_left)
            throw std::length_error("the file is longer than its bound");
        m_left -= got;
        setg(m_block.data(), m_block.data(), m_block.data() + got);
        return got == 0 ? traits_type::eof() : traits_type::to_int_type(m_block[0]);
    }

private:
    std::unique_ptr<std::istream> m_source;
    std::size_t m_left;
    std::array<char, 1 << 16> m_block{};
};

class BoundedStream : public std::istream {
public:
    BoundedStream(std::unique_ptr<std::istream> source, std::size_t largest)
        : std::istream(nullptr), m_buffer(std::move(source), largest)
    {
        rdbuf(&m_buffer);
    }

private:
    BoundedBuffer m_buffer;
};

} // namespace

std::unique_ptr<std::istream> boundedStream(std::unique_ptr<std::istream> source, std::size_t largest)
{
    return std::make_unique<BoundedStream>(std::move(source), largest);
}

} // namespace dxfcut
