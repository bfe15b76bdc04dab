/*
 * Builds a brush's bitmap and outline from its radius and draws the cursor previews. StoreRadius
 * must come first, then the virtual GenerateBitmap, then UpdateOutline, as each step reads what
 * the one before it stored. A derived class supplies its shape by overriding GenerateBitmap and
 * may leave the bitmap null, which UpdateOutline tests for.
 */
#include "screens/game/Brush.h"

#include <algorithm>
#include <cstdlib>

#include "graphics/Renderer.h"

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
    // The size is odd and at least 1, so there is a centre cell: radius (3, -2) is stored as (3,
    // 0) and gives 7 by 1.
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
            // Border cells count as edges, and testing for them first keeps set from reading
            // outside the bitmap. A full 5 by 5 shape gets 16 outline cells and leaves the inner 9
            // at zero.
            const bool edge = x == 0 || y == 0 || x == w - 1 || y == h - 1 || !set(x - 1, y) ||
                              !set(x + 1, y) || !set(x, y - 1) || !set(x, y + 1);
            outline[y * w + x] = set(x, y) && edge ? 255 : 0;
        }
}

void Brush::RenderRect(Renderer *renderer, ui::Point position1, ui::Point position2)
{
    const int x = std::min(position1.X, position2.X);
    const int y = std::min(position1.Y, position2.Y);
    const int w = std::abs(position2.X - position1.X);
    const int h = std::abs(position2.Y - position1.Y);
    renderer->ContrastLine(x, y, x + w, y);
    if (h == 0)
        return;
    renderer->ContrastLine(x, y + h, x + w, y + h);
    if (h == 1)
        return;
    // The sides skip the rows already drawn: corners (2, 3) and (6, 8) give lines at y 3 and 8 and
    // sides from y 4 to 7. At h 1 they would run backwards, hence the return above.
    renderer->ContrastLine(x + w, y + 1, x + w, y + h - 1);
    if (w != 0)
        renderer->ContrastLine(x, y + 1, x, y + h - 1);
}

void Brush::RenderLine(Renderer *renderer, ui::Point position1, ui::Point position2)
{
    renderer->ContrastLine(position1.X, position1.Y, position2.X, position2.Y);
}

void Brush::RenderPoint(Renderer *renderer, ui::Point position)
{
    if (!outline)
        UpdateOutline();
    if (!outline)
        return;
    renderer->ContrastBitmap(outline.get(), position.X - radius.X, position.Y - radius.Y, size.X, size.Y);
}

void Brush::RenderFill(Renderer *renderer, ui::Point position)
{
    const int x = position.X;
    const int y = position.Y;
    // Each arm stops one pixel short of the centre: for x 10 they span 5 to 9 and 11 to 15.
    renderer->ContrastLine(x - 5, y, x - 1, y);
    renderer->ContrastLine(x + 5, y, x + 1, y);
    renderer->ContrastLine(x, y - 5, x, y - 1);
    renderer->ContrastLine(x, y + 5, x, y + 1);
}
