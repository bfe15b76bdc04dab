/*
 * Checks the C string helpers that copy, append and URL-encode into buffers of a fixed size. The
 * capacity passed in counts the terminating zero, and an append that does not fit changes nothing
 * instead of writing a part.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "common/CString.h"

namespace
{
TEST(CStringTest, DuplicateMakesAnOwnedCopy)
{
    EXPECT_EQ(DuplicateCString(nullptr), nullptr);
    const char text[] = "GOLD";
    char *copy = DuplicateCString(text);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, text);
    EXPECT_STREQ(copy, "GOLD");
    std::free(copy);
}

TEST(CStringTest, AppendStopsAtTheCapacity)
{
    char buffer[8] = "abc";
    // 3 + 4 characters and the terminating zero make 8.
    EXPECT_TRUE(AppendCString(buffer, sizeof(buffer), "defg")); // exactly fills it
    EXPECT_STREQ(buffer, "abcdefg");
    EXPECT_FALSE(AppendCString(buffer, sizeof(buffer), "h"));
    EXPECT_STREQ(buffer, "abcdefg");
    EXPECT_TRUE(AppendCString(buffer, sizeof(buffer), ""));
    // Null appends nothing and succeeds, like an empty string, even with the buffer full.
    EXPECT_TRUE(AppendCString(buffer, sizeof(buffer), nullptr));

    char small[4] = "ab";
    // "abcd" needs 5 bytes; not even the "c" is written.
    EXPECT_FALSE(AppendCString(small, sizeof(small), "cd"));
    EXPECT_STREQ(small, "ab");

    char unterminated[3] = {'x', 'y', 'z'};
    // With no terminating zero within the capacity there is no end to append at, so even an empty
    // text is refused.
    EXPECT_FALSE(AppendCString(unterminated, sizeof(unterminated), ""));
}

TEST(CStringTest, UrlEncodingKeepsOnlyLettersAndDigits)
{
    char buffer[64] = "q=";
    const unsigned char data[] = "Hello world/9\xFF~";
    char *end = AppendUrlEncoded(buffer, sizeof(buffer), data);
    EXPECT_STREQ(buffer, "q=Hello%20world%2F9%FF%7E");
    ASSERT_NE(end, nullptr);
    // The result points at the new terminating zero, so a caller can go on from there.
    EXPECT_EQ(end, buffer + std::strlen(buffer));
    EXPECT_EQ(*end, 0);
}

TEST(CStringTest, UrlEncodingThatWouldNotFitLeavesTheBufferAlone)
{
    char buffer[6] = "ab";
    const unsigned char fits[] = "c d"; // "c%20d" would need 8 bytes with "ab"
    EXPECT_EQ(AppendUrlEncoded(buffer, sizeof(buffer), fits), nullptr);
    EXPECT_STREQ(buffer, "ab");
    const unsigned char exact[] = " ";
    // 2 + 3 characters and the zero fill the 6 bytes exactly.
    EXPECT_EQ(AppendUrlEncoded(buffer, sizeof(buffer), exact), buffer + 5);
    EXPECT_STREQ(buffer, "ab%20");
    const unsigned char empty[] = "";
    EXPECT_EQ(AppendUrlEncoded(buffer, sizeof(buffer), empty), buffer + 5);
}
} // namespace
