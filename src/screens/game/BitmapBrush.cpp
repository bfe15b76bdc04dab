/*
 * Turns the bytes of a square shape into a brush and rescales it to the size that is set. The
 * constructor checks the length, stores the shape with an odd side in origBitmap and only then
 * builds the bitmap. GenerateBitmap starts from origBitmap each time, so the losses of repeated
 * size changes do not add up.
 */
#include "screens/game/BitmapBrush.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace
{
// The floating-point root may be rounded for a large n, so the loops settle it to the whole root,
// rounded down: 24 gives 4, 25 gives 5.
int IntegerSquareRoot(std::size_t n)
{
    std::size_t side = std::size_t(std::sqrt(double(n)));
    while (side * side > n)
        side--;
    while ((side + 1) * (side + 1) <= n)
        side++;
    return int(side);
}

// The side of a loaded shape: the square root of its length, refused when it is none.
int ShapeSide(const std::vector<unsigned char> &fileData)
{
    const int side = IntegerSquareRoot(fileData.size());
    if (side == 0 || std::size_t(side) * std::size_t(side) != fileData.size())
        throw std::invalid_argument("Invalid bitmap size");
    return side;
}
} // namespace

BitmapBrush::BitmapBrush(const std::vector<unsigned char> &fileData)
    : Brush(ui::Point(ShapeSide(fileData) / 2, ShapeSide(fileData) / 2), DeferShape{})
{
    const int side = ShapeSide(fileData);
    // Matches the size Brush derives from radius side / 2: sides 4 and 5 both give radius 2 and
    // size 5. The zeroed array leaves the added column and row empty.
    const int s = side % 2 ? side : side + 1;
    origSize = ui::Point(s, s);
    origBitmap = std::make_unique<unsigned char[]>(s * s);
    for (int y = 0; y < side; y++)
        for (int x = 0; x < side; x++)
        {
            const unsigned char value = fileData[y * side + x];
            if (value >= 128)
                origBitmap[y * s + x] = value;
        }
    BuildShape();
}

void BitmapBrush::GenerateBitmap()
{
    if (!origBitmap)
    {
        // A stale bitmap of another size would be read past its end.
        bitmap.reset();
        return;
    }
    const int count = size.X * size.Y;
    bitmap = std::make_unique<unsigned char[]>(count);
    if (size == origSize)
    {
        // The copy keeps the file's values of 128 to 255, so users of the bitmap must test for
        // nonzero, not for 255.
        std::copy_n(origBitmap.get(), count, bitmap.get());
        return;
    }
    auto orig = [&](int x, int y) { return float(origBitmap[y * origSize.X + x]); };
    const float fx = float(origSize.X) / float(size.X);
    const float fy = float(origSize.Y) / float(size.Y);
    for (int cy = 0; cy < size.Y; cy++)
        for (int cx = 0; cx < size.X; cx++)
        {
            const float sx = cx * fx;
            const float sy = cy * fy;
            const int x0 = int(std::floor(sx));
            // Held to the last column: going from 3 cells to 5, cx 4 gives sx 2.4, so x0 and x1
            // are both 2 and the test below avoids a division by zero.
            const int x1 = std::min(int(std::floor(sx + 1)), origSize.X - 1);
            const int y0 = int(std::floor(sy));
            const int y1 = std::min(int(std::floor(sy + 1)), origSize.Y - 1);
            float top = orig(x0, y0);
            float bottom = orig(x0, y1);
            if (x1 != x0)
            {
                top += (sx - x0) * (orig(x1, y0) - top) / float(x1 - x0);
                bottom += (sx - x0) * (orig(x1, y1) - bottom) / float(x1 - x0);
            }
            float value = top;
            if (y1 != y0)
                value += (bottom - top) / float(y1 - y0) * (sy - y0);
            bitmap[cy * size.X + cx] = value > 128 ? 255 : 0;
        }
}
