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
    PaintBitmap([&](std::int64_t dx, std::int64_t dy)
                { return dx * dx * ry * ry + dy * dy * rx * rx <= rx * rx * ry * ry; });
}
