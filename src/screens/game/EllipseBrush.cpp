#include "screens/game/EllipseBrush.h"

#include <cstdint>

EllipseBrush::EllipseBrush(ui::Point radius) : Brush(radius, DeferShape{})
{
    BuildShape();
}

void EllipseBrush::GenerateBitmap()
{
    // Exact in 64 bits for every radius the interface allows.
    const std::int64_t rx = radius.X;
    const std::int64_t ry = radius.Y;
    bitmap = std::make_unique<unsigned char[]>(size.X * size.Y);
    for (int cy = 0; cy < size.Y; cy++)
        for (int cx = 0; cx < size.X; cx++)
        {
            const std::int64_t dx = cx - rx;
            const std::int64_t dy = cy - ry;
            const bool inside = dx * dx * ry * ry + dy * dy * rx * rx <= rx * rx * ry * ry;
            bitmap[cy * size.X + cx] = inside ? 255 : 0;
        }
}
