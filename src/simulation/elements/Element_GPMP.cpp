/*
 * Sets the gravity mass of a cell from the particle's own temperature while it is switched on.
 * Whether it runs in a frame, and how its block switches, is left to Element_PUMP, so changes
 * there affect this element too.
 */
#include "simulation/elements/Element_GPMP.h"

#include <algorithm>

#include "simulation/MenuSection.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"
#include "simulation/elements/Element_PUMP.h"

Element_GPMP::Element_GPMP()
{
    Identifier = "DEFAULT_PT_GPMP";
    Name = "GPMP";
    Colour = 0x0A3B3B;
    MenuVisible = 1;
    MenuSection = SC_POWERED;
    Enabled = 1;

    AirLoss = 0.9f;
    Loss = 0.0f;

    Hardness = 1;
    Weight = 100;
    // Temperature is the strength setting here, so it must not leak to neighbours by conduction.
    HeatConduct = 0;

    Description = "Gravity pump. Changes gravity to its temp when activated. (use HEAT/COOL)";
    Properties = TYPE_SOLID;

    Element::Update = &Element_GPMP::Update;
    Element::Graphics = &Element_GPMP::Graphics;
}

int Element_GPMP::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount,
                         int unlikeNeighbourCount, Particle *parts, int pmap[YRES][XRES])
{
    Particle &self = parts[i];
    if (!Element_PUMP::PumpsThisFrame(self))
        return 0;
    // Without a mass map only this write is skipped; the block is still switched. 373.15 K gives
    // 20, 273.15 K gives 0 and 223.15 K gives -10.
    if (sim->massMap)
        sim->massMap[(y / CELL) * XCELLS + x / CELL] = (self.temp - 273.15f) * 0.2f;
    Element_PUMP::SwitchBlock(sim, i, x, y);
    return 0;
}

int Element_GPMP::Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                           int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                           int *fireB)
{
    // Lives from saves may be any int; below -255 every colour ends at 0 all the same.
    const int l = std::clamp(cpart->life, -255, 10);
    *colourG += 19 * l;
    *colourB += 19 * l;
    return 0;
}
