/*
 * Makes short-lived glowing fragments that vanish on touching ordinary matter. Update does the
 * extinguishing, while the life properties end those that meet nothing. Graphics settles the
 * colour first, from ctype, tmp and decoration, then copies it to the fire channels and lets tmp
 * choose one of three looks, two of which fade with life.
 */
#include "simulation/elements/Element_EMBR.h"

#include <algorithm>

#include "graphics/Renderer.h"
#include "simulation/MenuSection.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

Element_EMBR::Element_EMBR()
{
    Identifier = "DEFAULT_PT_EMBR";
    Name = "EMBR";
    Colour = 0xFFF288;
    MenuVisible = 0;
    MenuSection = SC_EXPLOSIVE;
    Enabled = 1;

    Advection = 0.4f;
    AirDrag = 0.001f;
    AirLoss = 0.99f;
    Loss = 0.9f;
    Gravity = 0.07f;
    Diffusion = 0.0f;
    HotAir = 0.0f;

    Falldown = 1;
    Hardness = 20;
    Weight = 30;
    Temperature = 773.15f;
    HeatConduct = 29;

    Description = "Sparks. Formed by explosions.";
    Properties = TYPE_PART | PROP_LIFE_DEC | PROP_LIFE_KILL | PROP_SPARKSETTLE;

    Element::Update = &Element_EMBR::Update;
    Element::Graphics = &Element_EMBR::Graphics;
}

int Element_EMBR::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    for (int rx = -1; rx <= 1; rx++)
        for (int ry = -1; ry <= 1; ry++)
        {
            if (!rx && !ry)
                continue;
            const int r = pmap[y + ry][x + rx];
            if (!r)
                continue;
            const int properties = sim->elements[TYP(r)].Properties;
            // Powders, liquids and solids put the ember out unless flagged PROP_SPARKSETTLE. EMBR
            // and DMG carry that flag, so embers survive each other; gases and energy particles
            // are ignored.
            if ((properties & (TYPE_PART | TYPE_LIQUID | TYPE_SOLID)) && !(properties & PROP_SPARKSETTLE))
            {
                sim->KillPart(i);
                return 1;
            }
        }
    return 0;
}

int Element_EMBR::Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                           int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                           int *fireB)
{
    // The ctype holds red, green and blue in its low 24 bits. Zero means no colour was given,
    // which also guarantees that the largest channel is at least 1 when it is divided by below.
    if (cpart->ctype & 0xFFFFFF)
    {
        int r = (cpart->ctype >> 16) & 0xFF;
        int g = (cpart->ctype >> 8) & 0xFF;
        int b = cpart->ctype & 0xFF;
        const int largest = std::max({r, g, b});
        if (largest < 60)
        {
            // Dark colours are brightened to stay visible.
            const float scale = 60.0f / float(largest);
            // All channels share one factor, which keeps the hue: (10, 30, 20) has scale 2 and
            // becomes (20, 60, 40).
            r = int(float(r) * scale);
            g = int(float(g) * scale);
            b = int(float(b) * scale);
        }
        *colourR = r;
        *colourG = g;
        *colourB = b;
    }
    else if (cpart->tmp)
        *colourR = *colourG = *colourB = 255;

    // Blended by the decoration's alpha, with a shift by 8 in place of a division by 255, so even
    // full alpha turns a channel of 200 into 199.
    if (ren->decorationsEnabled && cpart->dcolour)
    {
        const int a = int(cpart->dcolour >> 24);
        *colourR = (*colourR * (255 - a) + int((cpart->dcolour >> 16) & 0xFF) * a) >> 8;
        *colourG = (*colourG * (255 - a) + int((cpart->dcolour >> 8) & 0xFF) * a) >> 8;
        *colourB = (*colourB * (255 - a) + int(cpart->dcolour & 0xFF) * a) >> 8;
    }

    *fireR = *colourR;
    *fireG = *colourG;
    *fireB = *colourB;
    // Far beyond every alpha the renderer keeps, so 4 × life cannot overflow.
    const int life = std::clamp(cpart->life, -100000000, 100000000);
    // Each case assigns the pixel mode rather than adding to it, which discards modes set earlier.
    switch (cpart->tmp)
    {
    // Fades with life, the halo before the body: at life 15 fireA is 0 while colourA is still 120.
    case 1:
        *pixelMode = FIRE_ADD | PMODE_BLEND | PMODE_GLOW;
        *fireA = 4 * life - 60;
        *colourA = 4 * life + 60;
        break;
    case 2:
        *pixelMode = PMODE_FLAT | FIRE_ADD;
        *fireA = 255;
        break;
    default:
        *pixelMode = PMODE_SPARK | PMODE_ADD;
        // 4 x 63 = 252 is the last value that fits in 255; with more life the alpha passed in is
        // kept.
        if (life <= 63)
            *colourA = 4 * life;
        break;
    }
    return 0;
}
