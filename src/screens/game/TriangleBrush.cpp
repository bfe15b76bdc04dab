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
    PaintBitmap(
        [&](std::int64_t dx, std::int64_t dy)
        {
            const std::int64_t sum = std::llabs((rx + 2 * dx) * ry + rx * dy) +
                                     std::llabs(2 * rx * (dy - ry)) +
                                     std::llabs((rx - 2 * dx) * ry + rx * dy);
            return sum <= 4 * rx * ry;
        });
}
