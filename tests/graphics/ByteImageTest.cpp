// Byte images painted from shapes: the header, full and partial coverage, the "over" rule,
// the size limits of one byte, and the two backdrops the save windows draw.
#include <gtest/gtest.h>

#include <array>

#include "graphics/ByteImage.h"
#include "screens/localsave/SaveToComputerPicture.h"
#include "screens/upload/SaveToServerPicture.h"

namespace
{
// Red, green, blue and alpha of one pixel.
std::array<int, 4> PixelOf(const ByteImage &image, int x, int y)
{
    const unsigned char *p = image.Data() + 2 + (y * image.Width() + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}
} // namespace

TEST(ByteImageTest, ShapesCoverTheirPixelsAndLayOver)
{
    ByteImage image(8, 4);
    ASSERT_EQ(image.Bytes().size(), 2u + 8 * 4 * 4);
    EXPECT_EQ(image.Data()[0], 8);
    EXPECT_EQ(image.Data()[1], 4);
    EXPECT_EQ(PixelOf(image, 3, 2), (std::array<int, 4>{0, 0, 0, 0}));

    image.Paint(ByteImage::Rectangle(0, 0, 4, 4), ui::Colour(200, 0, 0, 255));
    image.Paint(ByteImage::Rectangle(2, 0, 2.5f, 4), ui::Colour(0, 0, 200, 255)); // half of column 2
    image.Paint(ByteImage::Rectangle(6, 0, 8, 4), ui::Colour(0, 100, 0, 128));
    image.Paint(ByteImage::Rectangle(6, 0, 8, 4), ui::Colour(0, 100, 0, 128));
    EXPECT_EQ(PixelOf(image, 0, 0), (std::array<int, 4>{200, 0, 0, 255}));
    EXPECT_EQ(PixelOf(image, 2, 1), (std::array<int, 4>{100, 0, 100, 255})) << "half covered";
    EXPECT_EQ(PixelOf(image, 5, 1), (std::array<int, 4>{0, 0, 0, 0}));
    // Two half-clear layers: alpha 1 − (1 − a)², the colour unchanged.
    EXPECT_EQ(PixelOf(image, 7, 3), (std::array<int, 4>{0, 100, 0, 192}));

    ByteImage triangle(10, 10);
    triangle.Paint(ByteImage::Triangle(0, 0, 10, 0, 0, 10), ui::Colour(255, 255, 255, 255));
    triangle.Paint(ByteImage::Ellipse(5, 5, 5, 5), ui::Colour(255, 255, 255, 0)); // clear paint changes nothing
    EXPECT_EQ(PixelOf(triangle, 1, 1)[3], 255);
    EXPECT_EQ(PixelOf(triangle, 9, 9)[3], 0);

    ByteImage large(1000, 0);
    EXPECT_EQ(large.Width(), 255);
    EXPECT_EQ(large.Height(), 1);
}

TEST(ByteImageTest, TheBackdropsAre200By200AndNotEmpty)
{
    for (const unsigned char *picture : {SaveToComputerPicture(), SaveToServerPicture()})
    {
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture[0], 200);
        EXPECT_EQ(picture[1], 200);
        int seen = 0;
        for (int i = 0; i < 200 * 200; i++)
            seen += picture[2 + i * 4 + 3] != 0;
        EXPECT_GT(seen, 200 * 200 / 10);
        EXPECT_LT(seen, 200 * 200);
    }
}
