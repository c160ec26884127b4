// One working list: an ordered store of byte-string lines with room for 32,767 of them.
#include "workinglist.h"

namespace dxfcut {

ListFullError::ListFullError(std::string listName)
    : std::runtime_error(listName + " is full"), m_listName(std::move(listName))
{
}

void WorkingList::throwFull() const
{
    throw ListFullError(m_name);
}

void WorkingList::assign(std::vector<std::string> lines)
{
    if (lines.size() > static_cast<std::size_t>(kMaxLines))
        throwFull();
    m_lines = std::move(lines);
}

void WorkingList::remove(int position)
{
    if (position < 0 || position >= count())
        throw std::out_of_range(m_name + ": no line at position " + std::to_string(position));
    m_lines.erase(m_lines.begin() + position);
}

void WorkingList::replace(int position, std::string line)
{
    m_lines.at(static_cast<std::size_t>(position)) = std::move(line);
}

} // namespace dxfcut

namespace dxfcut {
std::string listFullMessage(const std::string& listName)
{
    return "工作清單 " + listName + " 已超過 32767 行的上限,無法處理這張圖。\n沒有產生可上傳的程式。";
}
} // namespace dxfcut
