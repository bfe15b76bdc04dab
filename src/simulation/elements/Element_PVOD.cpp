/*
 * Sets up a powered solid whose life is its power state. Update leaves the switching to
 * Element_PCLN::FollowPower, so both elements answer to the same power rules, and Graphics turns
 * the life into extra red.
 */
#include "simulation/elements/Element_PVOD.h"

#include <algorithm>
#include <climits>

#include "simulation/MenuSection.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"
#include "simulation/elements/Element_PCLN.h"

Element_PVOD::Element_PVOD()
{
    Identifier = "DEFAULT_PT_PVOD";
    Name = "PVOD";
    Colour = 0x792020;
    MenuVisible = 1;
    MenuSection = SC_POWERED;
    Enabled = 1;

    AirLoss = 0.9f;
    Loss = 0.0f;

    Hardness = 1;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 251;

    Description = "Powered VOID. When activated, destroys entering particles.";
    Properties = TYPE_SOLID;

    Element::Update = &Element_PVOD::Update;
    Element::Graphics = &Element_PVOD::Graphics;
}

int Element_PVOD::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount,
                         int unlikeNeighbourCount, Particle *parts, int pmap[YRES][XRES])
{
    // The particle map goes along because the power is read from the surrounding particles; a
    // change to FollowPower changes this element as well.
    Element_PCLN::FollowPower(parts, pmap, i, x, y);
    return 0;
}

int Element_PVOD::Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                           int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                           int *fireB)
{
    // Lives from saves may be any int; below -255 every colour ends at 0 all the same.
    *colourR += 16 * std::clamp(cpart->life, -255, 10);
    return 0;
}
