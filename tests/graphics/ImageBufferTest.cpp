/*
 * Checks how ImageBuffer owns, copies and resizes its pixels, and the Canvas functions that make
 * new pixel or colour arrays from given ones. Resizing replaces the image's own size and buffer,
 * while the Canvas functions return memory the caller must release. The way to release it differs:
 * ResampleNearest() results go to delete[], those of DownscaleAverage() and GenerateGradient() to
 * free().
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "graphics/Canvas.h"
#include "graphics/ImageBuffer.h"

namespace
{
// An image whose pixel (x, y) holds x in red and y in green.
ImageBuffer Coordinates(int width, int height)
{
    // Width and height must stay at 256 or less for the coordinates to fit their colour bytes.
    ImageBuffer image(width, height);
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++)
            image.Buffer[y * width + x] = PixRGB(x, y, 0);
    return image;
}

TEST(ImageBufferTest, NewImagesAreBlackAndCopiesAreDeep)
{
    ImageBuffer image(3, 2);
    EXPECT_EQ(image.Width, 3);
    EXPECT_EQ(image.Height, 2);
    EXPECT_EQ(std::vector<Pixel>(image.Buffer, image.Buffer + 6), std::vector<Pixel>(6, 0));

    image.Buffer[4] = 0xFF123456u;
    ImageBuffer copy(image);
    ImageBuffer fromPointer(&image);
    ImageBuffer fromPixels(image.Buffer, 3, 2);
    for (const ImageBuffer *other : {&copy, &fromPointer, &fromPixels})
    {
        EXPECT_NE(other->Buffer, image.Buffer);
        EXPECT_EQ(other->Buffer[4], 0xFF123456u); // plain copies keep all 32 bits
    }
    image.Buffer[4] = 0;
    EXPECT_EQ(copy.Buffer[4], 0xFF123456u);

    ImageBuffer assigned(1, 1);
    // Assignment takes over the size as well as the pixels: the 1 × 1 image becomes 3 × 2.
    assigned = copy;
    EXPECT_EQ(assigned.Width, 3);
    EXPECT_EQ(assigned.Buffer[4], 0xFF123456u);

    ImageBuffer empty(-4, 5);
    EXPECT_EQ(empty.Width, 0);
}

TEST(ImageBufferTest, ResizeDerivesOrFitsTheMissingSide)
{
    // A side of -1 follows from the other: 30 · 50 / 100 = 15. With a fixed ratio the image is
    // fitted inside the box, so 30 × 100 into 50 × 50 becomes 15 × 50. In the last case the height
    // would be 0.3, which is below 1.
    struct Case
    {
        int width, height, newWidth, newHeight;
        bool fixedRatio;
        int expectedWidth, expectedHeight;
    } cases[] = {
        {100, 30, -1, -1, false, 100, 30}, {100, 30, 50, -1, false, 50, 15}, {100, 30, -1, 15, false, 50, 15},
        {100, 30, 50, 50, true, 50, 15},   {30, 100, 50, 50, true, 15, 50},  {100, 30, 50, 50, false, 50, 50},
        {100, 30, 1, -1, false, 100, 30}, // a side below 1 cannot be made: the image stays
    };
    for (const Case &c : cases)
    {
        ImageBuffer image(c.width, c.height);
        image.Resize(c.newWidth, c.newHeight, false, c.fixedRatio);
        EXPECT_EQ(image.Width, c.expectedWidth)
            << c.width << "x" << c.height << " to " << c.newWidth << "x" << c.newHeight;
        EXPECT_EQ(image.Height, c.expectedHeight)
            << c.width << "x" << c.height << " to " << c.newWidth << "x" << c.newHeight;
    }
    ImageBuffer scaled(100, 30);
    scaled.Resize(0.5f, false);
    EXPECT_EQ(scaled.Width, 50);
    EXPECT_EQ(scaled.Height, 15);
}

TEST(ImageBufferTest, NearestNeighbourTakesEveryOtherRowAndColumnWhenHalving)
{
    ImageBuffer image = Coordinates(4, 4);
    image.Resize(2, 2, false, false);
    ASSERT_EQ(image.Width, 2);
    EXPECT_EQ(std::vector<Pixel>(image.Buffer, image.Buffer + 4),
              (std::vector<Pixel>{PixRGB(0, 0, 0), PixRGB(2, 0, 0), PixRGB(0, 2, 0), PixRGB(2, 2, 0)}));

    const ImageBuffer source = Coordinates(3, 2);
    std::unique_ptr<Pixel[]> doubled(Canvas::ResampleNearest(source.Buffer, 3, 2, 6, 4));
    ASSERT_TRUE(doubled);
    EXPECT_EQ(doubled[5], PixRGB(2, 0, 0));
    // Target pixel (3, 3) halves to 1.5 each way and takes source pixel (1, 1).
    EXPECT_EQ(doubled[6 * 3 + 3], PixRGB(1, 1, 0));
    EXPECT_EQ(Canvas::ResampleNearest(source.Buffer, 3, 2, 0, 4), nullptr);
}

TEST(ImageBufferTest, DownscaleAverageMeansTheNonEmptyPixelsOfEachBlock)
{
    // 3 × 3 by 2: blocks of 2 × 2, 1 × 2, 2 × 1 and 1 × 1.
    const Pixel source[9] = {
        PixRGB(0, 0, 16),
        PixRGB(0, 0, 17),
        PixRGB(9, 9, 9), //
        0,
        0,
        0, //
        PixRGB(1, 2, 3),
        0,
        PixRGB(200, 100, 50),
    };
    int width = 0, height = 0;
    // The result size comes back through width and height, with partial blocks counted: 3 / 2
    // rounds up to 2. Pixels of value 0 are left out of both sum and count, so they do not darken
    // the mean.
    Pixel *result = Canvas::DownscaleAverage(source, 3, 3, width, height, 2);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(width, 2);
    EXPECT_EQ(height, 2);
    EXPECT_EQ(result[0], PixRGB(0, 0, 17)); // (16 + 17 + 1) / 2
    EXPECT_EQ(result[1], PixRGB(9, 9, 9));  // one pixel: itself
    EXPECT_EQ(result[2], PixRGB(1, 2, 3));
    EXPECT_EQ(result[3], PixRGB(200, 100, 50));
    std::free(result);

    const Pixel black[4] = {0, 0, 0, 0};
    // A block with no pixels to count must give 0 rather than divide by zero.
    result = Canvas::DownscaleAverage(black, 2, 2, width, height, 2);
    EXPECT_EQ(result[0], 0u);
    std::free(result);
}

TEST(ImageBufferTest, GenerateGradientInterpolatesBetweenSortedStops)
{
    Pixel colours[2] = {PixRGB(255, 255, 255), PixRGB(0, 0, 0)};
    float points[2] = {1.0f, 0.0f};
    // Entry i of 4 stands at position i / 4, three bytes each, so the stop at 1.0 is never
    // reached: the last entry is 0.75 · 255 = 191. Both input arrays are reordered, so they cannot
    // be constants.
    unsigned char *table = Canvas::GenerateGradient(colours, points, 2, 4);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(std::vector<int>(table, table + 12),
              (std::vector<int>{0, 0, 0, 63, 63, 63, 127, 127, 127, 191, 191, 191}));
    EXPECT_EQ(points[0], 0.0f); // sorted in place, colours with them
    EXPECT_EQ(colours[0], 0u);
    std::free(table);

    // Three stops: red to green by the middle, green to blue after it.
    Pixel three[3] = {PixRGB(255, 0, 0), PixRGB(0, 0, 255), PixRGB(0, 255, 0)};
    float at[3] = {0.0f, 1.0f, 0.5f};
    table = Canvas::GenerateGradient(three, at, 3, 4);
    // Entry 1, at 0.25, is halfway from red to green, and entry 2 falls exactly on the green stop.
    EXPECT_EQ(std::vector<int>(table, table + 12),
              (std::vector<int>{255, 0, 0, 127, 127, 0, 0, 255, 0, 0, 127, 127}));
    std::free(table);
}
} // namespace
