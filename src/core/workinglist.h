// One working list: an ordered store of byte-string lines with room for 32,767 of them.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dxfcut {

// Thrown by WorkingList::append when the list already holds its 32,767 lines. The operation that
// asked (a read, a plan, an assembly) catches it, reports it and leaves nothing partial behind.
class ListFullError : public std::runtime_error {
public:
    explicit ListFullError(std::string listName);
    const std::string& listName() const { return m_listName; }

private:
    std::string m_listName;
};

// Lines are bytes in the controller's encoding (Big5); the list never interprets them.
class WorkingList {
public:
    static constexpr int kMaxLines = 32767;

    explicit WorkingList(std::string name = {}) : m_name(std::move(name)) {}

    // Throws ListFullError instead of growing past kMaxLines, so a 16-bit count never wraps. Inline: a plan
    // appends tens of thousands of lines, most of them a few bytes long.
    void append(std::string line)
    {
        if (count() >= kMaxLines)
            throwFull();
        m_lines.push_back(std::move(line));
    }
    // The same for a line kept elsewhere (a fixed command text): copied once, straight into its place.
    void appendCopy(std::string_view line)
    {
        if (count() >= kMaxLines)
            throwFull();
        m_lines.emplace_back(line);
    }
    const std::string& read(int position) const { return m_lines.at(static_cast<std::size_t>(position)); }
    int count() const { return static_cast<int>(m_lines.size()); }
    void clear() { m_lines.clear(); }
    // Takes every line out, leaving the list empty: a stage that rewrites a whole list moves its lines, not copies.
    std::vector<std::string> takeLines() { return std::exchange(m_lines, {}); }
    // Puts `lines` in place of the list's lines, whole: a stage that hands a list its lines at once moves them
    // there instead of appending them one by one. Throws ListFullError, the list unchanged, past kMaxLines.
    void assign(std::vector<std::string> lines);
    // Room for `lines` lines (at most the limit) at once, so that a list filled in one go is not moved as it grows.
    void reserve(int lines)
    {
        m_lines.reserve(static_cast<std::size_t>(lines <= 0 ? 0 : lines < kMaxLines ? lines : kMaxLines));
    }
    void remove(int position);
    void replace(int position, std::string line);

    const std::string& name() const { return m_name; }
    const std::vector<std::string>& lines() const { return m_lines; }

private:
    [[noreturn]] void throwFull() const;

    std::string m_name;
    std::vector<std::string> m_lines;
};

} // namespace dxfcut

namespace dxfcut {
// The operator's message when a working list would pass its 32,767 lines.
std::string listFullMessage(const std::string& listName);
} // namespace dxfcut
