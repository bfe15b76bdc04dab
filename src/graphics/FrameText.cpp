// Glyph stamping and text drawing with the colour escapes, on a frame.
#include <cstdint>
#include <string>

#include "common/TextEscapes.h"
#include "common/WindowSizes.h"
#include "graphics/Font.h"
#include "graphics/FrameSurface.h"

int FrameSurface::DrawChar(int x, int y, unsigned char code, int r, int g, int b, int a)
{
    // Coverage 0 is blended too, at alpha 0, as every pixel of the cell is. A cell wholly
    // inside the frame (the usual case: HUD texts are drawn every frame) skips the
    // per-pixel bounds test; the result is the same.
    const int width = GlyphReader(code).Width();
    if (a >= 0 && a <= 255 && x >= 0 && y >= rowTop && x + width <= WINDOWW && y + FONT_H <= rowBottom)
    {
        // The blend of each coverage level as FillRect does it, red and blue in two
        // 16-bit lanes and green in a third; a full alpha gives the colour itself, as
        // PixelBlend does.
        std::uint32_t keep[4], redBlue[4], green[4], opaque[4];
        for (int v = 0; v < 4; v++)
        {
            const std::uint32_t alpha = std::uint32_t(a * v / 3);
            opaque[v] = alpha == 255 ? 0xFFFFFFFFu : 0u;
            keep[v] = 255 - alpha;
            redBlue[v] = (std::uint32_t(r) << 16 | std::uint32_t(b)) * alpha;
            green[v] = std::uint32_t(g) * alpha << 8;
        }
        const Pixel colour = PixRGB(r, g, b);
        Pixel *cell = frame + y * WINDOWW + x;
        return x + ForEachGlyphPixel(code, [&](int dx, int dy, int v)
                                     {
                                         Pixel &pixel = cell[dy * WINDOWW + dx];
                                         const std::uint32_t old = pixel;
                                         const std::uint32_t blended =
                                             ((((old & 0xFF00FF) * keep[v] + redBlue[v]) >> 8) & 0xFF00FF) |
                                             ((((old & 0xFF00) * keep[v] + green[v]) >> 8) & 0xFF00);
                                         // No branch: coverage levels change from pixel to pixel.
                                         pixel = (colour & opaque[v]) | (blended & ~opaque[v]);
                                     });
    }
    return x + ForEachGlyphPixel(code, [&](int dx, int dy, int v)
                                 { BlendPixel(x + dx, y + dy, r, g, b, a * v / 3); });
}

int FrameSurface::AddChar(int x, int y, unsigned char code, int r, int g, int b, int a)
{
    return x + ForEachGlyphPixel(code, [&](int dx, int dy, int v)
                                 { AddPixel(x + dx, y + dy, r, g, b, a * v / 3); });
}

namespace
{
// The colour state of one pass over a text.
struct TextPen
{
    int r, g, b;
    int savedR, savedG, savedB;
    bool inverted = false;

    TextPen(int red, int green, int blue)
        : r(red), g(green), b(blue), savedR(red), savedG(green), savedB(blue)
    {
    }

    void Invert()
    {
        r = 255 - r;
        g = 255 - g;
        b = 255 - b;
    }
};
} // namespace

int FrameSurface::DrawText(int x, int y, const char *text, int r, int g, int b, int a)
{
    if (!text || !*text)
        return 0;
    TextPen pen(r, g, b);
    int penX = x, penY = y;
    for (const unsigned char *p = reinterpret_cast<const unsigned char *>(text); *p; p++)
    {
        switch (*p)
        {
        case '\n':
            penX = x;
            penY += FONT_LINE_HEIGHT;
            break;
        case TEXT_INVERT:
            pen.Invert();
            pen.inverted = !pen.inverted;
            break;
        case TEXT_RESTORE:
            pen.r = pen.savedR;
            pen.g = pen.savedG;
            pen.b = pen.savedB;
            break;
        case TEXT_COLOUR:
            if (!p[1])
                return x;
            p++;
            // An unknown letter keeps the colour, but inverted mode still flips it.
            TextColourOfLetter(char(*p), pen.r, pen.g, pen.b);
            if (pen.inverted)
                pen.Invert();
            break;
        case TEXT_RGB:
            if (!p[1] || !p[2] || !p[3])
                return x;
            pen.savedR = pen.r;
            pen.savedG = pen.g;
            pen.savedB = pen.b;
            pen.r = p[1];
            pen.g = p[2];
            pen.b = p[3];
            p += 3;
            break;
        default:
            penX = DrawChar(penX, penY, *p, pen.r, pen.g, pen.b, a);
            break;
        }
    }
    return x;
}

int FrameSurface::DrawText(int x, int y, const std::string &text, int r, int g, int b, int a)
{
    return DrawText(x, y, text.c_str(), r, g, b, a);
}

int FrameSurface::DrawTextOutlined(int x, int y, const std::string &text, int r, int g, int b, int a)
{
    if (text.empty())
        return 0;
    static constexpr int shadows[4][2] = {{-1, -1}, {1, 1}, {-1, 1}, {1, -1}};
    for (const auto &offset : shadows)
        DrawText(x + offset[0], y + offset[1], text, 0, 0, 0, 120);
    return DrawText(x, y, text, r, g, b, a);
}
