/*
 * Checks the brush shapes by counting cells: the set cells of each bitmap row and the marked cells
 * of the outline. The built-in shapes are built from a radius, and a custom brush from the bytes
 * of a square file. Both kinds are then resized through SetRadius, after which size, bitmap and
 * outline must agree again. The helpers read the brush anew on each call, so they can be used
 * before and after a resize.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "screens/game/BitmapBrush.h"
#include "screens/game/Brush.h"
#include "screens/game/EllipseBrush.h"
#include "screens/game/TriangleBrush.h"

namespace
{
// Any name other than the two tested here gives the plain rectangle, so a misspelt shape in a
// table would be built as one.
std::unique_ptr<Brush> MakeBrush(const std::string &shape, ui::Point radius)
{
    if (shape == "ellipse")
        return std::make_unique<EllipseBrush>(radius);
    if (shape == "triangle")
        return std::make_unique<TriangleBrush>(radius);
    return std::make_unique<Brush>(radius);
}

// The bitmap is stored row by row, so cell x, y is at y * width + x. Any nonzero byte counts as
// set, which lets custom brushes keep their own byte values.
std::vector<int> RowCounts(Brush &brush)
{
    const unsigned char *bitmap = brush.GetBitmap();
    std::vector<int> counts;
    for (int y = 0; y < brush.GetSize().Y; y++)
    {
        int count = 0;
        for (int x = 0; x < brush.GetSize().X; x++)
            count += bitmap[y * brush.GetSize().X + x] != 0;
        counts.push_back(count);
    }
    return counts;
}

// Outline cells are exactly 255, so another nonzero value would not be counted.
int OutlineCells(const Brush &brush)
{
    int count = 0;
    for (int k = 0; k < brush.GetSize().X * brush.GetSize().Y; k++)
        count += brush.GetOutline()[k] == 255;
    return count;
}

struct ShapeCase
{
    std::string shape;
    ui::Point radius;
    // Set cells per row from the top; the length of the list also fixes the height.
    std::vector<int> rows;
    int outline;
};

TEST(BrushTest, ShapesHaveTheirRowsAndOutlines)
{
    // An outline cell is a set cell with at least one of its four neighbours empty or off the
    // bitmap. The 9 by 9 rectangle has 81 cells and a 7 by 7 interior, so 81 - 49 = 32. The
    // triangle's slopes give 14 cells over the upper eight rows, and its whole bottom row of 9
    // makes 23. With a zero radius on either axis every cell is outline.
    const std::vector<ShapeCase> cases = {
        {"rectangle", {4, 4}, {9, 9, 9, 9, 9, 9, 9, 9, 9}, 32},
        {"ellipse", {4, 4}, {1, 5, 7, 7, 9, 7, 7, 5, 1}, 20},
        {"triangle", {4, 4}, {1, 1, 3, 3, 5, 5, 7, 7, 9}, 23},
        {"rectangle", {0, 0}, {1}, 1},
        {"ellipse", {0, 0}, {1}, 1},
        {"triangle", {0, 0}, {1}, 1},
        {"ellipse", {0, 3}, {1, 1, 1, 1, 1, 1, 1}, 7},
        {"ellipse", {3, 0}, {7}, 7},
        {"triangle", {3, 0}, {7}, 7},
        {"rectangle", {2, 1}, {5, 5, 5}, 12},
    };
    for (const ShapeCase &c : cases)
    {
        auto brush = MakeBrush(c.shape, c.radius);
        const std::string label =
            c.shape + " " + std::to_string(c.radius.X) + "," + std::to_string(c.radius.Y);
        EXPECT_EQ(brush->GetSize(), ui::Point(2 * c.radius.X + 1, 2 * c.radius.Y + 1)) << label;
        EXPECT_EQ(RowCounts(*brush), c.rows) << label;
        EXPECT_EQ(OutlineCells(*brush), c.outline) << label;
    }
}

TEST(BrushTest, ShapesAreCentredAndSymmetric)
{
    for (const std::string shape : {"ellipse", "triangle"})
    {
        // Unequal radii give a 13 by 7 bitmap, so mixing up width and height would show.
        auto brush = MakeBrush(shape, {6, 3});
        const unsigned char *bitmap = brush->GetBitmap();
        const int w = brush->GetSize().X;
        for (int y = 0; y < brush->GetSize().Y; y++)
            for (int x = 0; x < w; x++)
                EXPECT_EQ(bitmap[y * w + x] != 0, bitmap[y * w + (w - 1 - x)] != 0)
                    << shape << " " << x << "," << y;
        EXPECT_NE(bitmap[3 * w + 6], 0) << shape; // the centre cell
    }
}

TEST(BrushTest, TriangleBaseIsTheWholeBottomRowAndApexTheTopCentre)
{
    TriangleBrush brush({5, 7});
    const std::vector<int> rows = RowCounts(brush);
    EXPECT_EQ(rows.front(), 1);
    EXPECT_EQ(rows.back(), 11);
    // The top row is 11 cells wide, so index 5 is its middle.
    EXPECT_NE(brush.GetBitmap()[5], 0);
}

TEST(BrushTest, SetRadiusRebuildsBitmapAndOutline)
{
    EllipseBrush brush({4, 4});
    brush.SetRadius({1, 1});
    EXPECT_EQ(brush.GetSize(), ui::Point(3, 3));
    EXPECT_EQ(RowCounts(brush), (std::vector<int>{1, 3, 1}));
    EXPECT_EQ(OutlineCells(brush), 4); // the centre has all four neighbours
}

TEST(BrushTest, NegativeRadiusCountsAsZero)
{
    // Each axis is clamped on its own: -3, 2 becomes 0, 2 and the size 1 by 5. SetRadius below
    // follows the same rule as the constructor.
    Brush brush({-3, 2});
    EXPECT_EQ(brush.GetRadius(), ui::Point(0, 2));
    EXPECT_EQ(brush.GetSize(), ui::Point(1, 5));
    brush.SetRadius({1, -1});
    EXPECT_EQ(brush.GetSize(), ui::Point(3, 1));
    EXPECT_EQ(RowCounts(brush), (std::vector<int>{3}));
}

std::vector<unsigned char> FileOf(int side, unsigned char value)
{
    return std::vector<unsigned char>(std::size_t(side * side), value);
}

TEST(BitmapBrushTest, LoadedShapeSizes)
{
    // The radius is half the side rounded down, and the size is twice that plus one: side 4 gives
    // radius 2 and size 5, while side 3 gives radius 1 and size 3.
    BitmapBrush even(FileOf(4, 255));
    EXPECT_EQ(even.GetRadius(), ui::Point(2, 2));
    EXPECT_EQ(even.GetOrigSize(), ui::Point(5, 5));
    // The extra last row and column of an even-sized file stay empty.
    EXPECT_EQ(RowCounts(even), (std::vector<int>{4, 4, 4, 4, 0}));

    BitmapBrush odd(FileOf(3, 200));
    EXPECT_EQ(odd.GetSize(), ui::Point(3, 3));
    EXPECT_EQ(RowCounts(odd), (std::vector<int>{3, 3, 3}));

    // Ten bytes form no square. An empty file is refused as well, although zero is a square
    // number.
    EXPECT_THROW(BitmapBrush(std::vector<unsigned char>(10, 255)), std::invalid_argument);
    EXPECT_THROW(BitmapBrush(std::vector<unsigned char>()), std::invalid_argument);
}

TEST(BitmapBrushTest, BytesBelow128AreOutsideTheShape)
{
    std::vector<unsigned char> file = {0, 127, 128, 255, 1, 200, 0, 0, 130};
    BitmapBrush brush(file);
    const unsigned char *bitmap = brush.GetBitmap();
    // Bytes from 128 up keep their value instead of becoming 255; 127 and below turn to 0.
    const std::vector<unsigned char> expected = {0, 0, 128, 255, 0, 200, 0, 0, 130};
    EXPECT_EQ(std::vector<unsigned char>(bitmap, bitmap + 9), expected);
}

TEST(BitmapBrushTest, RescalingAndRestoringTheLoadedSize)
{
    // A plus sign of distinct bytes.
    const std::vector<unsigned char> file = {0,   0,   200, 0, 0,   0, 0, 210, 0, 0,   220, 230, 240,
                                             250, 255, 0,   0, 128, 0, 0, 0,   0, 140, 0,   0};
    BitmapBrush brush(file);
    brush.SetRadius({4, 4});
    EXPECT_EQ(brush.GetSize(), ui::Point(9, 9));
    // The loaded rows hold 1, 1, 5, 1, 1 cells. Scaled from 5 to 9 rows, the bar in the middle
    // lands on row 4.
    const std::vector<int> rows = RowCounts(brush);
    EXPECT_GT(rows[4], 1); // the bar of the plus
    EXPECT_NE(rows, std::vector<int>(9, 9));
    EXPECT_NE(OutlineCells(brush), 0);

    // Back at the loaded radius the file's bytes must return exactly, so rescaling must not
    // overwrite the loaded shape.
    brush.SetRadius({2, 2});
    const unsigned char *bitmap = brush.GetBitmap();
    EXPECT_EQ(std::vector<unsigned char>(bitmap, bitmap + 25), file);
}

TEST(BitmapBrushTest, RescaledCellsMustExceed128)
{
    BitmapBrush full(FileOf(3, 255));
    full.SetRadius({4, 4});
    EXPECT_EQ(RowCounts(full), std::vector<int>(9, 9));

    // Exactly 128 belongs to the loaded shape, but not to a rescaled one.
    BitmapBrush faint(FileOf(3, 128));
    EXPECT_EQ(RowCounts(faint), std::vector<int>(3, 3));
    // Loading keeps bytes of at least 128, but rescaling needs more than 128, so this brush goes
    // from full to empty.
    faint.SetRadius({4, 4});
    EXPECT_EQ(RowCounts(faint), std::vector<int>(9, 0));
}
} // namespace
