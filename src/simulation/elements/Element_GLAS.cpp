/*
 * Makes glass that breaks on a sudden change of pressure, not on a high one. Each particle
 * remembers the last two pressures of its cell, and Update compares them.
 */
#include "simulation/elements/Element_GLAS.h"

#include "simulation/MenuSection.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

Element_GLAS::Element_GLAS()
{
    Identifier = "DEFAULT_PT_GLAS";
    Name = "GLAS";
    Colour = 0x404040;
    MenuVisible = 1;
    MenuSection = SC_SOLIDS;
    Enabled = 1;

    AirLoss = 0.9f;
    Loss = 0.0f;

    Hardness = 0;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 150;

    Description = "Glass. Meltable. Shatters under pressure, and refracts photons.";
    Properties = TYPE_SOLID | PROP_NEUTPASS | PROP_HOT_GLOW | PROP_SPARKSETTLE;

    HighTemperature = 1973.0f;
    HighTemperatureTransition = PT_LAVA;

    Element::Update = &Element_GLAS::Update;
}

int Element_GLAS::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    Particle &self = parts[i];
    // Shift the old reading before taking the new one, or the difference is lost. A jump from 1.0
    // to 1.5 shatters; steps of 0.2 never do, however far they climb.
    self.pavg0 = self.pavg1;
    self.pavg1 = sim->pressure[y / CELL][x / CELL];
    const float change = self.pavg1 - self.pavg0;
    if (change > 0.25f || change < -0.25f)
        sim->ChangePartType(i, x, y, PT_BGLA);
    return 0;
}
