#include "screens/game/Brush.h"

#include <algorithm>

Brush::Brush(ui::Point radius) : Brush(radius, DeferShape{})
{
    BuildShape();
}

Brush::Brush(ui::Point newRadius, DeferShape)
{
    StoreRadius(newRadius);
}

Brush::~Brush() = default;

void Brush::StoreRadius(ui::Point newRadius)
{
    radius = ui::Point(std::max(newRadius.X, 0), std::max(newRadius.Y, 0));
    size = ui::Point(2 * radius.X + 1, 2 * radius.Y + 1);
}

void Brush::BuildShape()
{
    GenerateBitmap();
    UpdateOutline();
}

void Brush::SetRadius(ui::Point newRadius)
{
    StoreRadius(newRadius);
    GenerateBitmap();
    if (!bitmap)
        GenerateBitmap();
    if (bitmap)
        UpdateOutline();
}

void Brush::GenerateBitmap()
{
    bitmap = std::make_unique<unsigned char[]>(size.X * size.Y);
    std::fill_n(bitmap.get(), size.X * size.Y, 255);
}

const unsigned char *Brush::GetBitmap()
{
    if (!bitmap)
        GenerateBitmap();
    return bitmap.get();
}

void Brush::UpdateOutline()
{
    if (!bitmap)
        GenerateBitmap();
    if (!bitmap)
        return;
    const int w = size.X;
    const int h = size.Y;
    auto set = [&](int x, int y) { return bitmap[y * w + x] != 0; };
    outline = std::make_unique<unsigned char[]>(w * h);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
        {
            const bool edge = x == 0 || y == 0 || x == w - 1 || y == h - 1 || !set(x - 1, y) ||
                              !set(x + 1, y) || !set(x, y - 1) || !set(x, y + 1);
            outline[y * w + x] = set(x, y) && edge ? 255 : 0;
        }
}
