// The passes of a frame that are not particles, walls or signs: air, gravity field,
// fire, the pulse flash, gravity zones and gravity lensing; and the fire kernel.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "graphics/HeatColourTable.h"
#include "graphics/Renderer.h"
#include "simulation/FloatConversion.h"
#include "simulation/NewtonianGravity.h"
#include "simulation/Numeric.h"
#include "simulation/Simulation.h"

namespace
{
// The fire kernel's peak at intensity 1 is 193; a script may ask for any intensity, and
// add saturates for every alpha from 65536 on, so larger alphas are held there (and
// negative ones at 0) to keep the channel arithmetic in range.
int KernelAlpha(int alpha)
{
    return alpha < 0 ? 0 : alpha > 65536 ? 65536 : alpha;
}

// True when any of the n bytes is non-zero.
bool AnyNonZero(const unsigned char *bytes, int n)
{
    int k = 0;
    for (; k + 8 <= n; k += 8)
    {
        std::uint64_t eight;
        std::memcpy(&eight, bytes + k, sizeof(eight));
        if (eight)
            return true;
    }
    for (; k < n; k++)
        if (bytes[k])
            return true;
    return false;
}

// One plane of the fire's in-place fade: the cell weighs 8, its neighbours inside the
// grid 1 each (those above and to the left already faded this frame).
void FadePlane(unsigned char (&plane)[YCELLS][XCELLS], int cy)
{
    const int top = cy > 0 ? cy - 1 : cy, bottom = cy < YCELLS - 1 ? cy + 1 : cy;
    if (!AnyNonZero(plane[top], XCELLS * (bottom - top + 1)))
        return;
    for (int cx = 0; cx < XCELLS; cx++)
    {
        const int left = cx > 0 ? cx - 1 : cx, right = cx < XCELLS - 1 ? cx + 1 : cx;
        int s = 7 * plane[cy][cx];
        for (int y = top; y <= bottom; y++)
            for (int x = left; x <= right; x++)
                s += plane[y][x];
        s >>= 4;
        plane[cy][cx] = (unsigned char)(s < 5 ? 0 : s - 4);
    }
}

// A sample coordinate of the lensing, truncated toward zero; −1 (outside) for one at
// or below −1, far off or not a number.
inline int LensPosition(double v)
{
    return v > -1.0 && v < 1e7 ? int(v) : -1;
}

// Saturating per-byte sum of two pixels (the top bytes are 0 in both).
inline Pixel AddSaturated(Pixel a, Pixel b)
{
    const Pixel sum = (a & 0x7F7F7F) + (b & 0x7F7F7F); // no carry leaves a byte
    const Pixel highs = (a ^ b) & 0x808080;            // one of the two high bits
    const Pixel both = a & b & 0x808080;               // both high bits: overflow
    const Pixel carry = (sum & highs) | both;          // the bytes that overflow
    const Pixel result = (sum ^ highs) | carry;        // high bit set where it overflowed
    return result | ((carry >> 7) * 0xFF);             // those bytes saturate at 255
}
} // namespace

void Renderer::DrawAir()
{
    if (!simulation || !(displayMode & DISPLAY_AIR))
        return;
    const Simulation &sim = *simulation;
    if ((displayMode & DISPLAY_AIRH) && !sim.aheatEnable)
        return;
    const unsigned look = (displayMode & DISPLAY_AIRP)   ? DISPLAY_AIRP
                          : (displayMode & DISPLAY_AIRV) ? DISPLAY_AIRV
                          : (displayMode & DISPLAY_AIRH) ? DISPLAY_AIRH
                                                         : DISPLAY_AIRC;
    const bool dim = highlightElement != 0;
    for (int cy = 0; cy < YCELLS; cy++)
        for (int cx = 0; cx < XCELLS; cx++)
        {
            const float p = sim.pressure[cy][cx];
            const float vx = std::fabs(sim.velocityX[cy][cx]), vy = std::fabs(sim.velocityY[cy][cx]);
            int r, g, b;
            if (look == DISPLAY_AIRP)
            {
                r = p > 0.0f ? ScaleToByte(p, 0.0f, 8.0f) : 0;
                g = 0;
                b = p > 0.0f ? 0 : ScaleToByte(-p, 0.0f, 8.0f);
            }
            else if (look == DISPLAY_AIRV)
            {
                r = ScaleToByte(vx, 0.0f, 8.0f);
                g = ScaleToByte(p, 0.0f, 8.0f);
                b = ScaleToByte(vy, 0.0f, 8.0f);
            }
            else if (look == DISPLAY_AIRH)
            {
                const HeatColour &heat = HeatColourTable[HeatColourIndex(sim.ambientHeat[cy][cx])];
                r = int(0.7 * heat[0]);
                g = int(0.7 * heat[1]);
                b = int(0.7 * heat[2]);
            }
            else
            {
                r = std::min(255, ScaleToByte(vx, 0.0f, 24.0f) + ScaleToByte(vy, 0.0f, 20.0f) +
                                      (p > 0.0f ? ScaleToByte(p, 0.0f, 16.0f) : 0));
                g = std::min(255, ScaleToByte(vx, 0.0f, 20.0f) + ScaleToByte(vy, 0.0f, 24.0f));
                b = std::min(255, ScaleToByte(vx, 0.0f, 24.0f) + ScaleToByte(vy, 0.0f, 20.0f) +
                                      (p > 0.0f ? 0 : ScaleToByte(-p, 0.0f, 16.0f)));
            }
            if (dim)
                r /= 10, g /= 10, b /= 10;
            const Pixel colour = PixRGB(r, g, b);
            Pixel *cell = frame + cy * CELL * WINDOWW + cx * CELL;
            for (int j = 0; j < CELL; j++)
                std::fill_n(cell + j * WINDOWW, CELL, colour);
        }
}

