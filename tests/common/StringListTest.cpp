/*
 * Checks the linked list of strings: pushing puts a copy at the front, searching compares whole
 * strings, and freeing also resets the caller's pointer.
 */
#include <gtest/gtest.h>

#include "common/StringList.h"

namespace
{
TEST(StringListTest, PushContainsAndFree)
{
    StringListNode *list = nullptr;
    EXPECT_EQ(StringListContains(&list, "a"), 0);
    char text[] = "stamp1";
    StringListPush(&list, text);
    StringListPush(&list, "stamp2");
    // A null string is stored as an entry of its own, and a search for null finds it.
    StringListPush(&list, nullptr);
    text[0] = 'X'; // the list holds its own copy

    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->string, nullptr); // newest first
    EXPECT_STREQ(list->next->string, "stamp2");
    EXPECT_EQ(StringListContains(&list, "stamp1"), 1);
    EXPECT_EQ(StringListContains(&list, "stamp2"), 1);
    EXPECT_EQ(StringListContains(&list, "Xtamp1"), 0);
    EXPECT_EQ(StringListContains(&list, "stamp"), 0);
    EXPECT_EQ(StringListContains(&list, nullptr), 1);

    EXPECT_EQ(StringListFree(&list), nullptr);
    EXPECT_EQ(list, nullptr);
    // Freeing an empty list is allowed, so a second call does no harm.
    EXPECT_EQ(StringListFree(&list), nullptr);
}
} // namespace
