// The working list: order, removal, and its 32,767-line limit.
#include "workinglist.h"

#include <gtest/gtest.h>

namespace dxfcut {
namespace {

TEST(WorkingList, RemovingMovesLaterLinesUp)
{
    WorkingList list("List2");
    list.append("a");
    list.append("b");
    list.append("c");
    list.remove(0);
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.read(0), "b");
    EXPECT_EQ(list.read(1), "c");
    list.replace(1, "d");
    EXPECT_EQ(list.read(1), "d");
    EXPECT_THROW(list.remove(2), std::out_of_range);
    EXPECT_THROW(static_cast<void>(list.read(-1)), std::out_of_range);
}

TEST(WorkingList, RefusesTheLinePastItsLimitAndKeepsWhatItHas)
{
    WorkingList list("List6");
    for (int i = 0; i < WorkingList::kMaxLines; ++i)
        list.append(std::to_string(i));
    EXPECT_EQ(list.count(), 32767);
    try {
        list.append("one too many");
        FAIL() << "the 32,768th line was taken";
    } catch (const ListFullError& error) {
        EXPECT_EQ(error.listName(), "List6");
    }
    EXPECT_EQ(list.count(), 32767);
    EXPECT_EQ(list.read(32766), "32766");
    list.clear();
    EXPECT_EQ(list.count(), 0);
}

// Lines handed over whole, and fixed texts copied in, count against the same limit as lines appended.
TEST(WorkingList, LinesHandedOverWholeOrCopiedInKeepTheLimit)
{
    WorkingList list("List1");
    list.append("old");
    list.assign({"a", "b"});
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.read(0), "a");
    EXPECT_EQ(list.read(1), "b");
    list.appendCopy(std::string_view("CALL $UP"));
    EXPECT_EQ(list.read(2), "CALL $UP");

    EXPECT_THROW(list.assign(std::vector<std::string>(WorkingList::kMaxLines + 1, "x")), ListFullError);
    EXPECT_EQ(list.count(), 3); // unchanged
    list.assign(std::vector<std::string>(WorkingList::kMaxLines, "x"));
    EXPECT_EQ(list.count(), WorkingList::kMaxLines);
    EXPECT_THROW(list.appendCopy("DN"), ListFullError);
    EXPECT_EQ(list.count(), WorkingList::kMaxLines);
}

} // namespace
} // namespace dxfcut
