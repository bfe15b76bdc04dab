/*
 * Sets up a breakable metal that can also rust away and infect other metal. The tmp field holds
 * the strength: 0 is inert, above 1 it counts down and spreads to IRON and METL, and at 1 it waits
 * to crumble into BRMT.
 */
#include "simulation/elements/Element_BMTL.h"

#include "simulation/Becomes.h"
#include "simulation/MenuSection.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

Element_BMTL::Element_BMTL()
{
    Identifier = "DEFAULT_PT_BMTL";
    Name = "BMTL";
    Colour = 0x505070;
    MenuVisible = 1;
    MenuSection = SC_SOLIDS;
    Enabled = 1;

    AirLoss = 0.9f;
    Loss = 0.0f;

    Meltable = 1;
    Hardness = 1;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 251;

    Description = "Breakable metal. Common conductive building material, can melt and break under pressure.";
    Properties = TYPE_SOLID | PROP_CONDUCTS | PROP_HOT_GLOW | PROP_LIFE_DEC;

    HighPressure = 1.0f;
    HighPressureTransition = ST;
    HighTemperature = 1273.0f;
    HighTemperatureTransition = PT_LAVA;

    Element::Update = &Element_BMTL::Update;
}

int Element_BMTL::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    Particle &self = parts[i];
    if (self.tmp > 1)
    {
        self.tmp--;
        for (int rx = -1; rx <= 1; rx++)
            for (int ry = -1; ry <= 1; ry++)
            {
                if (!rx && !ry)
                    continue;
                const int r = pmap[y + ry][x + rx];
                // Each touching piece of iron or metal has a one in a hundred chance per update.
                if ((TYP(r) != PT_IRON && TYP(r) != PT_METL) || RandomInt() % 100)
                    continue;
                if (!Becomes(sim, ID(r), x + rx, y + ry, PT_BMTL))
                    continue;
                // The infection weakens as it travels. From tmp 20, now 19, a neighbour gets 15 to
                // 19; below 8 both drop to 1 and spread no further.
                if (self.tmp < 8)
                    self.tmp = parts[ID(r)].tmp = 1;
                else
                    parts[ID(r)].tmp = self.tmp - RandomInt() % 5;
            }
    }
    else if (self.tmp == 1 && RandomInt() % 1000 == 0)
    {
        self.tmp = 0;
        sim->ChangePartType(i, x, y, PT_BRMT);
    }
    return 0;
}
