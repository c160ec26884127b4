// A read failure of a drawing, with the 1-based line where it happened.
#pragma once

#include <stdexcept>
#include <string>

namespace dxfcut {

// Thrown by the reader's stages and turned into the ReadReport at the reader's edge, so that every
// stage can stop the read at the place it found the fault without passing flags back up the chain.
class DxfError : public std::runtime_error {
public:
    enum class Cause { Format, ListFull };

    // `what()` is the operator's text: "第 57 行:" followed by `text`.
    DxfError(long line, const std::string& text, Cause cause = Cause::Format)
        : std::runtime_error("第 " + std::to_string(line) + " 行:" + text), m_line(line), m_cause(cause)
    {
    }

    long line() const { return m_line; }
    Cause cause() const { return m_cause; }

private:
    long m_line;
    Cause m_cause;
};

} // namespace dxfcut
