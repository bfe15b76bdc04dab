// Decoration: the seven ways a stroke changes a particle's dcolour (0xAARRGGBB), at a
// pixel, under a brush, along a line, in a box, and over a region of one screen colour.
// Pixels without a particle are never changed.
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <new>

#include "common/ClippedRange.h"
#include "screens/game/Brush.h"
#include "simulation/BrushLine.h"
#include "simulation/BrushStamp.h"
#include "simulation/CoordStackOverflowException.h"
#include "simulation/DecorationMode.h"
#include "simulation/ScanlineFlood.h"
#include "simulation/Simulation.h"

namespace
{
constexpr float ByteToUnit = 0.003921569f; // 1/255 in single precision
// Smudging onto an undecorated particle leaves it this much (3/255) more transparent.
constexpr float SmudgeFade = 0.011764706f;

// A channel from a computed byte value: truncated toward zero and kept in 0..255.
int Truncated(float value)
{
    return int(std::clamp(value, 0.0f, 255.0f));
}

// A channel from its value in 0..1 units, rounded to nearest.
int ToChannel(float unit)
{
    return Truncated(unit * 255.0f + 0.5f);
}

unsigned int PackColour(int a, int r, int g, int b)
{
    return (unsigned(a) << 24) | (unsigned(r) << 16) | (unsigned(g) << 8) | unsigned(b);
}

float UnitChannel(unsigned int colour, int shift)
{
    return float((colour >> shift) & 0xFF) * ByteToUnit;
}

// The average of the decorations around (x, y): the 5 by 5 square without its centre
// 3 by 3 and without the four pixels two steps straight out. False when none is decorated.
bool SmudgedColour(const Simulation &sim, int x, int y, unsigned int own, unsigned int &colour)
{
    int count = 0;
    int sums[4] = {0, 0, 0, 0};
    for (int dx = -2; dx <= 2; dx++)
        for (int dy = -2; dy <= 2; dy++)
        {
            if (std::abs(dx) + std::abs(dy) <= 2)
                continue;
            const int entry = sim.pmap[y + dy][x + dx];
            if (!entry || !sim.parts[ID(entry)].dcolour)
                continue;
            const unsigned int neighbour = sim.parts[ID(entry)].dcolour;
            count++;
            for (int c = 0; c < 4; c++)
                sums[c] += int((neighbour >> (24 - 8 * c)) & 0xFF);
        }
    if (!count)
        return false;
    auto average = [&](int c) { return float(sums[c]) * ByteToUnit / float(count); };
    const int alpha = own ? ToChannel(average(0)) : ToChannel(average(0) - SmudgeFade);
    colour = PackColour(alpha, ToChannel(average(1)), ToChannel(average(2)), ToChannel(average(3)));
    return true;
}
} // namespace

void Simulation::DecoratePixel(int x, int y, int r, int g, int b, int a, int mode)
{
    if (!InArea(x, y))
        return;
    const int entry = pmap[y][x] ? pmap[y][x] : photons[y][x];
    if (!entry)
        return;
    Particle &part = parts[ID(entry)];
    const float tool[3] = {float(r) * ByteToUnit, float(g) * ByteToUnit, float(b) * ByteToUnit};
    const float toolAlpha = float(a) * ByteToUnit;
    const unsigned int old = part.dcolour;
    const float own[3] = {UnitChannel(old, 16), UnitChannel(old, 8), UnitChannel(old, 0)};
    const int keptAlpha = ToChannel(UnitChannel(old, 24));
    // Each channel p changed by the tool's share f = t·0.01·ta (rule gives the byte
    // value before truncation); the alpha stays.
    auto blend = [&](auto rule)
    {
        int channels[3];
        for (int c = 0; c < 3; c++)
            channels[c] = Truncated(rule(own[c], tool[c] * 0.01f * toolAlpha));
        part.dcolour = PackColour(keptAlpha, channels[0], channels[1], channels[2]);
    };
    switch (mode)
    {
    case DECO_DRAW:
        part.dcolour =
            PackColour(ToChannel(toolAlpha), ToChannel(tool[0]), ToChannel(tool[1]), ToChannel(tool[2]));
        break;
    case DECO_CLEAR:
        part.dcolour = 0;
        break;
    case DECO_ADD:
        blend([](float p, float f) { return (p + f) * 255.0f + 0.5f; });
        break;
    case DECO_SUBTRACT:
        blend([](float p, float f) { return (p - f) * 255.0f + 0.5f; });
        break;
    case DECO_MULTIPLY:
        blend([](float p, float f) { return p * 255.0f * (1.0f + f) + 0.5f; });
        break;
    case DECO_DIVIDE:
        blend([](float p, float f) { return p / (1.0f + f) * 255.0f + 0.5f; });
        break;
    case DECO_SMUDGE:
    {
        unsigned int colour = 0;
        if (x >= CELL && x < XRES - CELL && y >= CELL && y < YRES - CELL &&
            SmudgedColour(*this, x, y, old, colour))
            part.dcolour = colour;
        break;
    }
    default:
        break;
    }
}

