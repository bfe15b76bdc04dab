/*
 * Defines a flame that starts at zero temperature and is drawn as a glow whose colour follows its
 * remaining life. The colours come from a 200-entry table built at compile time by interpolating
 * between a few fixed rows. Drawing is then just a clamped lookup, so a dying flame passes from
 * pale blue down to black.
 */
#include "simulation/elements/Element_CFLM.h"

#include <algorithm>
#include <array>

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_CFLM::Element_CFLM()
{
    Identifier = "DEFAULT_PT_HFLM";
    Name = "CFLM";
    Colour = 0x8080FF;
    MenuVisible = 1;
    MenuSection = SC_EXPLOSIVE;
    Enabled = 1;

    Advection = 0.9f;
    AirDrag = 0.04f;
    AirLoss = 0.97f;
    Loss = 0.2f;
    Gravity = -0.1f;
    Diffusion = 0.0f;
    HotAir = 0.0005f;

    Falldown = 0;
    Hardness = 1;
    Weight = 2;
    Temperature = 0.0f;
    HeatConduct = 88;

    Description = "Sub-zero flame.";
    Properties = TYPE_GAS | PROP_LIFE_DEC | PROP_LIFE_KILL;

    Element::Graphics = &Element_CFLM::Graphics;
}

namespace
{
// One fixed point of the ramp: index is the table entry at which exactly this colour appears.
struct RampRow
{
    int index;
    unsigned char red, green, blue;
};

// The rows the cold flame's colour passes through; the ramp runs straight between them.
constexpr RampRow RAMP_ROWS[] = {
    {0, 0, 0, 0},       {25, 13, 12, 34},    {50, 33, 31, 78},    {75, 49, 56, 113},  {100, 64, 89, 138},
    {125, 75, 123, 157}, {150, 84, 150, 174}, {175, 90, 176, 188}, {199, 94, 193, 196},
};

// Integer division cuts toward zero, so half the span is added with the sign of the difference.
// From 0 to 13 over 25 steps, k = 1 gives (26 + 25) / 50 = 1, where plain division would give 0.
constexpr unsigned char Between(int low, int high, int k, int span)
{
    // Rounded to the nearest step.
    return static_cast<unsigned char>(low + ((high - low) * k * 2 + (high >= low ? span : -span)) / (2 * span));
}

// 200 red, green, blue triples from black to pale blue, indexed by half the life.
constexpr std::array<unsigned char, 600> MakeColdFlameRamp()
{
    std::array<unsigned char, 600> ramp{};
    // Works on neighbouring pairs of rows, so the rows must stay in ascending order and reach from
    // entry 0 to 199; an entry outside them would stay black.
    for (int row = 0; row + 1 < int(std::size(RAMP_ROWS)); row++)
    {
        const RampRow &a = RAMP_ROWS[row];
        const RampRow &b = RAMP_ROWS[row + 1];
        const int span = b.index - a.index;
        // Includes the end row, without which entry 199 would never be filled. Rows shared by two
        // pairs are written twice with the same value.
        for (int k = 0; k <= span; k++)
        {
            ramp[3 * (a.index + k)] = Between(a.red, b.red, k, span);
            ramp[3 * (a.index + k) + 1] = Between(a.green, b.green, k, span);
            ramp[3 * (a.index + k) + 2] = Between(a.blue, b.blue, k, span);
        }
    }
    return ramp;
}

constexpr std::array<unsigned char, 600> ColdFlameRamp = MakeColdFlameRamp();
} // namespace

// The pixel mode is replaced, not extended, so the flame shows through its fire glow alone.
int Element_CFLM::Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                           int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                           int *fireB)
{
    // A life of 50 picks entry 25, colour 13, 12, 34. Lives from 398 up share the palest entry,
    // and a negative life falls on the first one, so the lookup stays inside the table.
    const unsigned char *entry = ColdFlameRamp.data() + 3 * std::clamp(cpart->life / 2, 0, 199);
    *colourR = *fireR = entry[0];
    *colourG = *fireG = entry[1];
    *colourB = *fireB = entry[2];
    *fireA = 255;
    *pixelMode = FIRE_ADD;
    return 0;
}
