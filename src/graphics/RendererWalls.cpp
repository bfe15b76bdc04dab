// The walls of the cell grid: each cell's pattern by its type's draw style, the looks
// of the electric walls, streamlines, the blob crosses and the glow of charged walls;
// and the wall icons of the tool buttons.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <utility>

#include "common/FloatConversion.h"
#include "graphics/ImageBuffer.h"
#include "graphics/Renderer.h"
#include "simulation/Air.h"
#include "simulation/Simulation.h"
#include "simulation/WallType.h"

namespace
{
constexpr Pixel GREY = 0x808080;         // the conductive wall's grid, the EWALL's crosses
constexpr Pixel HOLE = 0x242424;         // the electric hole
constexpr Pixel GRAVITY_DARK = 0x202020; // the dark pixels of style 4
constexpr unsigned char STREAMLINE_GLYPH = 0x8D;
constexpr int STREAMLINE_STEPS = 1024;

// A pixel (i, j) of a cell: column i, row j; bit j·4 + i of a mask.
constexpr unsigned Bit(int i, int j)
{
    return 1u << (j * 4 + i);
}

// Each channel divided by 10 while an element is highlighted.
Pixel Dimmed(int colour, bool highlight)
{
    const Pixel p = Pixel(colour) & 0xFFFFFF;
    return highlight ? PixRGB(PixR(p) / 10, PixG(p) / 10, PixB(p) / 10) : p;
}

// The look of one wall type in one electric state: which pixels its pattern sets and
// in what colour, which of them get blob crosses and in what colour, and which pixels
// are written once more after the crosses.
struct WallLook
{
    Pixel colour[16];
    Pixel cross[16];
    unsigned mask = 0;
    unsigned crossMask = 0;
    unsigned rewriteMask = 0;
    bool streamline = false;

    void Set(int i, int j, Pixel c, Pixel crossColour)
    {
        colour[j * 4 + i] = c;
        cross[j * 4 + i] = crossColour;
        mask |= Bit(i, j);
        crossMask |= Bit(i, j);
    }
};

WallLook LookOf(const WallType &wall, int type, bool charged, bool highlight)
{
    WallLook look;
    const Pixel p = Dimmed(wall.Colour, highlight), gl = Dimmed(wall.GlowColour, highlight);
    switch (wall.DrawStyle)
    {
    case 1:
        for (const auto &[i, j] : {std::pair{0, 0}, {2, 0}, {1, 2}, {3, 2}})
            look.Set(i, j, p, p);
        break;
    case 2:
        for (const auto &[i, j] : {std::pair{0, 0}, {2, 0}, {0, 2}, {2, 2}})
            look.Set(i, j, p, p);
        break;
    case 3:
        for (int j = 0; j < 4; j++)
            for (int i = 0; i < 4; i++)
                look.Set(i, j, p, p);
        break;
    case 4:
        // Only the diagonal gets crosses; the rest is written again over them.
        for (int j = 0; j < 4; j++)
            for (int i = 0; i < 4; i++)
            {
                if (i == j)
                    look.Set(i, j, p, p);
                else
                {
                    look.Set(i, j, (i == j + 1 || (i == 0 && j == 3)) ? gl : GRAVITY_DARK, 0);
                    look.crossMask &= ~Bit(i, j);
                    look.rewriteMask |= Bit(i, j);
                }
            }
        break;
    case 0:
        if (type == WL_WALLELEC)
        {
            for (int j = 0; j < 4; j++)
                for (int i = 0; i < 4; i++)
                    look.Set(i, j, (j % 2 == 0 && i % 2 == 0) ? p : GREY,
                             (j % 2 == 0 && i % 2 == 0) ? p : GREY);
        }
        else if (type == WL_EWALL)
        {
            for (int j = 0; j < 4; j++)
                for (int i = 0; i < 4; i++)
                {
                    const bool closed = j % 2 == 0 || i % 2 == 0;
                    const bool open = j % 2 == 1 && i % 2 == 1;
                    if (charged ? open : closed)
                        look.Set(i, j, p, GREY);
                }
        }
        else if (type == WL_EHOLE)
        {
            // Charged, the corners are emptied, crossed like the rest and emptied again.
            for (int j = 0; j < 4; j++)
                for (int i = 0; i < 4; i++)
                {
                    const bool corner = i % 2 == 0 && j % 2 == 0;
                    if (corner)
                        look.Set(i, j, charged ? 0 : HOLE, HOLE);
                    else if (charged)
                        look.Set(i, j, HOLE, HOLE);
                    if (corner && charged)
                        look.rewriteMask |= Bit(i, j);
                }
        }
        else if (type == WL_STREAM)
            look.streamline = true;
        break;
    default:
        break;
    }
    return look;
}

// One channel of a glow colour as the fire planes take it: v·255 >> 8.
unsigned char GlowChannel(int colour, int shift)
{
    return (unsigned char)((((colour >> shift) & 0xFF) * 255) >> 8);
}

// The wall table the icons are drawn from: a copy of the static records, made once.
struct IconWallTable
{
    int count = 0;
    std::unique_ptr<WallType[]> rows;