void Simulation::DecorateBrush(int x, int y, int r, int g, int b, int a, int mode, Brush *brush)
{
    if (brush)
        StampBrush(*brush, x, y, BrushRows::TopDown,
                   [&](int px, int py) { DecoratePixel(px, py, r, g, b, a, mode); });
}

void Simulation::DecorateLine(int x1, int y1, int x2, int y2, int r, int g, int b, int a, int mode,
                              Brush *brush)
{
    if (!brush)
        return;
    const ui::Point radius = brush->GetRadius();
    // A thin decoration line takes its extra stamps even one past its end.
    const ExtraStamp extra = radius.X + radius.Y == 0 ? ExtraStamp::Always : ExtraStamp::Never;
    WalkBrushLine(x1, y1, x2, y2, extra, [&](int x, int y) { DecorateBrush(x, y, r, g, b, a, mode, brush); });
}

void Simulation::DecorateBox(int x1, int y1, int x2, int y2, int r, int g, int b, int a, int mode)
{
    const ClippedRange rows = ClippedRange::Of(std::min(y1, y2), std::max(y1, y2), 0, YRES - 1);
    const ClippedRange columns = ClippedRange::Of(std::min(x1, x2), std::max(x1, x2), 0, XRES - 1);
    for (int y = rows.first; y <= rows.last; y++)
        for (int x = columns.first; x <= columns.last; x++)
            DecoratePixel(x, y, r, g, b, a, mode);
}

bool Simulation::DecorationColourMatches(const std::uint32_t *frame, int x, int y, int r, int g, int b) const
{
    if (!frame || !InArea(x, y))
        return false;
    const std::uint32_t pixel = frame[y * WINDOWW + x];
    const int red = int((pixel >> 16) & 0xFF);
    const int green = int((pixel >> 8) & 0xFF);
    const int blue = int(pixel & 0xFF);
    return std::abs(r - red) + std::abs(g - green) + std::abs(b - blue) < 15;
}

void Simulation::DecorateFill(const std::uint32_t *frame, int x, int y, int r, int g, int b, int a,
                              int matchR, int matchG, int matchB)
{
    // The region is decided by the frame as drawn: painting does not change what is compared.
    auto matches = [&](int px, int py)
    { return DecorationColourMatches(frame, px, py, matchR, matchG, matchB); };
    if (!matches(x, y))
        return;
    try
    {
        FloodWorkspaces::Lease lease = floodWorkspaces.Acquire();
        VisitedMap &visited = lease.Visited();
        auto open = [&](int px, int py) { return !visited.Test(px, py) && matches(px, py); };
        auto paint = [&](int px, int py) { DecoratePixel(px, py, r, g, b, a, DECO_DRAW); };
        const FloodBounds bounds{0, XRES - 1, 0, YRES - 1};
        if (!ScanlineFlood(lease, x, y, bounds, PoppedVisited::Walk, CoordStack::Limit, open, paint))
            throw CoordStackOverflowException();
    }
    catch (const std::bad_alloc &)
    {
        // No memory for the fill: nothing is painted.
    }
    catch (const CoordStackOverflowException &overflow)
    {
        std::cerr << overflow.what() << std::endl;
    }
}
