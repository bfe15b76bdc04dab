/*
 * Defines the mark a ray leaves where it hits something, and how that mark is drawn. The
 * constructor fills in the properties and installs the drawing function, which turns the remaining
 * life into opacity by a rule picked with tmp. The tint comes from ctype, except where tmp selects
 * a fixed colour.
 */
#include "simulation/elements/Element_BRAY.h"

#include <algorithm>

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"
#include "simulation/elements/Element_PHOT.h"

Element_BRAY::Element_BRAY()
{
    Identifier = "DEFAULT_PT_BRAY";
    Name = "BRAY";
    Colour = 0xFFFFFF;
    MenuVisible = 0;
    MenuSection = SC_ELEC;
    Enabled = 1;

    AirLoss = 0.9f;
    Loss = 0.0f;

    Hardness = 1;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 251;

    Description = "Ray Point. Rays create points when they collide.";
    Properties = TYPE_SOLID | PROP_LIFE_DEC | PROP_LIFE_KILL;

    Element::Graphics = &Element_BRAY::Graphics;
}

int Element_BRAY::Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                           int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                           int *fireB)
{
    // Lives from saves may be any int: the products are taken in 64 bits.
    const long long life = cpart->life;
    // Only these two kinds take the ray's tint; tmp 2 sets its own orange, which the mask below
    // must not overwrite.
    const bool coloured = cpart->tmp == 0 || cpart->tmp == 1;
    switch (cpart->tmp)
    {
    // Fully opaque until the last steps: a life of 37 gives 259, clamped to 255, and 36 gives 252.
    case 0:
        *colourA = int(std::clamp(7 * life, -255LL, 255LL));
        break;
    // A slow fade: a life of 400 gives 100, and full opacity needs at least 1020.
    case 1:
        *colourA = int(std::clamp(life / 4, -255LL, 255LL));
        break;
    // Gone within three steps: lives of 3, 2 and 1 give 255, 200 and 100.
    case 2:
        *colourA = int(std::clamp(100 * life, -255LL, 255LL));
        *colourR = 255;
        *colourG = 150;
        *colourB = 50;
        break;
    default:
        *colourA = 255;
        break;
    }
    // With none of the low 30 bits set there is no wavelength to show, so the colour passed in
    // stays.
    if (coloured && (cpart->ctype & 0x3FFFFFFF))
        Element_PHOT::MaskColour(cpart->ctype, colourR, colourG, colourB);
    *pixelMode = (*pixelMode & ~PMODE) | PMODE_BLEND | PMODE_GLOW;
    return 0;
}
