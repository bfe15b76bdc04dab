// The passes of a frame that are not particles, walls or signs: air, gravity field,
// fire, the pulse flash, gravity zones and gravity lensing; and the fire kernel.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "common/FloatConversion.h"
#include "common/Numeric.h"
#include "graphics/HeatColourTable.h"
#include "graphics/Renderer.h"
#include "simulation/NewtonianGravity.h"
#include "simulation/Simulation.h"

namespace
{
// Four lanes of ints, pixels and floats: four cells or pixels at a time.
typedef int Ints __attribute__((vector_size(16)));
typedef Pixel Pixels __attribute__((vector_size(16)));
typedef float Floats __attribute__((vector_size(16)));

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

// One row of a plane of the fire's in-place fade: the cell weighs 8, its neighbours
// inside the grid 1 each (those above and to the left already faded this frame). lit
// tells which rows hold fire; a row with none beside it stays dark and is skipped, and
// the row's mark follows its fade, which the next row's reads.
void FadePlane(unsigned char (&plane)[YCELLS][XCELLS], int cy, bool (&lit)[YCELLS])
{
    const int top = cy > 0 ? cy - 1 : cy, bottom = cy < YCELLS - 1 ? cy + 1 : cy;
    if (!lit[top] && !lit[cy] && !lit[bottom])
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
    lit[cy] = AnyNonZero(plane[cy], XCELLS);
}

// The displacement of one lensing sample within a cell: d = 0.5 − m·g split into its
// floor and whether a fraction remains.
struct LensShift
{
    int whole = 0;
    bool fraction = false;

    // False for a displacement too large (or not a number) for any sample to land inside.
    bool Set(double d)
    {
        if (!(d > -1e7 && d < 1e7))
            return false;
        // The floor without a library call: truncation, one less for a negative fraction.
        whole = int(d);
        if (double(whole) > d)
            whole--;
        fraction = d > double(whole);
        return true;
    }

    // Whether the samples of the four pixels from p on all lie in 0..limit − 1.
    bool Inside(int p, int limit) const { return p + whole >= 0 && p + whole + CELL <= limit; }

