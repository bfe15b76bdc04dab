/*
 * Turns a frozen solid into fog when electricity or live fog touches it. Update scans the eight
 * neighbours: a spark starts new fog with a random life, while existing fog hands on its own, so
 * the change spreads through a patch of RIME.
 */
#include "simulation/elements/Element_RIME.h"

#include "simulation/Becomes.h"
#include "simulation/MenuSection.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

Element_RIME::Element_RIME()
{
    Identifier = "DEFAULT_PT_RIME";
    Name = "RIME";
    Colour = 0xCCCCCC;
    MenuVisible = 1;
    MenuSection = SC_SOLIDS;
    Enabled = 1;

    AirLoss = 0.0f;
    Loss = 0.0f;

    Weight = 100;
    Temperature = 243.15f;
    HeatConduct = 100;

    Description = "Solid, created when steam cools rapidly and goes through sublimation.";
    Properties = TYPE_SOLID;

    HighTemperature = 273.15f;
    HighTemperatureTransition = PT_WATR;

    Element::Update = &Element_RIME::Update;
}

int Element_RIME::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    // The scan runs on after the change, so a later neighbour sets the fog's life again.
    for (int rx = -1; rx <= 1; rx++)
        for (int ry = -1; ry <= 1; ry++)
        {
            if (!rx && !ry)
                continue;
            const int r = pmap[y + ry][x + rx];
            if (TYP(r) == PT_SPRK)
            {
                // False means the particle no longer exists, so its life must not be set.
                if (!Becomes(sim, i, x, y, PT_FOG))
                    return 1;
                // Gives a life of 60 to 109.
                parts[i].life = 60 + RandomInt() % 50;
            }
            else if (TYP(r) == PT_FOG && parts[ID(r)].life > 0)
            {
                // Fog at life 0 is passed over, so it does not convert its neighbours.
                if (!Becomes(sim, i, x, y, PT_FOG))
                    return 1;
                parts[i].life = parts[ID(r)].life;
            }
        }
    return 0;
}
