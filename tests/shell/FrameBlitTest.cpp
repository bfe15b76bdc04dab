// The blits on software surfaces: no display is needed.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "SdlFrontEnd.h"
#include "simulation/SimulationConfig.h"

namespace
{
// SDL allocates the surfaces, so they must go back through SDL_FreeSurface and not through delete.
struct SurfaceDeleter
{
    void operator()(SDL_Surface *surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

SurfacePtr MakeSurface(int scale, int bits, Uint32 r, Uint32 g, Uint32 b)
{
    // SDL returns null when it cannot make the surface, which is why the tests assert the pointer
    // before they draw on it. The last mask, 0, means that there is no alpha channel.
    return SurfacePtr(SDL_CreateRGBSurface(SDL_SWSURFACE, WINDOWW * scale, WINDOWH * scale, bits, r, g, b, 0));
}

SurfacePtr Native(int scale)
{
    return MakeSurface(scale, 32, 0xFF0000, 0x00FF00, 0x0000FF);
}

Uint32 At32(SDL_Surface *surface, int x, int y)
{
    // The pitch is the length of a row in bytes and may include padding, so rows are stepped by
    // pitch / 4 pixels and not by the width.
    return static_cast<Uint32 *>(surface->pixels)[y * (surface->pitch / 4) + x];
}

Uint16 At16(SDL_Surface *surface, int x, int y)
{
    return static_cast<Uint16 *>(surface->pixels)[y * (surface->pitch / 2) + x];
}

// A frame in which every pixel tells its own place.
std::vector<Pixel> PatternFrame()
{
    // Red follows the column and green the row, both modulo 256, so a copy shifted by fewer than
    // 256 columns or rows shows up as a wrong colour.
    std::vector<Pixel> frame(WINDOWW * WINDOWH);
    for (int y = 0; y < WINDOWH; y++)
        for (int x = 0; x < WINDOWW; x++)
            frame[y * WINDOWW + x] = PixRGB(x & 0xFF, y & 0xFF, (x * 7 + y) & 0xFF);
    return frame;
}
} // namespace

TEST(FrameBlit, NativeCopyAndDoubling)
{
    const std::vector<Pixel> frame = PatternFrame();
    SurfacePtr single = Native(1);
    ASSERT_TRUE(single);
    BlitFrame(single.get(), frame.data(), 1, 0);
    SurfacePtr twice = Native(2);
    ASSERT_TRUE(twice);
    BlitFrame(twice.get(), frame.data(), 2, 0);
    // The edges and the middle are sampled. At scale 2 the frame pixel (x, y) must fill the block
    // from (2x, 2y) to (2x + 1, 2y + 1), so the last column, 1616, covers 3232 and 3233.
    for (int y : {0, 1, 470, WINDOWH - 1})
        for (int x : {0, 1, 808, WINDOWW - 1})
        {
            const Pixel expected = frame[y * WINDOWW + x];
            EXPECT_EQ(At32(single.get(), x, y), expected) << x << "," << y;
            for (int dy = 0; dy < 2; dy++)
                for (int dx = 0; dx < 2; dx++)
                    EXPECT_EQ(At32(twice.get(), 2 * x + dx, 2 * y + dy), expected) << x << "," << y;
        }
}

TEST(FrameBlit, OtherFormatsShiftEachChannel)
{
    const std::vector<Pixel> frame(WINDOWW * WINDOWH, PixRGB(0xFF, 0x80, 0x10));
    // 5-6-5: red loses 3 bits and sits at 11, green loses 2 at 5, blue loses 3 at 0.
    SurfacePtr rgb565 = MakeSurface(2, 16, 0xF800, 0x07E0, 0x001F);
    ASSERT_TRUE(rgb565);
    BlitFrame(rgb565.get(), frame.data(), 2, 0);
    // 31 << 11, 32 << 5 and 2 together make 0xFC02.
    const Uint16 expected = Uint16((0xFF >> 3) << 11 | (0x80 >> 2) << 5 | (0x10 >> 3));
    EXPECT_EQ(At16(rgb565.get(), 0, 0), expected);
    // The far corner shows that the doubling reaches the last row and column in 16-bit pixels too.
    EXPECT_EQ(At16(rgb565.get(), 2 * WINDOWW - 1, 2 * WINDOWH - 1), expected);
    // Blue and red swapped in a 32-bit surface is not native and is converted.
    SurfacePtr bgr = MakeSurface(1, 32, 0x0000FF, 0x00FF00, 0xFF0000);
    ASSERT_TRUE(bgr);
    BlitFrame(bgr.get(), frame.data(), 1, 0);
    // Blue, 0x10, now sits in the top byte and red, 0xFF, in the lowest.
    EXPECT_EQ(At32(bgr.get(), 100, 100), 0x1080FFu);
}

TEST(FrameBlit, AnaglyphOfAWhiteFrame)
{
    const int depth = 5;
    const std::vector<Pixel> frame(WINDOWW * WINDOWH, 0xFFFFFF);
    SurfacePtr surface = Native(1);
    ASSERT_TRUE(surface);
    BlitFrame(surface.get(), frame.data(), 1, depth);
    // In the first 5 columns the left-eye sample would lie before the row, so red is 0. In the
    // last 5 the right-eye sample would lie past its end, so green and blue are 0.
    for (int y : {0, 500})
    {
        for (int x = 0; x < depth; x++)
        {
            EXPECT_EQ(PixR(At32(surface.get(), x, y)), 0) << x;
            EXPECT_EQ(At32(surface.get(), WINDOWW - 1 - x, y) & 0xFFFF, 0u) << x;
        }
        // The first and last columns that have both samples, and one between. White gives 0.99 ×
        // 255 = 252 in red and blue, and 0.3 × 255 = 76 in green, fractions dropped.
        for (int x : {depth, 808, WINDOWW - 1 - depth})
            EXPECT_EQ(At32(surface.get(), x, y), PixRGB(252, 76, 252)) << x;
    }
    // A negative depth swaps the sides.
    EXPECT_EQ(PixR(AnaglyphPixel(frame.data(), WINDOWW - 1, 0, -depth)), 0);
    // At depth -5 the right-eye sample of column 0 would be column -5, outside the frame, so green
    // is missing on this side.
    EXPECT_EQ(PixG(AnaglyphPixel(frame.data(), 0, 0, -depth)), 0);
}

TEST(FrameBlit, AnaglyphTakesRedFromTheLeftAndCyanFromTheRight)
{
    std::vector<Pixel> frame(WINDOWW * WINDOWH, 0);
    frame[100] = PixRGB(100, 200, 100); // left-eye sample of column 103 at depth 3
    frame[106] = PixRGB(200, 100, 50);  // right-eye sample of the same column
    // The depth counts to each side, so the two samples lie 6 columns apart: 103 − 3 and 103 + 3.
    const Pixel composed = AnaglyphPixel(frame.data(), 103, 0, 3);
    // 69 + 76.5 is 145.5, stored as 145. Green below is 30, from the right sample's 100 and not
    // the left one's 200.
    EXPECT_EQ(PixR(composed), int(0.69f * 100 + 0.3f * 255));
    EXPECT_EQ(PixG(composed), int(0.3f * 100));
    EXPECT_EQ(PixB(composed), int(0.69f * 50 + 0.3f * 255));
}

TEST(FrameBlit, SmallerSurfaceGetsWhatFits)
{
    const std::vector<Pixel> frame(WINDOWW * WINDOWH, 0x123456);
    // At scale 2 only 20 × 15 frame pixels fit into 40 × 30, so the blit has to stop at the
    // surface's bounds and not at the frame's.
    SurfacePtr small(SDL_CreateRGBSurface(SDL_SWSURFACE, 40, 30, 32, 0xFF0000, 0x00FF00, 0x0000FF, 0));
    ASSERT_TRUE(small);
    BlitFrame(small.get(), frame.data(), 2, 0);
    EXPECT_EQ(At32(small.get(), 39, 29), 0x123456u);
    BlitFrame(nullptr, frame.data(), 1, 0); // no surface: nothing happens
}

TEST(SoftwareCursor, ArrowShapeAndClipping)
{
    std::vector<Pixel> frame(WINDOWW * WINDOWH, 0x808080);
    DrawCursorArrow(frame.data(), 100, 100);
    const auto at = [&](int x, int y) { return frame[y * WINDOWW + x]; };
    // The arrow's pixels have their top byte set while the frame's 0x808080 does not, so the whole
    // 32-bit values are compared.
    EXPECT_EQ(at(100, 100), 0xFFFFFFFFu);
    EXPECT_EQ(at(101, 100), 0x808080u);
    EXPECT_EQ(at(101, 102), 0xFF000000u);
    EXPECT_EQ(at(110, 110), 0xFFFFFFFFu);
    EXPECT_EQ(at(107, 118), 0xFFFFFFFFu);
    EXPECT_EQ(at(100, 118), 0x808080u);
    EXPECT_EQ(at(100, 119), 0x808080u);

    // At (1612, 935) only the five columns and rows inside the frame change.
    std::vector<Pixel> edge(WINDOWW * WINDOWH, 0x808080);
    // An untouched copy, to find every pixel that the arrow changed.
    std::vector<Pixel> guard(edge);
    DrawCursorArrow(edge.data(), 1612, 935);
    int changed = 0;
    for (int y = 0; y < WINDOWH; y++)
        for (int x = 0; x < WINDOWW; x++)
            if (edge[y * WINDOWW + x] != guard[y * WINDOWW + x])
            {
                changed++;
                // A column past 1616 that was not clipped would land at the start of the next row,
                // where x is far below 1612.
                EXPECT_GE(x, 1612);
                EXPECT_GE(y, 935);
            }
    // Rows 0 to 4 of the arrow over columns 0 to 4: 1 + 2 + 3 + 4 + 5 pixels.
    EXPECT_EQ(changed, 15);
    EXPECT_EQ(edge[935 * WINDOWW + 1612], 0xFFFFFFFFu);
    EXPECT_EQ(edge[939 * WINDOWW + 1613], 0xFF000000u);
}

TEST(WindowIcon, MaskFollowsThePicture)
{
    const unsigned char *mask = WindowIconMask();
    // The mask is 48 pixels wide, so a row takes 6 bytes, and the highest bit of a byte is its
    // leftmost pixel. Pixel (24, 24) is bit 0x80 of byte 24 × 6 + 3 = 147.
    const auto shown = [&](int x, int y) { return (mask[y * 6 + x / 8] & (0x80 >> (x % 8))) != 0; };
    EXPECT_FALSE(shown(0, 0));
    EXPECT_FALSE(shown(47, 47));
    EXPECT_TRUE(shown(24, 24));
    EXPECT_TRUE(shown(0, 24));
    ASSERT_NE(WindowIconPixels(), nullptr);
}

TEST(FrameBlit, AnaglyphRowsFollowThePixelRule)
{
    const std::vector<Pixel> frame = PatternFrame();
    SurfacePtr surface = Native(1);
    ASSERT_TRUE(surface);
    // Both signs run on the same surface; the second blit must overwrite what the first one left.
    for (int depth : {3, -7})
    {
        BlitFrame(surface.get(), frame.data(), 1, depth);
        // Whole rows are compared, so the columns at both edges that lack a sample are covered
        // too. ASSERT stops at the first wrong pixel and does not report thousands.
        for (int y : {0, 255, 939})
            for (int x = 0; x < WINDOWW; x++)
                ASSERT_EQ(At32(surface.get(), x, y), AnaglyphPixel(frame.data(), x, y, depth)) << x << "," << y;
    }
}

TEST(FrameBlit, AnaglyphCoversEveryChannelPair)
{
    // Row y, column x: the mixed channel's own value y against every other value x & 0xFF.
    for (int which = 0; which < 2; which++)
    {
        // 256 rows by 1617 columns hold all 256 × 256 pairs of the two channels. The rows below
        // stay black and are not compared.
        std::vector<Pixel> frame(WINDOWW * WINDOWH, 0);
        for (int y = 0; y < 256; y++)
            for (int x = 0; x < WINDOWW; x++)
                frame[y * WINDOWW + x] = which == 0 ? PixRGB(y, x & 0xFF, 0) : PixRGB(x & 0xFF, 0, y);
        SurfacePtr surface = Native(1);
        ASSERT_TRUE(surface);
        // The samples come from columns x − 2 and x + 2 of the same row, so the mixed channel
        // keeps the value y in both.
        BlitFrame(surface.get(), frame.data(), 1, 2);
        for (int y = 0; y < 256; y++)
            for (int x = 0; x < WINDOWW; x++)
                ASSERT_EQ(At32(surface.get(), x, y), AnaglyphPixel(frame.data(), x, y, 2)) << x << "," << y;
    }
}
