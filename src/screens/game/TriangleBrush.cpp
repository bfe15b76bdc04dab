#include "screens/game/TriangleBrush.h"

#include <cstdint>
#include <cstdlib>

TriangleBrush::TriangleBrush(ui::Point radius) : Brush(radius, DeferShape{})
{
    BuildShape();
}

void TriangleBrush::GenerateBitmap()
{
    // The sum of the distances to the three edge lines equals the triangle's bound
    // exactly inside it. Computed in 64 bits so large radii cannot overflow.
    const std::int64_t rx = radius.X;
    const std::int64_t ry = radius.Y;
    bitmap = std::make_unique<unsigned char[]>(size.X * size.Y);
    for (int cy = 0; cy < size.Y; cy++)
        for (int cx = 0; cx < size.X; cx++)
        {
            const std::int64_t dx = cx - rx;
            const std::int64_t dy = cy - ry;
            const std::int64_t sum = std::llabs((rx + 2 * dx) * ry + rx * dy) +
                                     std::llabs(2 * rx * (dy - ry)) +
                                     std::llabs((rx - 2 * dx) * ry + rx * dy);
            bitmap[cy * size.X + cx] = sum <= 4 * rx * ry ? 255 : 0;
        }
}