    // The sample coordinate of pixel p, trunc(p + d), when it lies in 0..limit − 1.
    bool Sample(int p, int limit, int &at) const
    {
        at = p + whole;
        if (at == -1 && fraction)
            at = 0; // p + d in (−1, 0) truncates toward zero
        return at >= 0 && at < limit;
    }
};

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

// One row of air colours: the look gives each cell's channels, dimmed to a tenth while
// an element is highlighted.
template <class Look> void AirColours(Pixel (&colours)[XCELLS], bool dim, Look &&look)
{
    for (int cx = 0; cx < XCELLS; cx++)
    {
        int r, g, b;
        look(cx, r, g, b);
        if (dim)
            r /= 10, g /= 10, b /= 10;
        colours[cx] = PixRGB(r, g, b);
    }
}

// The heat colours at seven tenths, as the air-heat display shows them.
const std::array<HeatColour, 1024> &AirHeatColours()
{
    static const std::array<HeatColour, 1024> colours = []
    {
        std::array<HeatColour, 1024> table;
        for (size_t e = 0; e < table.size(); e++)
            for (int c = 0; c < 3; c++)
                table[e][c] = (unsigned char)(0.7 * HeatColourTable[e][c]);
        return table;
    }();
    return colours;
}

// a where the mask is set, else b.
inline Ints Select(Ints mask, Ints a, Ints b)
{
    return (a & mask) | (b & ~mask);
}

// ScaleToByte of four values, lane for lane the same results.
inline Ints ScaleToByte4(Floats v, float low, float high)
{
    const Floats scaled = (v - low) * 255.0f / (high - low);
    const Ints inRange = (scaled >= 0.0f) & (scaled < 255.0f); // false for NaN
    const Floats safe = Floats(Ints(scaled) & inRange);        // converted only in range
    Ints byte = Select(scaled >= 255.0f, Ints{255, 255, 255, 255}, __builtin_convertvector(safe, Ints));
    byte = Select(v > high, Ints{255, 255, 255, 255}, byte);
    return Select(low > v, Ints{}, byte);
}

inline Floats Load4(const float *values)
{
    Floats v;
    std::memcpy(&v, values, sizeof(v));
    return v;
}

inline Floats Abs4(Floats v)
{
    return Floats(Ints(v) & 0x7FFFFFFF);
}

inline Ints Min255(Ints v)
{
    return Select(v > 255, Ints{255, 255, 255, 255}, v);
}

// The same four cells at a time: the look gives the channels of cells cx .. cx + 3.
template <class Look> void AirColours4(Pixel (&colours)[XCELLS], bool dim, Look &&look)
{
    for (int cx = 0; cx < XCELLS; cx += 4)
    {
        Ints r, g, b;
        look(cx, r, g, b);
        if (dim)
            r /= 10, g /= 10, b /= 10;
        const Ints packed = (r << 16) | (g << 8) | b;
        std::memcpy(colours + cx, &packed, sizeof(packed));
    }
}

typedef Ints KernelRow[3]; // the alphas of one kernel row, four at a time

// The add rule of four pixels at alphas a: per channel (d·255 + v·a) >> 8, 255 from a
// sum above 65535 on.
inline Ints AddChannels(Ints d, int v, Ints a)
{
    const Ints sum = d * 255 + v * a;
    const Ints saturated = sum > 65535;
    return ((sum >> 8) & ~saturated) | (saturated & 255);
}

// One row of the fire kernel: the colour added onto 12 pixels at the row's alphas.
void AddKernelRow(Pixel *pixels, const KernelRow &alphas, int r, int g, int b)
{
    for (int k = 0; k < 3; k++)
    {
        Ints p;
        std::memcpy(&p, pixels + 4 * k, sizeof(p));
        const Ints out = (AddChannels((p >> 16) & 0xFF, r, alphas[k]) << 16) |
                         (AddChannels((p >> 8) & 0xFF, g, alphas[k]) << 8) |
                         AddChannels(p & 0xFF, b, alphas[k]);
        std::memcpy(pixels + 4 * k, &out, sizeof(out));
    }
}

// Four pixels at once: the red, green and blue channels of four source pixels each,
// added with saturation onto four target pixels.
void AddSamples4(Pixel *target, const Pixel *red, const Pixel *green, const Pixel *blue)
{
    typedef unsigned char Bytes __attribute__((vector_size(16)));
    Pixels r, g, b, t;
    std::memcpy(&r, red, sizeof(r));
    std::memcpy(&g, green, sizeof(g));
    std::memcpy(&b, blue, sizeof(b));
    std::memcpy(&t, target, sizeof(t));
    const Bytes sample = Bytes((r & 0xFF0000) | (g & 0x00FF00) | (b & 0x0000FF));
    Bytes sum = Bytes(t) + sample;
    sum |= Bytes(sum < sample); // a byte that wrapped around is below either addend
    std::memcpy(target, &sum, sizeof(sum));
}
} // namespace

void Renderer::DrawAir()
{
    DrawAir(Band{});
}

void Renderer::DrawAir(const Band &band)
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
    Pixel colours[XCELLS];
    for (int cy = band.top / CELL; cy < YCELLS && cy * CELL < band.bottom; cy++)
    {
        const float *pressure = sim.pressure[cy], *velocityX = sim.velocityX[cy];
        const float *velocityY = sim.velocityY[cy];
        auto pressureLook = [&](int cx, Ints &r, Ints &g, Ints &b)
        {
            const Floats p = Load4(pressure + cx);
            const Ints positive = p > 0.0f;
            r = ScaleToByte4(p, 0.0f, 8.0f) & positive;
            g = Ints{};
            b = ScaleToByte4(-p, 0.0f, 8.0f) & ~positive;
        };
        auto velocityLook = [&](int cx, Ints &r, Ints &g, Ints &b)
        {
            r = ScaleToByte4(Abs4(Load4(velocityX + cx)), 0.0f, 8.0f);
            g = ScaleToByte4(Load4(pressure + cx), 0.0f, 8.0f);
            b = ScaleToByte4(Abs4(Load4(velocityY + cx)), 0.0f, 8.0f);
        };
        auto heatLook = [&](int cx, int &r, int &g, int &b)
        {
            const HeatColour &colour = AirHeatColours()[HeatColourIndex(sim.ambientHeat[cy][cx])];
            r = colour[0], g = colour[1], b = colour[2];
        };
        auto alternativeLook = [&](int cx, Ints &r, Ints &g, Ints &b)
        {
            const Floats p = Load4(pressure + cx);
            const Floats vx = Abs4(Load4(velocityX + cx)), vy = Abs4(Load4(velocityY + cx));
            const Ints positive = p > 0.0f;
            const Ints both = ScaleToByte4(vx, 0.0f, 24.0f) + ScaleToByte4(vy, 0.0f, 20.0f);
            r = Min255(both + (ScaleToByte4(p, 0.0f, 16.0f) & positive));
            g = Min255(ScaleToByte4(vx, 0.0f, 20.0f) + ScaleToByte4(vy, 0.0f, 24.0f));
            b = Min255(both + (ScaleToByte4(-p, 0.0f, 16.0f) & ~positive));
        };
        if (look == DISPLAY_AIRP)
            AirColours4(colours, dim, pressureLook);
        else if (look == DISPLAY_AIRV)
            AirColours4(colours, dim, velocityLook);
        else if (look == DISPLAY_AIRH)
            AirColours(colours, dim, heatLook);
        else
            AirColours4(colours, dim, alternativeLook);
        // Each cell's colour fills its 4 × 4 pixels, a row of four in one store.
        for (int j = 0; j < CELL; j++)
        {
            if (!band.Holds(cy * CELL + j))
                continue;
            Pixel *row = frame + (cy * CELL + j) * WINDOWW;
            for (int cx = 0; cx < XCELLS; cx++)
            {
                const Pixels four = {colours[cx], colours[cx], colours[cx], colours[cx]};
                std::memcpy(row + cx * CELL, &four, sizeof(four));
            }
        }
    }
}

