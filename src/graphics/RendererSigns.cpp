// Signs and the zoom window.
#include <algorithm>
#include <vector>

#include "graphics/Renderer.h"
#include "simulation/Sign.h"
#include "simulation/Simulation.h"

namespace
{
constexpr int FRAME_GREY = 192; // sign frames, pointers and the zoom window's outline

bool InFrame(long long x, long long y)
{
    return x >= 0 && x < WINDOWW && y >= 0 && y < WINDOWH;
}

// The first pixel index of [start, start + length) that lies in [0, limit), and one past
// the last, as block indices of the given size; an empty range when none does.
struct BlockRange
{
    long long first, last;
};

BlockRange VisibleBlocks(long long origin, long long size, long long count, long long limit)
{
    if (size <= 0)
        return {0, 0};
    const long long first = origin >= 0 ? 0 : (-origin) / size;
    const long long last = origin >= limit ? 0 : (limit - origin + size - 1) / size;
    return {std::max(0LL, first), std::min(count, last)};
}
} // namespace

void Renderer::DrawSigns()
{
    if (!simulation)
        return;
    // A copy: the texts shown may be long to work out, and the list is the simulation's.
    const std::vector<Sign> signs = simulation->signs;
    for (const Sign &sign : signs)
    {
        if (sign.text.empty())
            continue;
        const std::string shown = sign.DisplayText(*simulation);
        char kind = 0;
        const bool link = Sign::ParseLink(sign.text, &kind) != 0;
        const Sign::Box box = sign.Bounds(shown);
        ClearRect(box.left, box.top, box.width + 1, box.height);
        DrawRect(box.left, box.top, box.width + 1, box.height, FRAME_GREY, FRAME_GREY, FRAME_GREY, 255);
        if (!link)
            DrawText(box.left + 3, box.top + 3, shown, 255, 255, 255, 255);
        else if (kind == 'b')
            DrawText(box.left + 3, box.top + 3, shown, 211, 211, 40, 255);
        else
            DrawText(box.left + 3, box.top + 3, shown, 0, 191, 255, 255);

        if (sign.justification == 3)
            continue;
        // Four pixels from the sign's point towards its label.
        const long long stepX = 1 - (long long)sign.justification, stepY = sign.y < 19 ? 1 : -1;
        for (int k = 0; k < 4; k++)
        {
            const long long x = sign.x + k * stepX, y = sign.y + k * stepY;
            if (InFrame(x, y))
                frame[y * WINDOWW + x] = PixRGB(FRAME_GREY, FRAME_GREY, FRAME_GREY);
        }
    }
}

// The magnified window: a black square with a grey and a black outline, each scope
// pixel an (F − 1)-sided block with a black grid line; the scope itself framed one
// pixel outside in contrast colours.
void Renderer::DrawZoom()
{
    if (!zoomEnabled)
        return;
    const int size = zoomScopeSize, factor = zoomFactor;
    const int sx = zoomScopePosition.X, sy = zoomScopePosition.Y;
    const int wx = zoomWindowPosition.X, wy = zoomWindowPosition.Y;
    const int side = size * factor;
    ClearRect(wx - 1, wy - 1, side + 1, side + 1);
    DrawRect(wx - 2, wy - 2, side + 3, side + 3, FRAME_GREY, FRAME_GREY, FRAME_GREY, 255);
    DrawRect(wx - 1, wy - 1, side + 1, side + 1, 0, 0, 0, 255);
    if (factor > 1)
    {
        // Only the blocks that reach into the frame are drawn; a scope pixel outside the
        // frame reads as black.
        const BlockRange columns = VisibleBlocks(wx, factor, size, WINDOWW);
        const BlockRange rows = VisibleBlocks(wy, factor, size, WINDOWH);
        for (long long j = rows.first; j < rows.last; j++)
            for (long long i = columns.first; i < columns.last; i++)
            {
                const Pixel colour = GetPixel(int(sx + i), int(sy + j));
                FillRect(int(wx + i * factor), int(wy + j * factor), factor - 1, factor - 1, PixR(colour),
                         PixG(colour), PixB(colour), 255);
            }
    }
    auto contrast = [this](int x, int y)
    {
        if (!InArea(x, y))
            return;
        Pixel &pixel = frame[y * WINDOWW + x];
        pixel = 2 * PixR(pixel) + 3 * PixG(pixel) + PixB(pixel) < 512 ? 0xC0C0C0 : 0x404040;
    };
    for (int x = sx - 1; x <= sx + size; x++)
    {
        contrast(x, sy - 1);
        contrast(x, sy + size);
    }
    for (int y = sy; y < sy + size; y++)
    {
        contrast(sx - 1, y);
        contrast(sx + size, y);
    }
}
