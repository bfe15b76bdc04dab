/*
 * Checks the pixel arithmetic against worked values: channels are weighted by alpha out of 255 but
 * shifted right by eight, so results tend to fall just short.
 */
#include <gtest/gtest.h>

#include "graphics/Pixel.h"

namespace
{
TEST(PixelTest, BlendShiftsByEightBitsSoAlphaZeroStillDarkens)
{
    const Pixel white = PixRGB(255, 255, 255);
    // Each channel is (0 * 128 + 255 * 127) >> 8 = 126.
    EXPECT_EQ(PixelBlend(white, 0, 0, 0, 128), PixRGB(126, 126, 126));
    EXPECT_EQ(PixelBlend(white, 0, 0, 0, 255), PixRGB(0, 0, 0));
    EXPECT_EQ(PixelBlend(white, 0, 0, 0, 0), PixRGB(254, 254, 254));
    EXPECT_EQ(PixelBlend(PixRGB(100, 100, 100), 0, 0, 0, 0), PixRGB(99, 99, 99));
    EXPECT_EQ(PixelBlend(white, 255, 255, 255, 254), PixRGB(254, 254, 254));
    // Channels are independent, and the top byte of the old pixel is dropped.
    EXPECT_EQ(PixelBlend(0xFF000000u | PixRGB(10, 20, 30), 200, 100, 0, 64), PixRGB(57, 39, 22));
    // Alpha 255 stores the new colour whole; the shift alone would give 0, 1, 2.
    EXPECT_EQ(PixelBlend(0xFF000000u, 1, 2, 3, 255), PixRGB(1, 2, 3));
}

TEST(PixelTest, AddSaturatesAndScaleDiscardsThePixel)
{
    EXPECT_EQ(PixelAdd(PixRGB(128, 128, 128), 255, 255, 255, 255), PixRGB(255, 255, 255));
    EXPECT_EQ(PixelAdd(PixRGB(100, 0, 255), 0, 0, 0, 0), PixRGB(99, 0, 254));
    // The old channel is weighted by 255 whatever the alpha: green is (100 * 128 + 10 * 255) >> 8
    // = 59.
    EXPECT_EQ(PixelAdd(PixRGB(0, 10, 200), 255, 100, 60, 128), PixRGB(127, 59, 229));
    EXPECT_EQ(PixelScale(255, 128, 2, 128), PixRGB(127, 64, 1));
    EXPECT_EQ(PixelScale(255, 255, 255, 255), PixRGB(254, 254, 254));
}
} // namespace