// Four dots trailing from each cell's corner against the field, brighter where it is
// stronger.
void Renderer::DrawGravityField()
{
    DrawGravityField(Band{});
}

void Renderer::DrawGravityField(const Band &band)
{
    if (!simulation || !gravityFieldEnabled)
        return;
    FrameSurface surface = Surface(band);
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
                surface.AddPixel(PixelOf(float(cx * CELL) - float(k) * gx / 2.0f),
                         PixelOf(float(cy * CELL) - float(k) * gy / 2.0f), 255, 255, 255, a);
        }
}

void Renderer::RenderFire()
{
    if (!(renderMode & FIREMODE))
        return;
    DrawFire(Band{});
    FadeFire();
}

// The cells whose spread meets the band, in cell order, clipped to its rows.
void Renderer::DrawFire(const Band &band)
{
    if (!(renderMode & FIREMODE))
        return;
    KernelRow kernel[12];
    for (int ky = 0; ky < 12; ky++)
        for (int kx = 0; kx < 12; kx++)
            kernel[ky][kx / 4][kx % 4] =
                KernelAlpha(highlightElement ? fireAlpha[ky][kx] / 2 : fireAlpha[ky][kx]);
    // Only burning cells are drawn: each spreads over 12 × 12 pixels around its own.
    const int firstRow = std::max(0, (band.top - 7) / CELL), lastRow = std::min(YCELLS - 1, (band.bottom + 3) / CELL);
    const int topRow = std::max(0, band.top);
    for (int cy = firstRow; cy <= lastRow; cy++)
    {
        if (!AnyNonZero(fireRed[cy], XCELLS) && !AnyNonZero(fireGreen[cy], XCELLS) &&
            !AnyNonZero(fireBlue[cy], XCELLS))
            continue;
        for (int cx = 0; cx < XCELLS; cx++)
        {
            const int r = fireRed[cy][cx], g = fireGreen[cy][cx], b = fireBlue[cy][cx];
            if (!(r | g | b))
                continue;
            const int left = cx * CELL - 4;
            for (int ky = 0; ky < 12; ky++)
            {
                const int y = cy * CELL - 4 + ky;
                if (y < topRow || y >= band.bottom)
                    continue;
                Pixel *row = frame + y * WINDOWW;
                if (left >= 0)
                {
                    AddKernelRow(row + left, kernel[ky], r, g, b);
                    continue;
                }
                for (int kx = -left; kx < 12; kx++)
                    row[left + kx] = PixelAdd(row[left + kx], r, g, b, kernel[ky][kx / 4][kx % 4]);
            }
        }
    }
}

// A cell's drawing reads only its own value, which its own fade changes after it was
// drawn, so drawing every cell before fading any draws what the row-by-row visit does.
void Renderer::FadeFire()
{
    // The rows that hold fire are marked first, reading each row once; the fade then
    // passes over the rows with no fire beside them.
    unsigned char(*const planes[3])[XCELLS] = {fireRed, fireGreen, fireBlue};
    bool lit[3][YCELLS];
    for (int k = 0; k < 3; k++)
        for (int cy = 0; cy < YCELLS; cy++)
            lit[k][cy] = AnyNonZero(planes[k][cy], XCELLS);
    for (int cy = 0; cy < YCELLS; cy++)
    {
        FadePlane(fireRed, cy, lit[0]);
        FadePlane(fireGreen, cy, lit[1]);
        FadePlane(fireBlue, cy, lit[2]);
    }
}

