/*
 * Implements a switch whose state is life: 10 is on, 1 to 9 is fading and 0 is off. Update keeps
 * an on switch working on its block through the code shared with PUMP, and Graphics turns the same
 * life into red.
 */
#include "simulation/elements/Element_HSWC.h"

#include <algorithm>

#include "simulation/MenuSection.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"
#include "simulation/elements/Element_PUMP.h"

Element_HSWC::Element_HSWC()
{
    Identifier = "DEFAULT_PT_HSWC";
    Name = "HSWC";
    Colour = 0x3B0A0A;
    MenuVisible = 1;
    MenuSection = SC_POWERED;
    Enabled = 1;

    AirLoss = 0.9f;
    Loss = 0.0f;

    Hardness = 1;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 251;

    Description = "Heat switch. Conducts heat only when activated.";
    Properties = TYPE_SOLID;

    // The qualifier is needed because this class's own static Update hides the inherited field of
    // that name.
    Element::Update = &Element_HSWC::Update;
    Element::Graphics = &Element_HSWC::Graphics;
}

int Element_HSWC::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount,
                         int unlikeNeighbourCount, Particle *parts, int pmap[YRES][XRES])
{
    Particle &self = parts[i];
    // Below 10 the life falls by one a call, so a switch left at 9 reaches 0 after nine calls.
    if (self.life == 10)
        Element_PUMP::SwitchBlock(sim, i, x, y);
    else if (self.life > 0)
        self.life--;
    return 0;
}

int Element_HSWC::Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                           int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                           int *fireB)
{
    // Lives from saves may be any int; below -255 every colour ends at 0 all the same.
    *colourR += 19 * std::clamp(cpart->life, -255, 10);
    return 0;
}