    IconWallTable() : rows(BuildWallTable(&count)) {}
};

const IconWallTable &IconWalls()
{
    static const IconWallTable table;
    return table;
}

// Pixel writes into an icon, each clipped to the image.
struct IconPainter
{
    ImageBuffer &icon;

    void Put(int x, int y, Pixel colour) const
    {
        if (x >= 0 && x < icon.Width && y >= 0 && y < icon.Height)
            icon.Buffer[y * icon.Width + x] = colour;
    }
};

// Each channel v becomes v·255 >> 8.
Pixel IconColour(int colour)
{
    return PixelScale((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF, 255);
}

void PaintBase(const IconPainter &paint, int style, Pixel ink, Pixel glow)
{
    const int w = paint.icon.Width, h = paint.icon.Height;
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
        {
            const int a = y % 4, b = x % 4;
            switch (style)
            {
            case 1:
                if (y % 2 == 0 && x >= (y / 2) % 2 && (x - (y / 2) % 2) % 2 == 0)
                    paint.Put(x, y, ink);
                break;
            case 2:
                if (y % 2 == 0 && x % 2 == 0)
                    paint.Put(x, y, ink);
                break;
            case 3:
                paint.Put(x, y, ink);
                break;
            case 4:
                paint.Put(x, y, b == a ? ink : (b == a + 1 || (b == 0 && a == 3)) ? glow : 0x1F1F1F);
                break;
            default:
                break;
            }
        }
}

// Two strokes of a red cross per row 3 + k, k from 0 while the row is below n.
void PaintCrosses(const IconPainter &paint, std::initializer_list<int> rising,
                  std::initializer_list<int> falling)
{
    const int n = (paint.icon.Width - 4) / 2;
    for (int k = 0; 3 + k < n; k++)
    {
        for (int column : rising)
            paint.Put(column + k, 3 + k, 0xFE0000);
        for (int column : falling)
            paint.Put(column - k, 3 + k, 0xFE0000);
    }
}

void PaintErase(const IconPainter &paint, Pixel ink)
{
    const int w = paint.icon.Width, h = paint.icon.Height;
    for (int y = 0; y < h; y += 2)
        for (int x = y % 4 == 2 ? 2 : 1; x < w / 2; x += 2)
            paint.Put(x, y, ink);
    for (int y = 0; y < h; y++)
        for (int x = w / 2; x < w; x++)
            paint.Put(x, y, ink);
    PaintCrosses(paint, {9, 10}, {16, 17});
}

void PaintConductiveWall(const IconPainter &paint, Pixel ink)
{
    for (int y = 0; y < paint.icon.Height; y++)
        for (int x = 0; x < paint.icon.Width; x++)
            paint.Put(x, y, (y % 2 == 0 && x % 2 == 0) ? ink : 0x7F7F7F);
}

// EWALL and, reversed, EHOLE: solid left of a boundary that moves right row by row,
// dotted from it on.
void PaintElectric(const IconPainter &paint, Pixel ink, bool reversed)
{
    const int w = paint.icon.Width;
    for (int y = 0; y < paint.icon.Height; y++)
    {
        const int boundary = w / 4 + y;
        for (int x = 0; x < w; x++)
        {
            const bool dot = x % 2 == 1 && y % 2 == 1;
            const bool solidSide = (x < boundary) != reversed;
            if (solidSide ? !dot : dot)
                paint.Put(x, y, ink);
        }
    }
}

void PaintStreamline(const IconPainter &paint)
{
    ImageBuffer &icon = paint.icon;
    const int w = icon.Width, h = icon.Height;
    for (int x = 0; x < w; x++)
    {
        paint.Put(x, h - 1, 0x9F9F9F);
        paint.Put(x, 0, 0x9F9F9F);
    }
    for (int y = 0; y < h; y++)
    {
        paint.Put(0, y, 0x9F9F9F);
        paint.Put(w - 1, y, 0x9F9F9F);
    }
    icon.SetCharacter(4, 2, STREAMLINE_GLYPH, 255, 255, 255, 255);
    for (int x = w / 3; x < w; x++)
        paint.Put(x, int(std::cos(0.3 * x) * 3.9) + 7, 0xFEFEFE);
}

// Three counters bounce between 15 and 200 along every row, each clamped to its own
// ceiling for the picture.
void PaintEraseAll(const IconPainter &paint)
{
    struct Counter
    {
        int value, direction, ceiling;
    };
    for (int y = 0; y < paint.icon.Height; y++)
    {
        Counter counters[3] = {{100, 1, 150}, {150, -1, 200}, {50, -1, 200}};
        for (int x = 0; x < paint.icon.Width; x++)
        {
            int shown[3];
            for (int c = 0; c < 3; c++)
            {
                Counter &counter = counters[c];
                counter.value += 15 * counter.direction;
                shown[c] = counter.value < 0                 ? 0
                           : counter.value > counter.ceiling ? counter.ceiling
                                                             : counter.value;
            }
            paint.Put(x, y, PixelScale(shown[0], shown[1], shown[2], 255));
            for (Counter &counter : counters)
            {
                if (counter.value > 200)
                    counter.direction = -1;
                if (counter.value < 15)
                    counter.direction = 1;
            }
        }
    }
    PaintCrosses(paint, {3, 4, 14, 15}, {10, 11, 21, 22});
}
} // namespace

void Renderer::DrawGlowCross(int x, int y, int r, int g, int b)
{
    DrawGlowCross(Band{}, x, y, r, g, b);
}

void Renderer::DrawGlowCross(const Band &band, int x, int y, int r, int g, int b)
{
    FrameSurface surface = Surface(band);
    surface.BlendPixel(x - 1, y, r, g, b, 112);
    surface.BlendPixel(x + 1, y, r, g, b, 112);
    surface.BlendPixel(x, y - 1, r, g, b, 112);
    surface.BlendPixel(x, y + 1, r, g, b, 112);
    surface.BlendPixel(x - 1, y - 1, r, g, b, 64);
    surface.BlendPixel(x + 1, y - 1, r, g, b, 64);
    surface.BlendPixel(x - 1, y + 1, r, g, b, 64);
    surface.BlendPixel(x + 1, y + 1, r, g, b, 64);
}

void Renderer::DrawWalls()
{
    DrawWalls(Band{});
}

// A band draws the cells of its own rows; glow crosses reach one pixel into the rows
// next to a cell and streamlines anywhere, so every cell is visited for those, clipped.
void Renderer::DrawWalls(const Band &band)
{
    if (!simulation)
        return;
    Simulation &sim = *simulation;
    // The looks of every type in both electric states, worked out once a frame.
    WallLook looks[UI_WALLCOUNT][2];
    for (int t = 1; t < UI_WALLCOUNT; t++)
        for (int charged = 0; charged < 2; charged++)
            looks[t][charged] = LookOf(sim.wallTypes[t], t, charged, highlightElement != 0);
    const bool blob = renderMode & PMODE_BLOB;

    for (int cy = 0; cy < YCELLS; cy++)
    {
        const unsigned char *row = sim.wallMap[cy];
        for (int cx = 0; cx < XCELLS; cx++)
        {
            // Most of the map is empty: skip eight empty cells at a time.
            if (cx % 8 == 0 && cx + 8 <= XCELLS)
            {
                std::uint64_t eight;
                std::memcpy(&eight, row + cx, sizeof(eight));
                if (!eight)
                {
                    cx += 7;
                    continue;
                }
            }
            const int t = row[cx];
            if (t < 1 || t >= UI_WALLCOUNT)
                continue;
            const bool charged = sim.electricityMap[cy][cx] != 0;
            const WallLook &look = looks[t][charged];
            const int x0 = cx * CELL, y0 = cy * CELL;
            if (look.streamline)
                DrawStreamline(band, cx, cy);
            if (y0 + CELL < band.top || y0 - 1 >= band.bottom)
                continue;
            if (!band.Holds(y0))
            {
                if (blob && look.crossMask)
                    for (int k = 0; k < 16; k++)
                        if (look.crossMask & (1u << k))
                        {
                            const Pixel c = look.cross[k];
                            DrawGlowCross(band, x0 + k % 4, y0 + k / 4, PixR(c), PixG(c), PixB(c));
                        }
                continue;
            }
            Pixel *cell = frame + y0 * WINDOWW + x0;
            if (look.mask == 0xFFFF)
            {
                for (int j = 0; j < 4; j++)
                    std::memcpy(cell + j * WINDOWW, look.colour + j * 4, sizeof(Pixel) * 4);
            }
            else if (look.mask)
            {
                for (int k = 0; k < 16; k++)
                    if (look.mask & (1u << k))
                        cell[(k / 4) * WINDOWW + k % 4] = look.colour[k];
            }
            if (blob && look.crossMask)
            {
                for (int k = 0; k < 16; k++)
                    if (look.crossMask & (1u << k))
                    {
                        const Pixel c = look.cross[k];
                        DrawGlowCross(band, x0 + k % 4, y0 + k / 4, PixR(c), PixG(c), PixB(c));
                    }
                for (int k = 0; k < 16; k++)
                    if (look.rewriteMask & (1u << k))
                        cell[(k / 4) * WINDOWW + k % 4] = look.colour[k];
            }
            const int glow = sim.wallTypes[t].GlowColour;
            if (charged && glow)
            {
                fireRed[cy][cx] = GlowChannel(glow, 16);
                fireGreen[cy][cx] = GlowChannel(glow, 8);
                fireBlue[cy][cx] = GlowChannel(glow, 0);
            }
        }
    }
}

// A line from the cell's centre along the air velocity, one step a frame of the flow,
// brighter where the flow is slow; it ends at the area's edge, after 1024 steps, or on
// reaching another streamline cell in a different row and column.
void Renderer::DrawStreamline(const Band &band, int cx, int cy)
{
    FrameSurface surface = Surface(band);
    const Simulation &sim = *simulation;
    const int x0 = cx * CELL, y0 = cy * CELL;
    float fx = float(x0) + 2.0f, fy = float(y0) + 2.0f;
    float vx = sim.velocityX[cy][cx] * 0.125f, vy = sim.velocityY[cy][cx] * 0.125f;
    if (vx == 0.0f && vy == 0.0f)
    {
        surface.DrawText(x0, y0 - 2, "\x8D", 255, 255, 255, 128);
        surface.AddPixel(x0 + 2, y0 + 2, 255, 255, 255, 255);
        return;
    }
    bool moved = false;
    for (int step = 0; step < STREAMLINE_STEPS; step++)
    {
        const int ux = PixelOf(fx), uy = PixelOf(fy);
        if (!moved && ux == x0 + 2 && uy == y0 + 2)
            surface.AddPixel(x0 + 2, y0 + 2, 255, 255, 255, 64);
        else
        {
            moved = true;
            if (!InArea(ux, uy))
                break;
            AddInBand(band, ux, uy, 255, 255, 255, 64);
            const int nextX = ux / CELL, nextY = uy / CELL;
            vx = sim.velocityX[nextY][nextX] * 0.125f;
            vy = sim.velocityY[nextY][nextX] * 0.125f;
            if (nextX != cx && nextY != cy && sim.wallMap[nextY][nextX] == WL_STREAM)
                break;
        }
        fx += vx;
        fy += vy;
    }
    surface.DrawText(x0, y0 - 2, "\x8D", 255, 255, 255, 128);
}

ImageBuffer *Renderer::WallIcon(int wallType, int width, int height)
{
    const IconWallTable &table = IconWalls();
    if (wallType < 0 || wallType >= table.count)
        return nullptr;
    const WallType &wall = table.rows[wallType];
    auto *icon = new ImageBuffer(width, height);
    const IconPainter paint{*icon};
    const Pixel ink = IconColour(wall.Colour);
    PaintBase(paint, wall.DrawStyle, ink, IconColour(wall.GlowColour));
    switch (wallType)
    {
    case WL_ERASE:
        PaintErase(paint, ink);
        break;
    case WL_WALLELEC:
        PaintConductiveWall(paint, ink);
        break;
    case WL_EWALL:
        PaintElectric(paint, ink, false);
        break;
    case WL_EHOLE:
        PaintElectric(paint, ink, true);
        break;
    case WL_STREAM:
        PaintStreamline(paint);
        break;
    case WL_ERASEALL:
        PaintEraseAll(paint);
        break;
    default:
        break;
    }
    return icon;
}
