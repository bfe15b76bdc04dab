/*
 * Sets up the second shield level and runs its scan of the eight surrounding cells. Its own life
 * is the switch: above zero it grows SHLD1 into empty cells, at zero it reacts to sparks. A spark
 * or a SHLD4 neighbour can raise it to SHLD3.
 */
#include "simulation/elements/Element_SHLD2.h"

#include "simulation/Becomes.h"
#include "simulation/MenuSection.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"
#include "simulation/elements/Element_SHLD1.h"

Element_SHLD2::Element_SHLD2()
{
    Identifier = "DEFAULT_PT_SHLD2";
    Name = "SHD2";
    Colour = 0x777777;
    MenuVisible = 0;
    MenuSection = SC_CRACKER2;
    Enabled = 1;

    Loss = 0.0f;

    Hardness = 1;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 0;

    Description = "Shield lvl 2.";
    Properties = TYPE_SOLID | PROP_LIFE_DEC;

    HighPressure = 15.0f;
    HighPressureTransition = PT_NONE;

    Element::Update = &Element_SHLD2::Update;
}

int Element_SHLD2::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                          Particle *parts, int pmap[YRES][XRES])
{
    for (int rx = -1; rx <= 1; rx++)
        for (int ry = -1; ry <= 1; ry++)
        {
            if (!rx && !ry)
                continue;
            const int r = pmap[y + ry][x + rx];
            if (!r)
            {
                if (parts[i].life > 0)
                    sim->CreatePart(-1, x + rx, y + ry, PT_SHLD1);
                continue;
            }
            if (TYP(r) == PT_SPRK && parts[i].life == 0)
            {
                // About one spark in eight upgrades the shield. Setting life to 7 then shuts out
                // further sparks in this scan and opens the growth branch for the empty cells
                // still to come.
                if ((RandomInt() & 7) == 0)
                {
                    if (!Becomes(sim, i, x, y, PT_SHLD3))
                        return 1;
                    parts[i].life = 7;
                }
                Element_SHLD1::SparkFill(sim, x + rx, y + ry, 7);
            }
            else if (TYP(r) == PT_SHLD4 && RandomInt() % 5 < 2)
            {
                if (!Becomes(sim, i, x, y, PT_SHLD3))
                    return 1;
                parts[i].life = 7;
            }
        }
    return 0;
}
