/*
 * Checks that MaskBytes lays a short pattern over a longer buffer again and again, and leaves the
 * buffer alone when either length is zero.
 */
#include <gtest/gtest.h>

#include <vector>

#include "common/ByteMask.h"

namespace
{
TEST(ByteMaskTest, PatternRepeatsOverTheBuffer)
{
    std::vector<unsigned char> buffer(7, 0xFF);
    const unsigned char pattern[] = {0x0F, 0x00, 0xF0};
    // Seven bytes take the three-byte pattern twice and then its first byte once more.
    MaskBytes(buffer.data(), pattern, 7, 3);
    EXPECT_EQ(buffer, (std::vector<unsigned char>{0x0F, 0x00, 0xF0, 0x0F, 0x00, 0xF0, 0x0F}));
}

TEST(ByteMaskTest, EmptyPatternOrLengthChangesNothing)
{
    std::vector<unsigned char> buffer(3, 0xAA);
    const unsigned char pattern[] = {0};
    MaskBytes(buffer.data(), pattern, 3, 0);
    MaskBytes(buffer.data(), pattern, 0, 1);
    EXPECT_EQ(buffer, (std::vector<unsigned char>(3, 0xAA)));
}
} // namespace
