/*
 * Draws with Canvas and checks the pixels that end up in its frame, one kind of primitive after
 * another. A test paints in a light colour on black, then compares Drawn(), the set of non-black
 * positions, with the points expected, or reads single values with At(). The expected numbers fit
 * a frame of 1617 × 940 and a simulation area of 1600 × 900 at its top left, so changing either
 * size breaks many of them. Where several cases share one canvas, Clear() between them keeps old
 * pixels out of the next set.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "graphics/Canvas.h"
#include "graphics/ImageBuffer.h"
#include "graphics/SharedCanvasTest.h"
#include "simulation/SimulationConfig.h"

namespace
{
using Points = std::set<std::pair<int, int>>;

class CanvasTest : public SharedCanvasTest
{
protected:
    // Writes straight into the frame with no clipping, so x and y must lie inside it.
    void Set(int x, int y, Pixel p) { canvas->GetFrame()[y * WINDOWW + x] = p; }

    // Every pixel that is no longer black.
    Points Drawn() const
    {
        Points points;
        const Pixel *frame = canvas->GetFrame();
        // The whole word is tested: a pixel with only its top byte set counts as drawn, while
        // painting in black goes unseen.
        for (int i = 0; i < WINDOWW * WINDOWH; i++)
            if (frame[i])
                points.insert({i % WINDOWW, i / WINDOWW});
        // The set is ordered by x, then y, and holds a position once however often it was painted,
        // so painting twice shows only in the colour.
        return points;
    }
};

constexpr Pixel White = 0xFFFFFF;

TEST_F(CanvasTest, ANewCanvasDrawsIntoItsFrameAndDumpsACopy)
{
    canvas->BlendPixel(1616, 939, 1, 2, 3, 255);
    std::unique_ptr<ImageBuffer> dump(canvas->DumpFrame());
    ASSERT_EQ(dump->Width, WINDOWW);
    ASSERT_EQ(dump->Height, WINDOWH);
    EXPECT_NE(dump->Buffer, canvas->GetFrame());
    EXPECT_EQ(dump->Buffer[WINDOWW * WINDOWH - 1], PixRGB(1, 2, 3));
    EXPECT_EQ(Drawn(), (Points{{1616, 939}}));
}

TEST_F(CanvasTest, SinglePixelsClipToTheFrame)
{
    // One step past each edge. Unclipped, (1617, 5) would have the index of pixel (0, 6), so the
    // empty set also rules out wrapping into the next row.
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {1617, 5}, {5, 940}})
    {
        canvas->BlendPixel(x, y, 255, 255, 255, 255);
        canvas->AddPixel(x, y, 255, 255, 255, 255);
    }
    EXPECT_TRUE(Drawn().empty());
    canvas->AddPixel(3, 4, 200, 0, 0, 255);
    // Sums stop at 255 in each channel: 200 · 255 / 256 gives 199, and 199 + 199 is cut to 255.
    // Green is 10 · 255 / 256, rounded down to 9.
    canvas->AddPixel(3, 4, 200, 10, 0, 255);
    EXPECT_EQ(At(3, 4), PixRGB(255, 9, 0));
}

TEST_F(CanvasTest, LinesWalkTheLongerAxisAndDrawBothEnds)
{
    // In the first line y is 0.5 at x = 1 and 1.5 at x = 3, and both round up. The second line
    // swaps the ends and expects the same points, so rounding must not depend on the direction.
    struct Case
    {
        int x1, y1, x2, y2;
        Points points;
    } cases[] = {
        {0, 0, 4, 2, {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}},
        {4, 2, 0, 0, {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}},
        {0, 0, 2, 4, {{0, 0}, {1, 1}, {1, 2}, {2, 3}, {2, 4}}},
        {5, 5, 5, 5, {{5, 5}}},
        {3, 7, 0, 10, {{3, 7}, {2, 8}, {1, 9}, {0, 10}}},
        {-3, 5, 2, 5, {{0, 5}, {1, 5}, {2, 5}}},            // half outside: the inside part
        {1614, 938, 1619, 943, {{1614, 938}, {1615, 939}}}, // across the corner
        {10, -2, 10, 1, {{10, 0}, {10, 1}}},
    };
    for (const Case &c : cases)
    {
        canvas->Clear();
        canvas->DrawLine(c.x1, c.y1, c.x2, c.y2, 255, 255, 255, 255);
        EXPECT_EQ(Drawn(), c.points) << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
    }
}

// Ends billions of pixels away are cut to the frame first, so the line is drawn at once
// and crosses the frame where the whole line would.
TEST_F(CanvasTest, FarOffLineEndsAreCutToTheFrame)
{
    // The ends are 4294967295 apart, a difference that does not fit in an int.
    canvas->DrawLine(INT32_MIN, 5, INT32_MAX, 5, 255, 255, 255, 255);
    EXPECT_EQ(Drawn().size(), size_t(WINDOWW));
    canvas->Clear();
    canvas->DrawLine(-1000000, -1000000, 1000000, 1000000, 255, 255, 255, 255);
    // The diagonal enters at (0, 0) and leaves at (939, 939), one pixel for each row.
    EXPECT_EQ(Drawn().size(), size_t(WINDOWH));
    EXPECT_EQ(*Drawn().begin(), (std::pair<int, int>{0, 0}));
    canvas->Clear();
    canvas->ContrastLine(INT32_MIN, 100, INT32_MAX, 100);
    // This line lies above the frame and adds nothing. The XRES pixels come from the contrast
    // line, which stops at the simulation area.
    canvas->DrawLine(INT32_MIN, -500, INT32_MAX, -500, 255, 255, 255, 255);
    EXPECT_EQ(Drawn().size(), size_t(XRES));
}

TEST_F(CanvasTest, RectangleOutlinesBlendCoincidingEdgesTwice)
{
    // At height 1 the top and bottom edges share a row: 128 · 255 / 256 = 127, then (128 · 255 +
    // 127 · 127) / 256 = 190. The end pixels are 190 too, so the sides add no third pass.
    canvas->DrawRect(10, 10, 5, 1, 255, 255, 255, 128);
    for (int x = 10; x < 15; x++)
        EXPECT_EQ(At(x, 10), PixRGB(190, 190, 190)) << x; // 127 after one pass, 190 after two
    EXPECT_EQ(Drawn().size(), 5u);

    canvas->Clear();
    canvas->DrawRect(10, 10, 3, 3, 255, 255, 255, 128);
    EXPECT_EQ(Drawn(),
              (Points{{10, 10}, {11, 10}, {12, 10}, {10, 11}, {12, 11}, {10, 12}, {11, 12}, {12, 12}}));
    for (auto [x, y] : Drawn())
        EXPECT_EQ(At(x, y), PixRGB(127, 127, 127));

    canvas->Clear();
    canvas->DrawRect(1614, -1, 5, 3, 255, 255, 255, 255);
    // The top row is above the frame; of the sides only the left one is inside.
    EXPECT_EQ(Drawn(), (Points{{1614, 0}, {1614, 1}, {1615, 1}, {1616, 1}}));
}

TEST_F(CanvasTest, FilledRectanglesClipAndEmptyOnesDrawNothing)
{
    canvas->FillRect(1615, 938, 5, 5, 255, 255, 255, 255);
    EXPECT_EQ(Drawn(), (Points{{1615, 938}, {1616, 938}, {1615, 939}, {1616, 939}}));
    canvas->Clear();
    canvas->FillRect(-2, -3, 4, 5, 255, 255, 255, 255);
    EXPECT_EQ(Drawn(), (Points{{0, 0}, {1, 0}, {0, 1}, {1, 1}}));

    // Right of or below the frame, or of no size: the clipped block is empty or
    // negative, and nothing at all is drawn.
    canvas->Clear();
    canvas->FillRect(2000, 10, 50, 50, 255, 255, 255, 255);
    canvas->FillRect(10, 1000, 50, 50, 255, 255, 255, 255);
    canvas->FillRect(10, 10, 0, 50, 255, 255, 255, 255);
    canvas->FillRect(10, 10, 50, -5, 255, 255, 255, 255);
    canvas->FillRect(1617, 939, 1, 1, 255, 255, 255, 255);
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(CanvasTest, FilledRectanglesBlendEveryPixelAsOnePixelBlends)
{
    Pixel *frame = canvas->GetFrame();
    for (int i = 0; i < WINDOWW * WINDOWH; i++)
        frame[i] = Pixel(i * 2654435761u) & 0xFFFFFF;
    std::vector<Pixel> before(frame, frame + WINDOWW * WINDOWH);
    for (int a : {0, 1, 84, 128, 210, 254, 255})
    {
        canvas->FillRect(0, 0, WINDOWW, WINDOWH, 17, 114, 169, a);
        // 97 and 1617 have no common factor, so the samples fall on different columns from row to
        // row.
        for (int i = 0; i < WINDOWW * WINDOWH; i += 97)
            ASSERT_EQ(frame[i], PixelBlend(before[i], 17, 114, 169, a)) << "alpha " << a << " pixel " << i;
        // The frame is not reset between alphas, so the blended result becomes the background of
        // the next round.
        std::copy(frame, frame + WINDOWW * WINDOWH, before.begin());
    }
}

TEST_F(CanvasTest, ClearRectStartsOnePixelInsideTheCorner)
{
    for (int y = 0; y < 6; y++)
        for (int x = 0; x < 6; x++)
            Set(x, y, White);
    // The first column and row are left out, so a size of 3 clears only columns and rows 1 and 2.
    canvas->ClearRect(0, 0, 3, 3);
    Points lit;
    for (int y = 0; y < 6; y++)
        for (int x = 0; x < 6; x++)
            if (!(x >= 1 && x <= 2 && y >= 1 && y <= 2))
                lit.insert({x, y});
    EXPECT_EQ(Drawn(), lit);

    canvas->FillRect(0, 0, WINDOWW, WINDOWH, 255, 255, 255, 255);
    canvas->ClearRect(1610, 930, 50, 50);
    EXPECT_EQ(At(1611, 931), 0u);
    EXPECT_EQ(At(1616, 939), 0u);
    EXPECT_EQ(At(1610, 935), White);
    // Blocks starting past the edges, and empty or negative ones, clear nothing.
    canvas->ClearRect(1700, 10, 20, 20);
    canvas->ClearRect(10, 950, 20, 20);
    canvas->ClearRect(10, 10, 1, 20);
    canvas->ClearRect(10, 10, -20, -20);
    canvas->ClearRect(-30, -30, 20, 20);
    // Only the clear at (1610, 930) had an effect: columns 1611 to 1616 by rows 931 to 939.
    EXPECT_EQ(Drawn().size(), size_t(WINDOWW * WINDOWH - 6 * 9));
}

TEST_F(CanvasTest, EllipsesHaveTheirExactPixels)
{
    const Points disc = {{8, 10},  {12, 10}, {9, 9},  {9, 10},  {9, 11},  {11, 9}, {11, 10},
                         {11, 11}, {10, 8},  {10, 9}, {10, 10}, {10, 11}, {10, 12}};
    canvas->FillEllipse(10, 10, 2, 2, 255, 255, 255, 255);
    EXPECT_EQ(Drawn(), disc);

    canvas->Clear();
    canvas->DrawEllipse(10, 10, 2, 2, 255, 255, 255, 128);
    // At radius 2 the outline is the disc without its centre. Alpha 128 exposes overlapping arcs,
    // as a second pass would give 190.
    Points ring = disc;
    ring.erase({10, 10});
    EXPECT_EQ(Drawn(), ring);
    for (auto [x, y] : ring)
        EXPECT_EQ(At(x, y), PixRGB(127, 127, 127)) << x << "," << y << " drawn more than once";

    canvas->Clear();
    // With a vertical radius of 1 the outline takes in the whole centre row, even (10, 10).
    canvas->DrawEllipse(10, 10, 2, 1, 255, 255, 255, 255);
    EXPECT_EQ(Drawn(), (Points{{8, 10}, {9, 10}, {10, 10}, {11, 10}, {12, 10}, {10, 9}, {10, 11}}));

    canvas->Clear();
    canvas->FillEllipse(20, 20, 0, 0, 255, 255, 255, 255);
    EXPECT_EQ(Drawn(), (Points{{20, 20}}));
    canvas->Clear();
    // A zero radius leaves a straight run of 2 · 3 + 1 = 7 pixels, for the fill and the outline
    // alike.
    canvas->FillEllipse(20, 20, 0, 3, 255, 255, 255, 255);
    canvas->DrawEllipse(30, 20, 0, 3, 255, 255, 255, 255);
    Points runs;
    for (int y = 17; y <= 23; y++)
        runs.insert({{20, y}, {30, y}});
    EXPECT_EQ(Drawn(), runs);
    canvas->Clear();
    canvas->DrawEllipse(20, 20, -1, 3, 255, 255, 255, 255);
    canvas->FillEllipse(20, 20, -1, 3, 255, 255, 255, 255);
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(CanvasTest, EllipsesAcrossTheFrameEdgeKeepTheirInsidePart)
{
    canvas->FillEllipse(0, 0, 2, 2, 255, 255, 255, 255);
    EXPECT_EQ(Drawn(), (Points{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {0, 2}}));
    canvas->Clear();
    canvas->DrawEllipse(1616, 939, 2, 2, 255, 255, 255, 255);
    EXPECT_EQ(Drawn(), (Points{{1614, 939}, {1615, 938}, {1615, 939}, {1616, 938}, {1616, 937}}));
}

TEST_F(CanvasTest, ImagesAreCutAtTheLeftTopAndBottomButNotDrawnPastTheRight)
{
    ImageBuffer image(10, 10);
    for (int y = 0; y < 10; y++)
        for (int x = 0; x < 10; x++)
            image.Buffer[y * 10 + x] = 0xAA000000u | PixRGB(20 * (x + 1), 20 * (y + 1), 0);

    // Columns 1610 to 1619 cross the right edge, which drops the whole image.
    canvas->DrawImage(&image, 1610, 0, 255);
    EXPECT_TRUE(Drawn().empty());

    canvas->DrawImage(&image, 100, 935, 255);
    EXPECT_EQ(Drawn().size(), 50u);
    EXPECT_EQ(At(100, 939), 0xAA000000u | PixRGB(20, 100, 0)); // opaque images are copied word for word

    canvas->Clear();
    // Three columns and three rows are cut, leaving 7 × 7. Image pixel (3, 3) lands on (0, 0),
    // with 20 · 4 = 80.
    canvas->DrawImage(&image, -3, -3, 255);
    EXPECT_EQ(Drawn().size(), 49u);
    EXPECT_EQ(At(0, 0), 0xAA000000u | PixRGB(80, 80, 0));
    EXPECT_EQ(At(6, 6), 0xAA000000u | PixRGB(200, 200, 0));

    canvas->Clear();
    // 1607 + 10 is exactly 1617, so this image still fits and is drawn.
    canvas->DrawImage(image.Buffer, 1607, 930, 10, 10, 128);
    EXPECT_EQ(Drawn().size(), 100u);
    EXPECT_EQ(At(1616, 939), PixRGB(100, 100, 0)); // blended with its own colour, top byte 0
}

TEST_F(CanvasTest, ImagesWithNoRowsOrColumnsLeftDrawNothing)
{
    ImageBuffer image(10, 10);
    std::fill_n(image.Buffer, 100, White);
    canvas->DrawImage(&image, 10, 945, 255); // below the frame: the clipped height is negative
    canvas->DrawImage(&image, 10, 940, 128);
    canvas->DrawImage(image.Buffer, 10, 10, -5, 10, 255); // a negative width
    canvas->DrawImage(image.Buffer, 10, 10, 10, -5, 255);
    canvas->DrawImage(image.Buffer, -10, 10, 10, 10, 255);
    canvas->DrawImage(image.Buffer, 10, -10, 10, 10, 255);
    canvas->DrawImage(static_cast<const Pixel *>(nullptr), 10, 10, 10, 10, 255);
    canvas->DrawImage(static_cast<const ImageBuffer *>(nullptr), 10, 10, 255);
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(CanvasTest, ByteImagesAreAddedWithTheirOwnAlphaScaled)
{
    const unsigned char data[2 + 2 * 4] = {2, 1, 200, 100, 0, 255, 255, 255, 255, 128};
    Set(1, 1, PixRGB(100, 100, 100));
    canvas->DrawRGBAImage(data, 0, 1, 0.5f);
    EXPECT_EQ(At(0, 1), PixRGB(99, 49, 0));     // alpha (int)(0.5 · 255) = 127
    // Added, not blended: 255 · 64 / 256 = 63 on top of 100, where blending would give 138.
    EXPECT_EQ(At(1, 1), PixRGB(163, 163, 163)); // alpha 64 over 100
    canvas->DrawRGBAImage(nullptr, 0, 0, 1.0f);
    // Unlike DrawImage, this is cut at the right edge: (1616, 5) is the third pixel counted, and
    // its neighbour is dropped.
    canvas->DrawRGBAImage(data, 1616, 5, 1.0f);
    EXPECT_EQ(Drawn().size(), 3u);
}

TEST_F(CanvasTest, ContrastPrimitivesInvertBrightnessInsideTheSimulationArea)
{
    Set(0, 0, White);
    // 3 · 170 + 1 = 511 still counts as dark and turns light grey; one more blue makes 512, which
    // turns dark grey.
    Set(1, 0, PixRGB(0, 170, 1)); // weight exactly 511
    Set(2, 0, PixRGB(0, 170, 2));
    canvas->ContrastLine(0, 0, 3, 0);
    EXPECT_EQ(At(0, 0), 0x404040u);
    EXPECT_EQ(At(1, 0), 0xC0C0C0u);
    EXPECT_EQ(At(2, 0), 0x404040u);
    EXPECT_EQ(At(3, 0), 0xC0C0C0u); // black

    canvas->Clear();
    // The next point, (1599, 900), is inside the frame but one row below the simulation area.
    canvas->ContrastLine(1597, 898, 1603, 904);
    EXPECT_EQ(Drawn(), (Points{{1597, 898}, {1598, 899}}));

    canvas->Clear();
    // Dots fall on edge pixels whose x + y is even, which keeps the pattern in step round the
    // corners.
    canvas->ContrastDottedRect(0, 0, 4, 4);
    EXPECT_EQ(Drawn(), (Points{{0, 0}, {2, 0}, {1, 3}, {3, 3}, {0, 2}, {3, 1}}));
    canvas->Clear();
    canvas->ContrastDottedRect(10, 10, 5, 5);
    EXPECT_EQ(Drawn(),
              (Points{{10, 10}, {12, 10}, {14, 10}, {12, 14}, {14, 14}, {10, 12}, {10, 14}, {14, 12}}));
    canvas->Clear();
    canvas->ContrastDottedRect(1598, 898, 6, 6);
    EXPECT_EQ(Drawn(), (Points{{1598, 898}}));

    canvas->Clear();
    const unsigned char mask[6] = {1, 0, 7, 0, 1, 0};
    // The 7 would land on column 1600, just outside the simulation area, and is dropped; column
    // 1599 is the last one inside.
    canvas->ContrastBitmap(mask, 1598, 20, 3, 2);
    EXPECT_EQ(Drawn(), (Points{{1598, 20}, {1599, 21}}));
}
} // namespace
