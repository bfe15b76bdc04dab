// The pixel word 0x00RRGGBB and the three ways a colour is combined with a pixel.
//
// No pixel holds alpha: a coverage or alpha is always a separate argument 0..255,
// and every composed pixel has its top byte 0.
#pragma once

#include <cstdint>

using Pixel = std::uint32_t;

constexpr int PixR(Pixel p)
{
    return int((p >> 16) & 0xFF);
}
constexpr int PixG(Pixel p)
{
    return int((p >> 8) & 0xFF);
}
constexpr int PixB(Pixel p)
{
    return int(p & 0xFF);
}
constexpr Pixel PixRGB(int r, int g, int b)
{
    return (Pixel(r) << 16) | (Pixel(g) << 8) | Pixel(b);
}

// (v·a + d·(255 − a)) >> 8 per channel; a = 255 stores the colour exactly. The shift
// divides by 256, so blending at alpha 0 still darkens (255 becomes 254).
constexpr int BlendChannel(int v, int d, int a)
{
    return (v * a + d * (255 - a)) >> 8;
}
constexpr Pixel PixelBlend(Pixel old, int r, int g, int b, int a)
{
    if (a == 255)
        return PixRGB(r, g, b);
    return PixRGB(BlendChannel(r, PixR(old), a), BlendChannel(g, PixG(old), a),
                  BlendChannel(b, PixB(old), a));
}

// PixelBlend of one colour at one alpha below 255, worked out once for many pixels: red
// and blue in two 16-bit lanes and green in a third, none of which can carry into the
// next, as v·a + d·(255 − a) stays below 2^16. The top byte of the old pixel is dropped.
struct PixelBlender
{
    Pixel keep, redBlue, green;

    constexpr PixelBlender(int r, int g, int b, int a)
        : keep(Pixel(255 - a)), redBlue((Pixel(r) << 16 | Pixel(b)) * Pixel(a)), green(Pixel(g) * Pixel(a) << 8)
    {
    }
    constexpr Pixel operator()(Pixel old) const
    {
        return ((((old & 0xFF00FF) * keep + redBlue) >> 8) & 0xFF00FF) | ((((old & 0xFF00) * keep + green) >> 8) & 0xFF00);
    }
};

// (d·255 + v·a) >> 8 per channel, saturating at 255.
constexpr int AddChannel(int v, int d, int a)
{
    const int sum = d * 255 + v * a;
    return sum > 65535 ? 255 : sum >> 8;
}
constexpr Pixel PixelAdd(Pixel old, int r, int g, int b, int a)
{
    return PixRGB(AddChannel(r, PixR(old), a), AddChannel(g, PixG(old), a), AddChannel(b, PixB(old), a));
}

// (v·a) >> 8 per channel; the old pixel is discarded.
constexpr Pixel PixelScale(int r, int g, int b, int a)
{
    return PixRGB((r * a) >> 8, (g * a) >> 8, (b * a) >> 8);
}