// Four dots trailing from each cell's corner against the field, brighter where it is
// stronger.
void Renderer::DrawGravityField()
{
    if (!simulation || !gravityFieldEnabled)
        return;
    const float *fieldX = simulation->gravityX, *fieldY = simulation->gravityY;
    for (int cy = 0; cy < YCELLS; cy++)
        for (int cx = 0; cx < XCELLS; cx++)
        {
            const float gx = fieldX[cy * XCELLS + cx], gy = fieldY[cy * XCELLS + cx];
            if (std::fabs(gx) <= 0.001f && std::fabs(gy) <= 0.001f)
                continue;
            // Add saturates from alpha 256 on for white.
            const int a = std::min(256, TruncateToInt((std::fabs(gx) + std::fabs(gy)) * 20.0f));
            for (int k = 1; k <= 4; k++)
                AddPixel(PixelOf(float(cx * CELL) - float(k) * gx / 2.0f),
                         PixelOf(float(cy * CELL) - float(k) * gy / 2.0f), 255, 255, 255, a);
        }
}

void Renderer::RenderFire()
{
    if (!(renderMode & FIREMODE))
        return;
    int kernel[12][12];
    for (int ky = 0; ky < 12; ky++)
        for (int kx = 0; kx < 12; kx++)
            kernel[ky][kx] = KernelAlpha(highlightElement ? fireAlpha[ky][kx] / 2 : fireAlpha[ky][kx]);
    // Only burning cells are drawn: each spreads over 12 × 12 pixels around its own.
    for (int cy = 0; cy < YCELLS; cy++)
    {
        if (!AnyNonZero(fireRed[cy], XCELLS) && !AnyNonZero(fireGreen[cy], XCELLS) &&
            !AnyNonZero(fireBlue[cy], XCELLS))
            continue;
        for (int cx = 0; cx < XCELLS; cx++)
        {
            const int r = fireRed[cy][cx], g = fireGreen[cy][cx], b = fireBlue[cy][cx];
            if (!(r | g | b))
                continue;
            for (int ky = 0; ky < 12; ky++)
            {
                const int y = cy * CELL - 4 + ky;
                if (y < 0)
                    continue;
                for (int kx = 0; kx < 12; kx++)
                {
                    const int x = cx * CELL - 4 + kx;
                    if (x >= 0)
                        AddPixelUnchecked(x, y, r, g, b, kernel[ky][kx]);
                }
            }
        }
    }
    FadeFire();
}

// A cell's drawing reads only its own value, which its own fade changes after it was
// drawn, so drawing every cell before fading any draws what the row-by-row visit does.
void Renderer::FadeFire()
{
    for (int cy = 0; cy < YCELLS; cy++)
    {
        FadePlane(fireRed, cy);
        FadePlane(fireGreen, cy);
        FadePlane(fireBlue, cy);
    }
}

