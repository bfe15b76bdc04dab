// One stamp of a brush: the pixels of its set cells around a centre, as the particle,
// decoration and tool brushes apply them. Cells whose pixel lies outside the area are
// skipped.
#pragma once

#include <cstdint>

#include "screens/game/Brush.h"
#include "simulation/SimulationConfig.h"

enum class BrushRows
{
    TopDown,
    BottomUp,
};

// Calls stamp(x, y) for every pixel of a set cell of the bitmap centred at (x, y), rows in
// the order given, each row from left to right. A brush without a bitmap stamps nothing.
template <typename Stamp> void StampBrush(Brush &brush, int x, int y, BrushRows rows, Stamp &&stamp)
{
    const unsigned char *bitmap = brush.GetBitmap();
    if (!bitmap)
        return;
    const ui::Point radius = brush.GetRadius();
    const ui::Point size = brush.GetSize();
    for (int k = 0; k < size.Y; k++)
    {
        const int j = rows == BrushRows::TopDown ? k : size.Y - 1 - k;
        const std::int64_t py = std::int64_t(y) - radius.Y + j;
        if (py < 0 || py >= YRES)
            continue;
        for (int i = 0; i < size.X; i++)
        {
            const std::int64_t px = std::int64_t(x) - radius.X + i;
            if (px >= 0 && px < XRES && bitmap[j * size.X + i])
                stamp(int(px), int(py));
        }
    }
}
