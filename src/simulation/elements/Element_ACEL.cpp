/*
 * Scales the velocity of loose particles that touch this solid, by a factor taken from its life.
 * Update works out the factor and passes it to ScaleTouching, which also leaves a flag in tmp.
 * Graphics later reads that flag to decide on the glow.
 */
#include "simulation/elements/Element_ACEL.h"

#include <algorithm>

#include "simulation/Simulation.h"
#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_ACEL::Element_ACEL()
{
    Identifier = "DEFAULT_PT_ACEL";
    Name = "ACEL";
    Colour = 0x0099CC;
    MenuVisible = 1;
    MenuSection = SC_FORCE;
    Enabled = 1;

    AirLoss = 0.9f;
    Loss = 0.0f;

    Hardness = 1;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 251;

    Description = "Accelerator, speeds up nearby elements.";
    Properties = TYPE_SOLID;
    Element::Update = &Element_ACEL::Update;
    Element::Graphics = &Element_ACEL::Graphics;

}

void Element_ACEL::ScaleTouching(Simulation *sim, int i, int x, int y, float factor)
{
    Particle &self = sim->parts[i];
    self.tmp = 0;
    static constexpr int neighbours[4][2] = {{-1, 0}, {0, -1}, {0, 1}, {1, 0}};
    for (const auto &n : neighbours)
    {
        // The photon map is consulted only where the particle map is empty, so at most one
        // particle per pixel is scaled. The pixel must not lie on the border of the maps.
        int r = sim->pmap[y + n[1]][x + n[0]];
        if (!r)
            r = sim->photons[y + n[1]][x + n[0]];
        if (!r || !(sim->elements[TYP(r)].Properties & (TYPE_PART | TYPE_LIQUID | TYPE_GAS | TYPE_ENERGY)))
            continue;
        self.tmp = 1;
        sim->parts[ID(r)].vx *= factor;
        sim->parts[ID(r)].vy *= factor;
    }
}

int Element_ACEL::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    const int life = parts[i].life;
    // A life of 0 selects the default of 1.1. Otherwise each unit adds one percent, so 50 gives
    // 1.5 and 1000 gives 11, where the cap takes over; a negative life gives 1 and changes no
    // speed.
    const float factor = life == 0 ? 1.1f : life > 1000 ? 11.0f : 1.0f + 0.01f * float(std::max(life, 0));
    ScaleTouching(sim, i, x, y, factor);
    return 0;
}

int Element_ACEL::Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                           int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG, int *fireB)
{
    if (cpart->tmp)
        *pixelMode |= PMODE_GLOW;
    return 0;
}
