/*
 * Defines a solid that keeps sparking the conductors near it without using anything up. Each
 * update scans the surrounding cells, filters out what must not be sparked, and turns the
 * remaining idle conductors into PT_SPRK. It holds no charge or counter of its own.
 */
#include "simulation/elements/Element_BTRY.h"

#include <cstdlib>

#include "simulation/Becomes.h"
#include "simulation/MenuSection.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

Element_BTRY::Element_BTRY()
{
    Identifier = "DEFAULT_PT_BTRY";
    Name = "BTRY";
    Colour = 0x858505;
    MenuVisible = 1;
    MenuSection = SC_ELEC;
    Enabled = 1;

    AirLoss = 0.9f;
    Loss = 0.0f;

    Hardness = 1;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 251;

    Description = "Battery. Generates infinite electricity.";
    Properties = TYPE_SOLID;

    HighTemperature = 2273.0f;
    HighTemperatureTransition = PT_PLSM;

    Element::Update = &Element_BTRY::Update;
}

int Element_BTRY::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount,
                         int unlikeNeighbourCount, Particle *parts, int pmap[YRES][XRES])
{
    for (int rx = -2; rx <= 2; rx++)
        for (int ry = -2; ry <= 2; ry++)
        {
            // Skips the battery itself and the four corners of the 5 x 5 block, which leaves 20
            // cells in reach.
            if ((!rx && !ry) || std::abs(rx) + std::abs(ry) == 4)
                continue;
            const int r = pmap[y + ry][x + rx];
            if (!r)
                continue;
            const int rt = TYP(r);
            // A PT_INSL between the battery and the target blocks the spark, even when the target
            // conducts.
            if (sim->TypeBetween(i, ID(r), PT_INSL) == PT_INSL ||
                !(sim->elements[rt].Properties & PROP_CONDUCTS))
                continue;
            // These types are refused by name because they may pass the conductor test above.
            if (rt == PT_SLTW || rt == PT_WATR || rt == PT_PTCT || rt == PT_NTCT || rt == PT_INWR)
                continue;
            Particle &q = parts[ID(r)];
            // A life other than zero means the conductor is not idle; sparking it now would
            // overwrite that count.
            if (q.life != 0)
                continue;
            // The type first: an idle electrode that stops being one leaves the idle count.
            if (!Becomes(sim, ID(r), x + rx, y + ry, PT_SPRK))
                continue;
            q.life = 4;
            // The type was read before the change, so the spark remembers which conductor it came
            // from.
            q.ctype = rt;
        }
    return 0;
}
