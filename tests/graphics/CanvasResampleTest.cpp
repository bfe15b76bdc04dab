// The filtered resize of pixel arrays and the resizes that use it.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "graphics/Canvas.h"
#include "graphics/ImageBuffer.h"
#include "simulation/SimulationConfig.h"

namespace
{
std::vector<Pixel> Filled(int width, int height, Pixel colour)
{
    return std::vector<Pixel>(std::size_t(width) * height, colour);
}

TEST(CanvasResampleTest, ShrinkingTheWindowFrameGivesEveryRowAndKeepsAFlatColour)
{
    // The top byte of the source is noise to the filter and never reaches the result.
    const std::vector<Pixel> frame = Filled(WINDOWW, WINDOWH, 0xAB000000u | PixRGB(12, 200, 77));
    std::unique_ptr<Pixel[]> thumb(Canvas::ResampleImage(frame.data(), WINDOWW, WINDOWH, 200, 116));
    ASSERT_NE(thumb, nullptr);
    for (int i = 0; i < 200 * 116; i++)
        ASSERT_EQ(thumb[i], PixRGB(12, 200, 77)) << "pixel " << i % 200 << ", " << i / 200;
}

TEST(CanvasResampleTest, ChannelsStayInRangeAndKeepTheirOwnPlaces)
{
    // Hard edges make the Lanczos kernel overshoot; the result is clamped, per channel.
    const int w = 64, h = 48;
    std::vector<Pixel> checks(std::size_t(w) * h);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
            checks[y * w + x] = ((x / 8 + y / 8) % 2) ? PixRGB(255, 0, 0) : PixRGB(0, 0, 255);
    for (auto [dw, dh] : {std::pair{20, 15}, std::pair{150, 100}})
    {
        std::unique_ptr<Pixel[]> out(Canvas::ResampleImage(checks.data(), w, h, dw, dh));
        ASSERT_NE(out, nullptr);
        for (int i = 0; i < dw * dh; i++)
        {
            ASSERT_EQ(out[i] >> 24, 0u);
            ASSERT_EQ(PixG(out[i]), 0) << "green is 0 everywhere in the source";
        }
    }
    // Red on the left half, blue on the right: each stays on its side.
    std::vector<Pixel> halves(std::size_t(w) * h);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
            halves[y * w + x] = x < w / 2 ? PixRGB(255, 0, 0) : PixRGB(0, 0, 255);
    std::unique_ptr<Pixel[]> out(Canvas::ResampleImage(halves.data(), w, h, 16, 12));
    ASSERT_NE(out, nullptr);
    // The wide kernel's far lobes reach across by a few levels at most.
    EXPECT_GE(PixR(out[5 * 16 + 0]), 250);
    EXPECT_LE(PixB(out[5 * 16 + 0]), 5);
    EXPECT_LE(PixR(out[5 * 16 + 15]), 5);
    EXPECT_GE(PixB(out[5 * 16 + 15]), 250);
    EXPECT_GT(PixR(out[5 * 16 + 7]), PixB(out[5 * 16 + 7]));
    EXPECT_LT(PixR(out[5 * 16 + 8]), PixB(out[5 * 16 + 8]));
}

TEST(CanvasResampleTest, EnlargingAFlatImageKeepsItFlat)
{
    const std::vector<Pixel> small = Filled(5, 3, PixRGB(1, 128, 254));
    std::unique_ptr<Pixel[]> big(Canvas::ResampleImage(small.data(), 5, 3, 47, 31));
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(std::vector<Pixel>(big.get(), big.get() + 47 * 31), Filled(47, 31, PixRGB(1, 128, 254)));
}

TEST(CanvasResampleTest, SizesBelowOneGiveNothing)
{
    const std::vector<Pixel> image = Filled(4, 4, 0);
    const int sizes[][4] = {{0, 4, 2, 2}, {4, 0, 2, 2}, {4, 4, 0, 2}, {4, 4, 2, -1}};
    for (const auto &s : sizes)
        EXPECT_EQ(Canvas::ResampleImage(image.data(), s[0], s[1], s[2], s[3]), nullptr)
            << s[0] << "x" << s[1] << " to " << s[2] << "x" << s[3];
    EXPECT_EQ(Canvas::ResampleImage(nullptr, 4, 4, 2, 2), nullptr);
}

TEST(CanvasResampleTest, RefusedLineReportsOutOfMemoryAndGivesNothing)
{
    // Wider than the resampler's 16-bit source indexes: the channel resamplers cannot be
    // built and refuse the first line; everything made so far is released.
    const std::vector<Pixel> wide = Filled(70000, 2, PixRGB(5, 5, 5));
    testing::internal::CaptureStdout();
    Pixel *result = Canvas::ResampleImage(wide.data(), 70000, 2, 100, 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Out of memory!\n");
    EXPECT_EQ(result, nullptr);
    delete[] result;

    ImageBuffer image(wide.data(), 70000, 2);
    testing::internal::CaptureStdout();
    image.Resize(100, 1, true, false);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(image.Width, 70000) << "a failed filtered resize keeps the image";
}

TEST(CanvasResampleTest, ImageBufferResizeWithResamplingFiltersThePixels)
{
    // A one-pixel line across a black image: nearest neighbour keeps or loses it, the
    // filter spreads it over the neighbouring rows.
    ImageBuffer image(100, 30);
    for (int x = 0; x < 100; x++)
        image.Buffer[15 * 100 + x] = PixRGB(255, 255, 255);
    ImageBuffer nearest(image);
    image.Resize(50, -1, true, false);
    nearest.Resize(50, -1, false, false);
    ASSERT_EQ(image.Width, 50);
    ASSERT_EQ(image.Height, 15);
    EXPECT_EQ(PixR(nearest.Buffer[7 * 50 + 25]) % 255, 0);
    const int middle = PixR(image.Buffer[7 * 50 + 25]);
    EXPECT_GT(middle, 40);
    EXPECT_LT(middle, 255);
    EXPECT_EQ(image.Buffer[0], 0u);
}
} // namespace