// A blue-white flash over the simulation area while an electromagnetic pulse fades.
void Renderer::DrawEmpFlash()
{
    if (!simulation || !(renderMode & EFFECT))
        return;
    const int f = std::clamp(simulation->empFlash, 0, 40);
    if (f <= 0)
        return;
    const int r = std::min(255, int(2.5 * f)), g = std::min(255, int(1.5 * f + 100));
    const int a = std::min(255, int(2.318181818181818 * f));
    // The blend of each channel value, looked up.
    Pixel red[256], green[256], blue[256];
    for (int v = 0; v < 256; v++)
    {
        red[v] = Pixel(BlendChannel(r, v, a)) << 16;
        green[v] = Pixel(BlendChannel(g, v, a)) << 8;
        blue[v] = Pixel(BlendChannel(255, v, a));
    }
    for (int y = 0; y < YRES; y++)
    {
        Pixel *row = frame + y * WINDOWW;
        for (int x = 0; x < XRES; x++)
        {
            const Pixel p = row[x];
            row[x] = red[PixR(p)] | green[PixG(p)] | blue[PixB(p)];
        }
    }
}

// Where Newtonian gravity acts: a diagonal of yellow over a dark cell.
void Renderer::DrawGravityZones()
{
    if (!simulation || !gravityZonesEnabled)
        return;
    const NewtonianGravity &gravity = *simulation->newtonianGravity;
    for (int cy = 0; cy < YCELLS; cy++)
        for (int cx = 0; cx < XCELLS; cx++)
        {
            if (!gravity.gravityMask[cy][cx])
                continue;
            for (int j = 0; j < CELL; j++)
                for (int i = 0; i < CELL; i++)
                    if (i == j)
                        BlendPixelUnchecked(cx * CELL + i, cy * CELL + j, 255, 200, 0, 120);
                    else
                        BlendPixelUnchecked(cx * CELL + i, cy * CELL + j, 32, 32, 32, 120);
        }
}

// Each channel of a pixel is taken from the source displaced against the field, red
// least and blue most, and added onto the target; a pixel any of whose three samples
// falls outside the area keeps its target value.
void Renderer::RenderGravityLensing(const Pixel *source)
{
    if (!simulation || !source)
        return;
    const float *fieldX = simulation->gravityX, *fieldY = simulation->gravityY;
    for (int y = 0; y < YRES; y++)
    {
        Pixel *row = frame + y * WINDOWW;
        const double py = y + 0.5;
        const int cy = y / CELL;
        for (int cx = 0; cx < XCELLS; cx++)
        {
            const double gx = fieldX[cy * XCELLS + cx], gy = fieldY[cy * XCELLS + cx];
            // 0.75, 0.875 and 1 times a float are exact in double, as the spec'd sums need.
            const double rdx = 0.75 * gx, gdx = 0.875 * gx, bdx = gx;
            const int ry = LensPosition(py - 0.75 * gy), gyPos = LensPosition(py - 0.875 * gy);
            const int by = LensPosition(py - gy);
            const bool rowsInside =
                ry >= 0 && ry < YRES && gyPos >= 0 && gyPos < YRES && by >= 0 && by < YRES;
            if (!rowsInside)
                continue;
            const Pixel *redRow = source + ry * WINDOWW, *greenRow = source + gyPos * WINDOWW;
            const Pixel *blueRow = source + by * WINDOWW;
            for (int x = cx * CELL; x < cx * CELL + CELL; x++)
            {
                const double px = x + 0.5;
                const int rx = LensPosition(px - rdx), gxPos = LensPosition(px - gdx);
                const int bx = LensPosition(px - bdx);
                if (rx < 0 || rx >= XRES || gxPos < 0 || gxPos >= XRES || bx < 0 || bx >= XRES)
                    continue;
                const Pixel sample =
                    (redRow[rx] & 0xFF0000) | (greenRow[gxPos] & 0x00FF00) | (blueRow[bx] & 0xFF);
                row[x] = AddSaturated(row[x], sample);
            }
        }
    }
}

void Renderer::ApplyGravityLensing()
{
    if (displayMode & DISPLAY_WARP)
        RenderGravityLensing(warpFrame);
}

// Each of the 16 sub-positions of a cell spreads a Gaussian over offsets −4..3 around
// it. Row and column 11 get no term, so the kernel sits half a pixel off centre.
void Renderer::PrepareFireKernel(float intensity)
{
    float kernel[12][12] = {};
    for (int sy = 0; sy < 4; sy++)
        for (int sx = 0; sx < 4; sx++)
            for (int dy = -4; dy < 4; dy++)
                for (int dx = -4; dx < 4; dx++)
                    kernel[sy + 4 + dy][sx + 4 + dx] += std::exp(-0.1f * float(dx * dx + dy * dy));
    const float scale = intensity * 15.9375f; // 255 / 16
    for (int row = 0; row < 12; row++)
        for (int column = 0; column < 12; column++)
            fireAlpha[row][column] = TruncateToInt(kernel[row][column] * scale);
}