// A blue-white flash over the simulation area while an electromagnetic pulse fades.
void Renderer::DrawEmpFlash()
{
    DrawEmpFlash(Band{});
}

void Renderer::DrawEmpFlash(const Band &band)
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
    for (int y = band.top; y < std::min(band.bottom, YRES); y++)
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
    DrawGravityZones(Band{});
}

void Renderer::DrawGravityZones(const Band &band)
{
    if (!simulation || !gravityZonesEnabled)
        return;
    const NewtonianGravity &gravity = *simulation->newtonianGravity;
    for (int cy = band.top / CELL; cy < YCELLS && cy * CELL < band.bottom; cy++)
        for (int cx = 0; cx < XCELLS; cx++)
        {
            if (!gravity.gravityMask[cy][cx])
                continue;
            for (int j = 0; j < CELL; j++)
                for (int i = 0; i < CELL; i++)
                    if (i == j)
                        BlendInBand(band, cx * CELL + i, cy * CELL + j, 255, 200, 0, 120);
                    else
                        BlendInBand(band, cx * CELL + i, cy * CELL + j, 32, 32, 32, 120);
        }
}

// Each channel of a pixel is taken from the source displaced against the field, red
// least and blue most, and added onto the target; a pixel any of whose three samples
// falls outside the area keeps its target value.
//
// A sample coordinate is trunc(p + 0.5 − m·g) for a pixel p, a factor m of 0.75, 0.875
// or 1 and a float g; that sum is exact in double, so it equals p + floor(0.5 − m·g)
// wherever it is not negative, and a sum in (−1, 0) truncates to 0. The floors are
// taken once a cell; the pixels only add integers.
void Renderer::RenderGravityLensing(const Pixel *source)
{
    RenderGravityLensing(Band{}, source);
}

void Renderer::RenderGravityLensing(const Band &band, const Pixel *source)
{
    if (!simulation || !source)
        return;
    const float *fieldX = simulation->gravityX, *fieldY = simulation->gravityY;
    constexpr double FACTORS[3] = {0.75, 0.875, 1.0};
    for (int cy = band.top / CELL; cy < YCELLS && cy * CELL < band.bottom; cy++)
        for (int cx = 0; cx < XCELLS; cx++)
        {
            const float gx = fieldX[cy * XCELLS + cx], gy = fieldY[cy * XCELLS + cx];
            LensShift shiftX[3], shiftY[3];
            bool usable = true;
            for (int k = 0; k < 3; k++)
                usable =
                    usable && shiftX[k].Set(0.5 - FACTORS[k] * gx) && shiftY[k].Set(0.5 - FACTORS[k] * gy);
            if (!usable)
                continue;
            for (int j = 0; j < CELL; j++)
            {
                const int y = cy * CELL + j;
                if (!band.Holds(y))
                    continue;
                int rows[3];
                if (!shiftY[0].Sample(y, YRES, rows[0]) || !shiftY[1].Sample(y, YRES, rows[1]) ||
                    !shiftY[2].Sample(y, YRES, rows[2]))
                    continue;
                const Pixel *redRow = source + rows[0] * WINDOWW, *greenRow = source + rows[1] * WINDOWW;
                const Pixel *blueRow = source + rows[2] * WINDOWW;
                Pixel *target = frame + y * WINDOWW;
                const int left = cx * CELL;
                if (shiftX[0].Inside(left, XRES) && shiftX[1].Inside(left, XRES) &&
                    shiftX[2].Inside(left, XRES))
                {
                    AddSamples4(target + left, redRow + left + shiftX[0].whole,
                                greenRow + left + shiftX[1].whole, blueRow + left + shiftX[2].whole);
                    continue;
                }
                for (int x = left; x < left + CELL; x++)
                {
                    int columns[3];
                    if (!shiftX[0].Sample(x, XRES, columns[0]) || !shiftX[1].Sample(x, XRES, columns[1]) ||
                        !shiftX[2].Sample(x, XRES, columns[2]))
                        continue;
                    const Pixel sample = (redRow[columns[0]] & 0xFF0000) | (greenRow[columns[1]] & 0x00FF00) |
                                         (blueRow[columns[2]] & 0x0000FF);
                    target[x] = AddSaturated(target[x], sample);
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
