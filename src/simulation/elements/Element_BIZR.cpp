/*
 * Sets up a liquid that paints its surroundings and freezes when heated. Update blends the
 * particle's decoration into matter within two pixels, byte by byte through Paint. Graphics turns
 * the wavelength bits in ctype into a colour and adds a glow that grows with speed. BIZRG and
 * BIZRS use the same two methods.
 */
#include "simulation/elements/Element_BIZR.h"

#include <bit>
#include <cmath>

#include "common/FloatConversion.h"
#include "simulation/MenuSection.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

Element_BIZR::Element_BIZR()
{
    Identifier = "DEFAULT_PT_BIZR";
    Name = "BIZR";
    Colour = 0x00FF77;
    MenuVisible = 1;
    MenuSection = SC_LIQUID;
    Enabled = 1;

    Advection = 0.6f;
    AirDrag = 0.01f;
    AirLoss = 0.98f;
    Loss = 0.95f;
    Gravity = 0.1f;

    Falldown = 2;
    Hardness = 20;
    Weight = 30;
    Temperature = 295.15f;
    HeatConduct = 29;

    Description =
        "Bizarre... contradicts the normal state changes. Paints other elements with its deco color.";
    Properties = TYPE_LIQUID;

    // The usual order is reversed: below 100 it becomes the gas BIZRG, above 400 the solid BIZRS.
    LowTemperature = 100.0f;
    LowTemperatureTransition = PT_BIZRG;
    HighTemperature = 400.0f;
    HighTemperatureTransition = PT_BIZRS;

    Element::Update = &Element_BIZR::Update;
    Element::Graphics = &Element_BIZR::Graphics;
}

namespace
{
// The three forms do not paint each other, so differently coloured ones can sit together without
// mixing.
bool IsBizarre(int type)
{
    return type == PT_BIZR || type == PT_BIZRG || type == PT_BIZRS;
}

// Each byte moves a twentieth of the way towards the paint (the factors are the
// single-precision ones of the rule; the first lies slightly above 0.05).
unsigned Paint(unsigned paint, unsigned target)
{
    unsigned mixed = 0;
    for (int shift = 0; shift < 32; shift += 8)
    {
        const float own = float((paint >> shift) & 0xFF);
        const float theirs = float((target >> shift) & 0xFF);
        // The result is truncated. Paint 255 over 0 gives 12.75, stored as 12, and then 24 on the
        // next pass. Climbing stops when the gap is below 20: 236 yields 236.95 and stays 236. The
        // top byte is blended like the others.
        mixed |= unsigned(int(0.050000012f * own + 0.95f * theirs)) << shift;
    }
    return mixed;
}
} // namespace

int Element_BIZR::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    const unsigned paint = parts[i].dcolour;
    // A decoration of 0 means there is nothing to paint with.
    if (!paint)
        return 0;
    for (int rx = -2; rx <= 2; rx++)
        for (int ry = -2; ry <= 2; ry++)
        {
            const int r = pmap[y + ry][x + rx];
            if (!r || IsBizarre(TYP(r)) || (!rx && !ry))
                continue;
            unsigned &dcolour = parts[ID(r)].dcolour;
            dcolour = Paint(paint, dcolour);
        }
    return 0;
}

int Element_BIZR::Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                           int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                           int *fireB)
{
    const float speed = std::fabs(cpart->vx) + std::fabs(cpart->vy);
    const unsigned wavelengths = unsigned(cpart->ctype) & 0x3FFFFFFF;
    if (wavelengths)
    {
        // The three 12-bit windows overlap: bits 18 to 20 count for both red and green, bits 9 to
        // 11 for both green and blue.
        const int red = std::popcount((wavelengths >> 18) & 0xFFF);
        const int green = std::popcount((wavelengths >> 9) & 0xFFF);
        const int blue = std::popcount(wavelengths & 0xFFF);
        // More set bits mean a smaller share for each. With all 30 set, each window counts 12, the
        // scale is 624 / 37 = 16 and every channel becomes 192.
        const int scale = 624 / (red + green + blue + 1);
        *colourR = red * scale;
        *colourG = green * scale;
        *colourB = blue * scale;
    }
    // At speed 1 a channel of 192 gives a fire value of 38. A particle at rest is only blurred.
    if (speed > 0.0f)
    {
        *fireA = 255;
        *fireR = TruncateToInt(0.2f * speed * float(*colourR));
        *fireG = TruncateToInt(0.2f * speed * float(*colourG));
        *fireB = TruncateToInt(0.2f * speed * float(*colourB));
        *pixelMode |= FIRE_ADD | PMODE_BLUR;
    }
    else
        *pixelMode |= PMODE_BLUR;
    return 0;
}
