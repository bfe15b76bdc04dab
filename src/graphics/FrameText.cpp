// Glyph stamping and text drawing with the colour escapes, on a frame.
#include <string>

#include "graphics/Font.h"
#include "graphics/FrameSurface.h"
#include "graphics/TextEscapes.h"
#include "simulation/SimulationConfig.h"

int FrameSurface::DrawChar(int x, int y, unsigned char code, int r, int g, int b, int a)
{
    // Coverage 0 is blended too, at alpha 0, as every pixel of the cell is. A cell wholly
    // inside the frame (the usual case: HUD texts are drawn every frame) skips the
    // per-pixel bounds test; the result is the same.
    const int width = GlyphReader(code).Width();
    if (x >= 0 && y >= 0 && x + width <= WINDOWW && y + FONT_H <= WINDOWH)
    {
        Pixel *cell = frame + y * WINDOWW + x;
        const int alphas[4] = {0, a / 3, a * 2 / 3, a};
        return x + ForEachGlyphPixel(code, [&](int dx, int dy, int v)
                                     {
                                         Pixel &pixel = cell[dy * WINDOWW + dx];
                                         pixel = PixelBlend(pixel, r, g, b, alphas[v]);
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
